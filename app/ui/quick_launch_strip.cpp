/*
 * Builds the strip's 30 hidden tool buttons once. nactitoolbar then refills them from the
 * quick-launch settings: each entry's path goes into a slot, and its button gets a tooltip and an
 * icon and is shown. A click on button k passes slot k+1 to launchEntry, which hands the path to
 * spustprogram; that opens an existing file or shows an error naming the path. Until nactitoolbar
 * has run, every slot is empty, so a click only reports the error.
 */
#include "app/ui/quick_launch_strip.h"

#include "platform/launcher.h"
#include "platform/lazy_icon.h"
#include "platform/message_boxes.h"
#include "texts/state.h"
#include "tools/quick_launch.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

namespace kx {

namespace {

// The strip's buttons in the order of their entries.
constexpr int kStripButtons[30] = {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 45, 46, 47,
                                   44, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63};

} // namespace

QuickLaunchStrip::QuickLaunchStrip(QWidget *parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("ToolBar2"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setMinimumHeight(26);
    for (int k = 0; k < 30; ++k) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("ToolButton%1").arg(kStripButtons[k]));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        // addWidget returns the QAction that holds the button in the toolbar, and hiding that
        // action is what hides the button's place, so the action is kept as the "place" property
        // for nactitoolbar.
        QAction *place = addWidget(b);
        place->setVisible(false);
        b->setProperty("place", QVariant::fromValue(static_cast<QObject *>(place)));
        rychlatlacitka_[size_t(k)] = b;
    }
    // Button index k serves slot k+1: ToolButton31 (k = 0) launches slot 1, which nactitoolbar
    // fills from the first entry.
    for (int k = 0; k < 30; ++k)
        connect(rychlatlacitka_[size_t(k)], &QToolButton::clicked, this, [this, k] { launchEntry(k + 1); });

    // The strip's context menu opens the quick-launch editor.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    up1_ = new QAction(this);
    up1_->setObjectName(QStringLiteral("up1"));
    up1_->setText(QStringLiteral("up1"));
    PopupMenu1->addAction(up1_);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QToolBar::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });
}

void QuickLaunchStrip::nactitoolbar() {
    // Every button is hidden and every path cleared first, so a list shorter than the last one
    // leaves no stale button or path behind.
    for (QToolButton *b : rychlatlacitka_)
        if (auto *place = qobject_cast<QAction *>(b->property("place").value<QObject *>()))
            place->setVisible(false);
    for (QString &p : cestyprogramu)
        p.clear();
    // Index 0 is the generic file icon appended next, and each entry with an existing file appends
    // one more, e.g. with entries[0] and entries[2] present and entries[1] missing, they get 1, 0
    // and 2.
    ImageList2.clear();
    // The style's file icon costs a theme lookup; it is made when a button shows it.
    ImageList2.append(kx::lazyIcon([style = style()] { return style->standardIcon(QStyle::SP_FileIcon); }, true));
    const QList<kx::QuickLaunchEntry> entries = kx::quickLaunchButtons();
    // Entries beyond the 30th are ignored, and a shorter list leaves the remaining buttons hidden.
    for (int k = 0; k < entries.size() && k < 30; ++k) {
        const kx::QuickLaunchEntry &e = entries[k];
        cestyprogramu[size_t(k + 1)] = e.path;
        QToolButton *b = rychlatlacitka_[size_t(k)];
        b->setToolTip(e.name);
        b->setAccessibleName(e.name);
        int index = 0;
        // An empty or missing path keeps index 0 but its button is still shown; a click on it then
        // reaches the error in spustprogram.
        if (!e.path.isEmpty() && QFileInfo::exists(e.path)) {
            // Drawn first as at the last start, looked up in the icon theme after that frame.
            ImageList2.append(kx::rememberedIcon(
                QStringLiteral("quick-launch ") + e.path, iconSize().width(),
                [path = e.path, generic = ImageList2[0]] {
                    // A theme lookup that yields a null icon falls back to the generic icon
                    // captured from index 0.
                    const QIcon icon = kx::quickLaunchIcon(path);
                    return icon.isNull() ? generic : icon;
                },
                [b = QPointer<QToolButton>(b)] {
                    // The lookup may finish after the button is deleted; the QPointer is then null
                    // and the repaint is skipped.
                    if (b)
                        b->update();
                }));
            index = int(ImageList2.size()) - 1;
        }
        b->setIcon(ImageList2[index]);
        b->setProperty("imageIndex", index);
        if (auto *place = qobject_cast<QAction *>(b->property("place").value<QObject *>()))
            place->setVisible(true);
    }
}

QString QuickLaunchStrip::cestaprogramu(int k) const {
    return k >= 0 && k < int(cestyprogramu.size()) ? cestyprogramu[size_t(k)] : QString();
}

void QuickLaunchStrip::launchEntry(int k) {
    // Slot 0 is never filled, and slots outside 1 .. 100 do nothing.
    if (k >= 1 && k < int(cestyprogramu.size()))
        spustprogram(cestyprogramu[size_t(k)]);
}

void QuickLaunchStrip::spustprogram(const QString &path) {
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        kx::launchFile(path, kx::WindowMode::Normal);
        return;
    }
    // The message is text 517, the path in quotes, then text 518; an empty path shows as "".
    kx::MessageBoxes::error(window(),
                            kx::uiText(517) + QStringLiteral(" \"") + path + QStringLiteral("\" ") + kx::uiText(518));
}

} // namespace kx

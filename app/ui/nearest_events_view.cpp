#include "app/ui/nearest_events_view.h"

#include "app/ui/panel_look.h"
#include "platform/ui/kept_text_label.h"
#include "platform/ui/paint_now.h"
#include "texts/colours.h"
#include "texts/state.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace kx {

namespace {

using kx::panel::placeIfElsewhere;
using kx::panel::setTextIfChanged;

kx::ColorValue rowColour(int row) {
    switch (row) {
    case kx::BirthdayRow: return kx::textsState().barvanarozeniny;
    case kx::NameDayRow: return kx::textsState().barvasvatek;
    case kx::WeddingRow: return kx::textsState().barvasvatba;
    case kx::AnniversaryRow: return kx::textsState().barvavyroci;
    default: return kx::textsState().barvaukol;
    }
}

} // namespace

NearestEventsView::NearestEventsView(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NearestRows"));
    // The rows change every three seconds all day: the view fills its own ground,
    // so a label that moves or shrinks repaints the view alone, not the panel beneath.
    setAutoFillBackground(true);
    const std::array<std::array<const char *, 3>, kx::PanelRowCount> names{{
        {"Label2", "Label29", "Label30"},
        {"Label1", "Label31", "Label32"},
        {"Label18", "Label33", "Label34"},
        {"Label20", "Label35", "Label36"},
        {"Label19", "Label37", "Label38"},
    }};
    for (int r = 0; r < kx::PanelRowCount; ++r) {
        for (int i = 0; i < 3; ++i) {
            // The labels keep their laid-out texts: the rows repaint them all day.
            QLabel *l = new kx::KeptTextLabel(this);
            l->setObjectName(QString::fromLatin1(names[size_t(r)][size_t(i)]));
            l->setFont(kx::panel::plainFont(9, i == 1));
            l->setAutoFillBackground(true);
            l->move(0, r * kRowHeight);
            labels_[size_t(r)][size_t(i)] = l;
        }
        QLabel *name = labels_[size_t(r)][1];
        name->setCursor(Qt::PointingHandCursor);
        name->installEventFilter(this);
    }
}

void NearestEventsView::setRows(kx::NearestRows rows) {
    nejblizsiradky = std::move(rows);
    // A refresh starts every row again from its first entry; the positions stay the timer's.
    for (int r = 0; r < kx::PanelRowCount; ++r)
        showRow(r, 1);
}

void NearestEventsView::showAgain() {
    for (int r = 0; r < kx::PanelRowCount; ++r)
        showRow(r, poziceradku[size_t(r)]);
}

void NearestEventsView::setLocked(bool locked) {
    locked_ = locked;
    showAgain();
}

kx::RotationEntry NearestEventsView::shownEntry(int row) const {
    return kx::rotationEntry(nejblizsiradky[size_t(row)], poziceradku[size_t(row)]);
}

void NearestEventsView::showRow(int row, int pos) {
    const kx::RotationEntry e = kx::rotationEntry(nejblizsiradky[size_t(row)], pos);
    const auto &labels = labels_[size_t(row)];
    QLabel *caption = labels[0], *name = labels[1], *details = labels[2];
    setTextIfChanged(caption, e.label);
    setTextIfChanged(name, e.name);
    setTextIfChanged(details, e.details);
    // The row's colour rarely changes between its entries: setting the same palette
    // again still costs a propagation and a repaint of the name.
    const QColor ink = kx::toQColor(rowColour(row));
    const QPalette &now = name->palette();
    if (now.color(QPalette::Active, QPalette::WindowText) != ink ||
        now.color(QPalette::Inactive, QPalette::WindowText) != ink ||
        now.color(QPalette::Disabled, QPalette::WindowText) != ink) {
        QPalette pal = name->palette();
        pal.setColor(QPalette::WindowText, ink);
        name->setPalette(pal);
    }
    // The three texts read as one line: each label starts where the one before ends.
    QPoint at(0, row * kRowHeight);
    for (QLabel *l : {caption, name, details}) {
        const QSize size = labelSize(l);
        placeIfElsewhere(l, QRect(at, size));
        at.rx() += size.width();
    }
    // While the program is locked the rows show nothing of the records.
    for (QLabel *l : {name, details})
        if (l->isHidden() != locked_)
            l->setVisible(!locked_);
}

QSize NearestEventsView::labelSize(QLabel *label) {
    RowTextSizes &known = rowTextSizes_[label];
    if (known.font != label->font() || known.sizes.size() > 200) {
        known.font = label->font();
        known.sizes.clear();
    }
    auto it = known.sizes.constFind(label->text());
    if (it != known.sizes.constEnd())
        return *it;
    const QSize size = label->sizeHint().expandedTo(label->minimumSize()).boundedTo(label->maximumSize());
    known.sizes.insert(label->text(), size);
    return size;
}

void NearestEventsView::resetujrotaci() {
    poziceradku.fill(1);
    // The labels show what the positions say, or a row moved on at tick 3 would
    // stand on its second entry until tick 6.
    for (int r = 0; r < kx::PanelRowCount; ++r)
        showRow(r, 1);
}

void NearestEventsView::posunradky() {
    bool moved = false;
    for (int r = 0; r < kx::PanelRowCount; ++r) {
        const int next = kx::nextRotationPosition(nejblizsiradky[size_t(r)], poziceradku[size_t(r)]);
        // A row of one entry stays as it is shown (a refresh and the lock show rows anew).
        if (next == poziceradku[size_t(r)])
            continue;
        poziceradku[size_t(r)] = next;
        showRow(r, next);
        moved = true;
    }
    // The rows go to the display together, not in one box with the clock far above.
    if (moved)
        kx::paintNow(this);
}

bool NearestEventsView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *label = static_cast<QLabel *>(watched);
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton && label->rect().contains(me->position().toPoint())) {
            for (int r = 0; r < kx::PanelRowCount; ++r) {
                if (labels_[size_t(r)][1] != label)
                    continue;
                const QString number = shownEntry(r).number;
                // A row without an event opens nothing.
                if (number.isEmpty())
                    break;
                if (r == kx::TaskRow)
                    emit taskClicked(number.toInt());
                else
                    emit recordClicked(number.toInt());
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kx

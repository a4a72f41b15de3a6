// A dark desktop theme, given as a dark application palette or as a style that
// paints dark by design: every window, menu, message box and tooltip of the
// program keeps the program's one light look, every text stands out from what
// is painted behind it, and the drawn toolbar icons show on either background.
#include "app/ui/main_window_fixture.h"

#include "app/ui/data_import.h"
#include "platform/light_palette.h"
#include "platform/message_boxes.h"
#include "platform/ui/message_box_presenter.h"
#include "platform/ui/program_look.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

namespace {

QPalette darkDesktop() {
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2b), text(0xe0, 0xe0, 0xe0);
    for (auto [role, colour] : {std::pair{QPalette::Window, window},
                                {QPalette::WindowText, text},
                                {QPalette::Base, QColor(0x1e, 0x1e, 0x1e)},
                                {QPalette::AlternateBase, window},
                                {QPalette::Text, text},
                                {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                                {QPalette::ButtonText, text},
                                {QPalette::ToolTipBase, window},
                                {QPalette::ToolTipText, text},
                                {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
                                {QPalette::Light, QColor(0x50, 0x50, 0x50)},
                                {QPalette::Midlight, QColor(0x40, 0x40, 0x40)},
                                {QPalette::Mid, QColor(0x30, 0x30, 0x30)},
                                {QPalette::Dark, QColor(0x20, 0x20, 0x20)}})
        p.setColor(role, colour);
    return p;
}

// A style that is dark by design: its own palette is dark and it fills buttons,
// fields and menus dark whatever palette it is given, as styles drawn from
// pictures of a theme do.
class DarkStyle : public QProxyStyle {
public:
    DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QPalette standardPalette() const override { return darkDesktop(); }
    void polish(QPalette &palette) override { palette = darkDesktop(); }
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        switch (element) {
        case PE_PanelButtonCommand:
        case PE_PanelLineEdit:
        case PE_PanelMenu:
        case PE_FrameMenu: painter->fillRect(option->rect, QColor(0x35, 0x35, 0x35)); return;
        default: QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }
};

enum class Desktop { DarkPalette, DarkStyle };

// One text as a reader sees it: the colour that covers most of its area (the
// ground) and each ink drawn on it. Antialiased glyph edges blend an ink with
// the ground, so the pixels of one ink lie on one line from the ground; the
// pixel farthest along it is the ink itself. A line drawn in pieces of several
// colours has an ink for each, and the palest one counts.
struct Ink {
    QColor colour;
    double ratio = 1;
    int pixels = 0;
    double reach = 0;              // distance from the ground
    double dx = 0, dy = 0, dz = 0; // direction from the ground
};
struct Reading {
    QString what;
    QColor ground;
    std::vector<Ink> inks;
};

Reading readText(const QImage &shot, const QRect &area, const QString &what) {
    Reading r{what};
    const QRect a = area & shot.rect();
    QHash<QRgb, int> counts;
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            ++counts[shot.pixel(x, y)];
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), r.ground = QColor(it.key());
    std::vector<Ink> found;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QColor c(it.key());
        const double dx = c.red() - r.ground.red(), dy = c.green() - r.ground.green(), dz = c.blue() - r.ground.blue();
        const double reach = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Too faint to tell whose it is (a bevel's light line, an edge's last
        // shade); a text this faint leaves no ink at all and fails for that.
        if (reach < 48)
            continue;
        Ink *ink = nullptr;
        for (Ink &i : found)
            if ((dx * i.dx + dy * i.dy + dz * i.dz) / reach > 0.97)
                ink = &i;
        if (!ink)
            ink = &found.emplace_back(Ink{c, 1, 0, reach, dx / reach, dy / reach, dz / reach});
        ink->pixels += it.value();
        if (reach > ink->reach)
            ink->reach = reach, ink->colour = c, ink->dx = dx / reach, ink->dy = dy / reach, ink->dz = dz / reach;
    }
    // A few stray pixels (where two inks meet) are no text of their own.
    for (Ink &i : found)
        if (i.pixels >= 6) {
            i.ratio = kx::contrastRatio(i.colour, r.ground);
            r.inks.push_back(i);
        }
    return r;
}

QString plain(const QString &text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The part of a widget's rectangle that its ancestors up to the window show.
QRect shownPart(QWidget *w, QRect r, QWidget *window) {
    r = QRect(w->mapTo(window, r.topLeft()), r.size());
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// The title's shadow lies under a label of the same text and is not read.
bool isShadow(const QLabel *label) {
    for (const QLabel *other : label->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (other != label && other->text() == label->text() && other->isVisible() &&
            other->geometry().intersects(label->geometry()))
            return label->parentWidget()->children().indexOf(label) < label->parentWidget()->children().indexOf(other);
    return false;
}

// The areas where the visible widgets of a window draw their texts, in the
// window's coordinates: labels, buttons, group titles, fields (spin boxes by
// their fields), combo boxes, the items of lists, tables and their headers,
// tabs, text boxes and the menu bar.
std::vector<std::pair<QString, QRect>> textAreas(QWidget *window) {
    std::vector<std::pair<QString, QRect>> out;
    const auto add = [&](QWidget *w, const QString &text, const QRect &r) {
        if (plain(text).trimmed().isEmpty())
            return;
        const QRect shown = shownPart(w, r, window);
        if (shown.width() > 3 && shown.height() > 3)
            out.emplace_back(window->objectName() + QLatin1Char('.') + w->metaObject()->className() + QLatin1Char(' ') +
                                 w->objectName() + QStringLiteral(" \"") + plain(text).left(40) + QLatin1Char('"'),
                             shown);
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(window) || w->window() != window || w->width() <= 2 || w->height() <= 2)
            continue;
        QStyle *style = w->style();
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->pixmap().isNull() && !isShadow(l))
                add(l, l->text(), l->contentsRect());
        } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
            QStyleOptionButton o;
            o.initFrom(b);
            add(b, b->text(), style->subElementRect(QStyle::SE_CheckBoxContents, &o, b));
        } else if (auto *b = qobject_cast<QRadioButton *>(w)) {
            QStyleOptionButton o;
            o.initFrom(b);
            add(b, b->text(), style->subElementRect(QStyle::SE_RadioButtonContents, &o, b));
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            QStyleOptionButton o;
            o.initFrom(b);
            QRect r = style->subElementRect(QStyle::SE_PushButtonContents, &o, b).adjusted(2, 3, -2, -3);
            if (!b->icon().isNull()) {
                // The icon stands left of the caption, the two centred together; the icon is no text.
                const int text = b->fontMetrics().horizontalAdvance(b->text());
                const int both = b->iconSize().width() + 4 + text;
                r.setLeft(std::max(r.left(), r.center().x() - both / 2 + b->iconSize().width() + 4));
            }
            add(b, b->text(), r);
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel;
            o.lineWidth = 1;
            add(g, g->title(), style->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g));
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) + 1;
            add(e, e->text().isEmpty() ? e->placeholderText() : e->text(),
                e->rect().adjusted(frame, frame, -frame, -frame));
        } else if (auto *c = qobject_cast<QComboBox *>(w); c && !c->isEditable()) {
            QStyleOptionComboBox o;
            o.initFrom(c);
            QRect field = style->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            if (!c->itemIcon(c->currentIndex()).isNull())
                field.setLeft(field.left() + c->iconSize().width() + 4); // the swatch is no text
            add(c, c->currentText(), field);
        } else if (auto *h = qobject_cast<QHeaderView *>(w)) {
            for (int s = 0; s < h->count(); ++s) {
                if (h->isSectionHidden(s))
                    continue;
                const int at = h->sectionViewportPosition(s), size = h->sectionSize(s);
                const QRect r = h->orientation() == Qt::Horizontal ? QRect(at, 0, size, h->height())
                                                                   : QRect(0, at, h->width(), size);
                add(h->viewport(), h->model()->headerData(s, h->orientation()).toString(), r.adjusted(3, 3, -3, -3));
            }
        } else if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            const QAbstractItemModel *m = v->model();
            if (!m)
                continue;
            for (int row = 0; row < std::min(m->rowCount(v->rootIndex()), 200); ++row)
                for (int col = 0; col < m->columnCount(v->rootIndex()); ++col) {
                    const QModelIndex i = m->index(row, col, v->rootIndex());
                    QRect r = v->visualRect(i) & v->viewport()->rect();
                    if (r.isEmpty())
                        continue;
                    if (!i.data(Qt::DecorationRole).isNull())
                        r.setLeft(r.left() + v->iconSize().width() + 4);
                    if (i.flags() & Qt::ItemIsUserCheckable)
                        r.setLeft(r.left() + 20);
                    add(v->viewport(), i.data(Qt::DisplayRole).toString(), r.adjusted(1, 1, -1, -1));
                }
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                add(t, t->tabText(i), t->tabRect(i).adjusted(4, 4, -4, -4));
        } else if (auto *e = qobject_cast<QPlainTextEdit *>(w)) {
            add(e->viewport(), e->toPlainText(), e->viewport()->rect());
        } else if (auto *e = qobject_cast<QTextEdit *>(w)) {
            add(e->viewport(), e->toPlainText(), e->viewport()->rect());
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            for (QAction *a : bar->actions())
                if (a->isVisible())
                    add(bar, a->text(), bar->actionGeometry(a).adjusted(2, 2, -2, -2));
        }
    }
    return out;
}

std::vector<Reading> readWindow(QWidget *window) {
    const QImage shot = window->grab().toImage();
    std::vector<Reading> out;
    for (const auto &[what, area] : textAreas(window))
        out.push_back(readText(shot, area, what));
    return out;
}

// A menu's items, read on the popped-up menu.
std::vector<Reading> readMenu(QMenu *menu, const QPoint &at) {
    menu->popup(at);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QImage shot = menu->grab().toImage();
    std::vector<Reading> out;
    for (QAction *a : menu->actions())
        if (a->isVisible() && !a->isSeparator() && !a->text().isEmpty())
            out.push_back(readText(shot, menu->actionGeometry(a).adjusted(24, 2, -2, -2),
                                   menu->objectName() + QStringLiteral(" \"") + a->text() + QLatin1Char('"')));
    menu->hide();
    return out;
}

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class DarkTheme : public mwtest::MainWindowTest, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override {
        savedPalette = QApplication::palette();
        savedTipPalette = QToolTip::palette();
        savedStyle = QApplication::style()->name();
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        kx::MessageBoxes::setPresenter({});
        QApplication::setStyle(savedStyle);
        QApplication::setPalette(savedPalette);
        QToolTip::setPalette(savedTipPalette);
        kx::noteDesktopPalette(savedPalette);
    }
    // The desktop's theme as the platform hands it to the program, then the
    // program's own start.
    void startOn(Desktop desktop) {
        if (desktop == Desktop::DarkStyle) {
            QApplication::setStyle(new DarkStyle);
        } else {
            QApplication::setPalette(darkDesktop());
            // A platform theme may give classes and the tooltips palettes of their own.
            for (const char *cls : {"QMenu", "QMenuBar", "QAbstractItemView", "QLineEdit", "QComboBox", "QLabel"})
                QApplication::setPalette(darkDesktop(), cls);
        }
        QToolTip::setPalette(darkDesktop());
        ASSERT_TRUE(kx::isDarkPalette(QApplication::palette()));
        kx::useProgramLook();
    }
    // Runs a command and reads the first new window it shows, modal or not;
    // then closes it.
    std::vector<Reading> readWindowOf(const std::function<void()> &command, QString *name = nullptr) {
        const QWidgetList before = QApplication::topLevelWidgets();
        std::vector<Reading> got;
        bool done = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (done)
                return;
            for (QWidget *t : QApplication::topLevelWidgets()) {
                if (before.contains(t) || !t->isVisible() || qobject_cast<QMenu *>(t) || t->inherits("QTipLabel"))
                    continue;
                done = true;
                poll.stop();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(t));
                settle();
                EXPECT_FALSE(kx::isDarkPalette(t->palette())) << t->objectName().toStdString();
                got = readWindow(t);
                if (name)
                    *name = t->objectName();
                if (auto *d = qobject_cast<QDialog *>(t))
                    d->reject();
                else
                    t->close();
                return;
            }
        });
        poll.start();
        command();
        // A window shown without a loop of its own is found here; a minute only a hang reaches.
        for (int turn = 0; !done && turn < 12000; ++turn)
            QTest::qWait(5);
        EXPECT_TRUE(done) << "no window was shown";
        return got;
    }
    static QAction *item(kx::MainWindow &w, const char *name) {
        QAction *a = w.findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Every ink of every reading at least 4.5 : 1, but for the colours the user
    // gives the event kinds (the settings' own choice, such as fuchsia for a
    // wedding): those must stand on a light face, as they were chosen for one.
    // Returns how many texts were read.
    static int expectReadable(const std::vector<Reading> &readings, const char *desktop) {
        QList<QColor> userColours;
        for (int n = 1; n <= 7; ++n)
            userColours << kx::toQColor(kx::displayColor(n));
        for (const Reading &r : readings) {
            EXPECT_FALSE(r.inks.empty()) << desktop << ": " << r.what.toStdString() << " shows no text on "
                                         << r.ground.name().toStdString();
            for (const Ink &i : r.inks) {
                const std::string seen = std::string(desktop) + ": " + r.what.toStdString() + " " +
                                         i.colour.name().toStdString() + " on " + r.ground.name().toStdString() + ", " +
                                         std::to_string(i.ratio) + " : 1";
                if (userColours.contains(i.colour))
                    EXPECT_GE(kx::contrastRatio(Qt::black, r.ground), 7.0)
                        << seen << " (a user's colour on a dark face)";
                else
                    EXPECT_GE(i.ratio, 4.5) << seen;
            }
        }
        return int(readings.size());
    }
    static const char *desktopName() { return GetParam() == Desktop::DarkPalette ? "dark palette" : "dark style"; }

    QPalette savedPalette, savedTipPalette;
    QString savedStyle;
};

TEST_P(DarkTheme, EveryTextOfTheProgramsWindowsStandsOutFromWhatIsPaintedBehindIt) {
    {
        startOn(GetParam());
        // The event kinds' colours as a start writes them (navy, maroon, fuchsia ...).
        kx::zapisvychozinastaveni();
        kx::prectibarvy();
        writeData(mwtest::kFixture);
        kx::MainWindow &w = open();
        w.zmennapisy(); // the product name and its shadow, as at the first show
        w.resize(w.sizeHint().expandedTo(QSize(900, 650)));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        settle();
        EXPECT_FALSE(kx::isDarkPalette(w.palette()));
        std::map<std::string, int> read;
        read["main window"] = expectReadable(readWindow(&w), desktopName());
        // Its almanac box (a list) among them.
        const auto *almanac = w.findChild<QAbstractItemView *>(QStringLiteral("ListBox1"));
        ASSERT_NE(almanac, nullptr);
        EXPECT_GT(almanac->model()->rowCount(), 0);

        int menus = 0;
        for (QAction *top : w.findChild<QMenuBar *>()->actions())
            if (top->menu() && top->isVisible())
                menus += expectReadable(readMenu(top->menu(), w.mapToGlobal(QPoint(20, 40))), desktopName());
        read["menus"] = menus;

        for (const char *command : {"Nastavenbarev1", "Spustit1", "Seazenpodledataoslavy1", "Zobrazitvechnajmna1",
                                    "Vpisjinchupozornn1", "Pidatjmno1", "Pidatjinupozornn1", "Obecnnastaven1"}) {
            QString shown;
            read[command] = expectReadable(readWindowOf([&] { item(w, command)->trigger(); }, &shown), desktopName());
        }

        kx::installMessageBoxPresenter();
        kx::MessageBoxes::clearResponder();
        read["message box"] = expectReadable(
            readWindowOf([&] { kx::MessageBoxes::yesNo(&w, QString::fromUtf8("Opravdu si přejete záznam vymazat?")); }),
            desktopName());

        QToolTip::showText(w.mapToGlobal(QPoint(40, 80)), QString::fromUtf8("Nejbližší narozeniny"), &w);
        QWidget *tip = nullptr;
        for (int turn = 0; !tip && turn < 12000; ++turn) {
            for (QWidget *t : QApplication::topLevelWidgets())
                if (t->inherits("QTipLabel") && t->isVisible())
                    tip = t;
            if (!tip)
                QTest::qWait(5);
        }
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tip));
        read["tooltip"] = expectReadable(
            {readText(tip->grab().toImage(), static_cast<QLabel *>(tip)->contentsRect(), QStringLiteral("tooltip"))},
            desktopName());
        QToolTip::hideText();

        // Each window showed texts to read.
        for (const auto &[what, count] : read)
            EXPECT_GT(count, 0) << desktopName() << ": " << what;
        EXPECT_GT(read["main window"], 20);
    }
}

TEST_P(DarkTheme, EveryLabelOfTheMainWindowKeepsAContrastOfAtLeast4point5) {
    startOn(GetParam());
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    w.zmennapisy(); // the product name and its shadow, as at the first show
    w.resize(w.sizeHint().expandedTo(QSize(900, 650)));
    const QImage shot = w.grab().toImage();
    const QList<QLabel *> labels = w.findChildren<QLabel *>();
    // The title's shadow lies under a label of the same text and is not read.
    const auto isShadowHere = [&](QLabel *label) {
        for (QLabel *other : labels)
            if (other != label && other->parentWidget() == label->parentWidget() && other->text() == label->text() &&
                other->geometry().intersects(label->geometry()))
                return label->parentWidget()->children().indexOf(label) <
                       label->parentWidget()->children().indexOf(other);
        return false;
    };
    int checked = 0;
    for (QLabel *label : labels) {
        if (!label->isVisibleTo(&w) || label->text().trimmed().isEmpty() || label->width() <= 2 ||
            label->height() <= 2 || isShadowHere(label))
            continue;
        // The background as painted behind the label's corner, the text colour as
        // its palette draws it.
        const QPoint corner = label->mapTo(&w, QPoint(0, 0));
        if (!shot.rect().contains(corner))
            continue;
        const QColor background = shot.pixelColor(corner);
        const QColor text =
            label->palette().color(label->isEnabled() ? QPalette::Active : QPalette::Disabled, label->foregroundRole());
        EXPECT_GE(kx::contrastRatio(text, background), 4.5)
            << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\" "
            << text.name().toStdString() << " on " << background.name().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 10);
    EXPECT_FALSE(kx::isDarkPalette(w.palette()));
}

// Composites the icon over a background and counts the pixels that stand out.
double visibleShare(const QIcon &icon, const QColor &background) {
    QImage img(24, 24, QImage::Format_ARGB32);
    img.fill(background);
    QPainter p(&img);
    icon.paint(&p, img.rect());
    p.end();
    int visible = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            visible += kx::contrastRatio(img.pixelColor(x, y), background) >= 3.0;
    return double(visible) / (img.width() * img.height());
}

TEST_P(DarkTheme, TheToolbarIconsShowOnALightAndADarkBackground) {
    startOn(GetParam());
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    int icons = 0;
    for (QToolBar *bar : w.findChildren<QToolBar *>())
        for (QToolButton *b : bar->findChildren<QToolButton *>()) {
            if (b->icon().isNull() || !b->objectName().startsWith(QLatin1String("ToolButton")))
                continue; // the style's own overflow arrow is not ours
            for (const QColor &bg : {QColor(0xf0, 0xf0, 0xf0), QColor(0x2b, 0x2b, 0x2b)})
                EXPECT_GT(visibleShare(b->icon(), bg), 0.1)
                    << b->objectName().toStdString() << " on " << bg.name().toStdString();
            ++icons;
        }
    EXPECT_GT(icons, 5);
}

TEST_P(DarkTheme, EveryWindowMenuAndTooltipSharesTheOneLightPalette) {
    startOn(GetParam());
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    kx::DataImportDialog f(&w); // a window without colours of its own
    QMenu menu;
    QLineEdit field;
    for (const QWidget *x : std::initializer_list<const QWidget *>{&w, &f, &menu, &field}) {
        EXPECT_FALSE(kx::isDarkPalette(x->palette())) << x->metaObject()->className();
        EXPECT_EQ(x->palette().color(QPalette::WindowText), kx::lightPalette().color(QPalette::WindowText));
        EXPECT_EQ(x->palette().color(QPalette::Base), kx::lightPalette().color(QPalette::Base));
    }
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), kx::lightPalette().color(QPalette::ToolTipBase));
    // A style that paints dark by design gives way; one that draws with the palette stays.
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    EXPECT_EQ(dynamic_cast<DarkStyle *>(QApplication::style()), nullptr);
    // The desktop's icon theme goes with its dark palette: the bars show drawn symbols.
    EXPECT_TRUE(kx::desktopIsDark());
}

INSTANTIATE_TEST_SUITE_P(Desktops, DarkTheme, ::testing::Values(Desktop::DarkPalette, Desktop::DarkStyle),
                         [](const ::testing::TestParamInfo<Desktop> &info) {
                             return std::string(info.param == Desktop::DarkPalette ? "DarkPalette" : "DarkStyle");
                         });

} // namespace

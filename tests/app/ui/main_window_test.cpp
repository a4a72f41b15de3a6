// The main window: its controls, texts, the nearest-events panel on the data
// file, the record commands, the links, minimising and the missed-events offer.
#include "app/ui/main_window_fixture.h"
#include "support/children.h"
#include "support/commands.h"
#include "support/paint_counter.h"

#include "app/main_chrome.h"
#include "app/ui/about_box.h"
#include "app/ui/help_window.h"
#include "platform/desktop.h"
#include "platform/message_boxes.h"
#include "records/dates.h"
#include "records/state.h"
#include "records/ui/record_editor.h"
#include "records/ui/task_editor.h"
#include "texts/edition.h"
#include "texts/state.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using kx::MessageBoxes;
using mwtest::kToday;

namespace {

class MainWindowTests : public mwtest::MainWindowTest {
protected:
    // Collects the caption, name and details labels of one panel row into a list, so a whole row
    // can be compared in a single EXPECT_EQ. The order in the list is the order of the arguments.
    QStringList row(QLabel *a, QLabel *b, QLabel *c) { return {a->text(), b->text(), c->text()}; }
    // Builds a move event with no button held at local point (5, 5) and computes its global
    // position from the widget. sendEvent delivers it synchronously to this one widget, so hover
    // handling runs before the call returns. No real pointer or window-system event is involved.
    void moveMouseOver(QWidget *w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Sends a left press and then a left release at local point (2, 2). The release carries
    // Qt::NoButton as the buttons still held, because after a release no button is down. Both
    // events are delivered synchronously to the widget itself.
    void click(QWidget *w) {
        const QPointF p(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    // URLs the program asked to open, appended in request order by the opener that captureUrls
    // installs. It is only filled after captureUrls has been called.
    QList<QUrl> opened;
    void captureUrls() {
        // Replaces the program's URL opener, so links are recorded here instead of being handed to
        // the desktop. The lambda returns true to report that each open succeeded.
        kx::setUrlOpener([this](const QUrl &u) {
            opened << u;
            return true;
        });
    }
};

} // namespace

// Looks up every control, action and menu by its objectName. Streaming the name into each EXPECT
// puts the one that is missing into the failure message.
TEST_F(MainWindowTests, HasTheControlsUnderTheirNames) {
    kx::MainWindow &w = open();
    const char *names[] = {
        "MainMenu1", "ToolBar1", "Panel1", "Panel3", "GroupBox1", "GroupBox2", "GroupBox3", "ListBox1", "ListBox2",
        "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "RxClock1",
        // labels of the header, the statistics and the rows
        "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11",
        "Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20", "Label21",
        "Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30", "Label31",
        "Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label38", "Label39", "Label40", "Label44",
        "Label45", "Label46", "Label47", "Label48", "Label49", "Label50", "Label51", "Label52", "Label53", "Label54",
        "Label55",
        // toolbar buttons
        "ToolButton15", "ToolButton2", "ToolButton3", "ToolButton7", "ToolButton21", "ToolButton64", "ToolButton1",
        "ToolButton19", "ToolButton20", "ToolButton65", "ToolButton66", "ToolButton6", "ToolButton5", "ToolButton67",
        "ToolButton42", "ToolButton68", "ToolButton29", "ToolButton4", "ToolButton12", "ToolButton30", "ToolButton8",
        "ToolButton10", "ToolButton9", "ToolButton26", "ToolButton27", "ToolButton59", "ToolButton18", "ToolButton16"};
    // findChild searches all descendants by default, so a control nested in a panel or group box
    // is still found from the window.
    for (const char *n : names)
        EXPECT_NE(w.findChild<QWidget *>(QString::fromLatin1(n)), nullptr) << n;
    const char *items[] = {"Exportdat1",
                           "Importdat1",
                           "archiv1",
                           "heslo1",
                           "mini1",
                           "exit1",
                           "Pidatjmno1",
                           "Editovatjmno1",
                           "Vymazatjmno1",
                           "Vyhledvn1",
                           "Zobrazitvechnajmna1",
                           "Pidatjinupozornn1",
                           "Vpisjinchupozornn1",
                           "poznmky1",
                           "Spustit1",
                           "Seazenpodledataoslavy1",
                           "Zobrazitkalend1",
                           "detvypis1",
                           "kal1",
                           "adresa1",
                           "Nov1",
                           "Poslatblahopn1",
                           "Seznamblahopn1",
                           "Hledatpodlejmna1",
                           "Hledatpodledatumu1",
                           "SMS1",
                           "pranostiky1",
                           "kalendarium1",
                           "stalose1",
                           "sluncemesic1",
                           "Pvodjmen1",
                           "casovanespoust1",
                           "Budk1",
                           "screensaver1",
                           "Obecnnastaven1",
                           "Nastavenjazyku1",
                           "N41",
                           "Nastavenbarev1",
                           "Rychlspoutnprogram1",
                           "Spoutnprogramu1",
                           "Oprogramu1",
                           "ipy1",
                           "OKalvorixnaPC1",
                           "vodnstrnka1",
                           "Downloadprogramu1"};
    // The same lookup for actions. Menu and toolbar entries must exist as QAction children under
    // these exact names.
    for (const char *n : items)
        EXPECT_NE(w.findChild<QAction *>(QString::fromLatin1(n)), nullptr) << n;
    // Menus are looked up as QMenu objects. Their visibility is checked through menuAction(),
    // because hiding a menu in a menu bar is done on that action.
    for (const char *n :
         {"Progr1", "Zmnadat1", "kolnek1", "Zobrazen1", "Blahopn1", "Praktick1", "Hledat1", "Nastaven1", "Help1"})
        EXPECT_NE(w.findChild<QMenu *>(QString::fromLatin1(n)), nullptr) << n;
    // Hidden in this edition's design.
    EXPECT_FALSE(kx::test::child<QMenu>(&w, "Blahopn1")->menuAction()->isVisible());
    EXPECT_FALSE(kx::test::child<QAction>(&w, "SMS1")->isVisible());
    EXPECT_FALSE(kx::test::child<QAction>(&w, "screensaver1")->isVisible());
    EXPECT_FALSE(kx::test::child<QAction>(&w, "archiv1")->isVisible());
    EXPECT_FALSE(kx::test::child<QAction>(&w, "ipy1")->isVisible());
    // isHidden reads the label's own hidden flag, so the check works even though the window has
    // not been shown. isVisible would be false for every widget of an unshown window.
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label25")->isHidden());
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label10")->isHidden());
}

// The captions are compared with exact strings, so any change to the text table entries behind
// these controls fails this test.
TEST_F(MainWindowTests, CaptionsComeFromTheTextTable) {
    kx::MainWindow &w = open();
    EXPECT_EQ(kx::test::child<QPushButton>(&w, "BitBtn1")->text(), "Kalendář výročí a úkolů");
    EXPECT_EQ(kx::test::child<QPushButton>(&w, "BitBtn6")->text(), "Poznámky");
    EXPECT_EQ(kx::test::child<QGroupBox>(&w, "GroupBox1")->title(), "Stav záznamů:");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label8")->text(), "počet osob:");
    EXPECT_EQ(kx::test::child<QAction>(&w, "Pidatjmno1")->text(), "Nový záznam");
    EXPECT_EQ(kx::test::child<QToolButton>(&w, "ToolButton2")->toolTip(), "Vložení nového záznamu");
    EXPECT_EQ(kx::test::child<QMenu>(&w, "Progr1")->title(), "Program");
    EXPECT_EQ(kx::test::child<QMenu>(&w, "Help1")->title(), "Nápověda");
}

TEST_F(MainWindowTests, PanelShowsTheNearestEventOfEachKind) {
    // kFixture is the shared data file. The counts and row texts below are what its records
    // produce for the fixture's kToday.
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    // Label7 and Label14 show counts taken from the data file: 5 and 2 for kFixture.
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label7")->text(), "5");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label14")->text(), "2");
    // Jana, Petr, Josef's birthday, Radana, Eva; Josef's death anniversary is not counted.
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label6")->text(), "5");
    // The details texts keep their leading and trailing spaces. The rows are compared character
    // for character, spaces included.
    EXPECT_EQ(row(kx::test::child<QLabel>(&w, "Label2"), kx::test::child<QLabel>(&w, "Label29"),
                  kx::test::child<QLabel>(&w, "Label30")),
              (QStringList{"Nejbližší narozeniny: ", "Josef Dvořák", " - 90 let  (ZÍTRA) "}));
    EXPECT_EQ(row(kx::test::child<QLabel>(&w, "Label1"), kx::test::child<QLabel>(&w, "Label31"),
                  kx::test::child<QLabel>(&w, "Label32")),
              (QStringList{"Nejbližší svátek: ", "Radana Malá", " ( !!! DNES !!! ) "}));
    EXPECT_EQ(row(kx::test::child<QLabel>(&w, "Label19"), kx::test::child<QLabel>(&w, "Label37"),
                  kx::test::child<QLabel>(&w, "Label38")),
              (QStringList{"Nejbližší úkol: (1/2) : ", "Koupit dárky ", "  (DNES) "}));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label18")->text(), "Nejbližší výročí svatby: ");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label33")->text(), "Petr Svoboda (Péťa)");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label20")->text(), "Nejbližší jiné výročí: ");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label35")->text(), "Eva Černá");
    // The three labels of a row read as one line.
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label29")->x(),
              kx::test::child<QLabel>(&w, "Label2")->x() + kx::test::child<QLabel>(&w, "Label2")->width());
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label30")->x(),
              kx::test::child<QLabel>(&w, "Label29")->x() + kx::test::child<QLabel>(&w, "Label29")->width());
    // The names carry the colours of their kinds.
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label29")->palette().color(QPalette::WindowText),
              kx::toQColor(kx::textsState().barvanarozeniny));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label37")->palette().color(QPalette::WindowText),
              kx::toQColor(kx::textsState().barvaukol));
    // The task row shows the second task of the day in turn.
    w.nearestEvents().posunradky();
    EXPECT_EQ(row(kx::test::child<QLabel>(&w, "Label19"), kx::test::child<QLabel>(&w, "Label37"),
                  kx::test::child<QLabel>(&w, "Label38")),
              (QStringList{"Nejbližší úkol: (2/2) : ", "Zubař", "  (DNES v 10:30) "}));
    // A second call wraps the task row back to its first entry, because it has only two entries.
    w.nearestEvents().posunradky();
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label19")->text(), "Nejbližší úkol: (1/2) : ");
    // Rows with one entry stay still.
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label29")->text(), "Josef Dvořák");
}

TEST_F(MainWindowTests, ThreeBirthdaysFiveDaysAwayRotate) {
    // Three records share one birthday, so the birthday row has three entries.
    writeData("[pocet]\npocet=3\n"
              "[1]\njm=Anna\npr=Malá\ndn=20\nmn=12\nrn=1990\nnn=1\nun=7\n"
              "[2]\njm=Bedřich\npr=Novák\ndn=20\nmn=12\nrn=1980\nnn=1\nun=7\n"
              "[3]\njm=Cecílie\npr=Dvořáková\ndn=20\nmn=12\nrn=1970\nnn=1\nun=7\n");
    kx::MainWindow &w = open();
    // The first sample is taken before any rotation. With three more calls the samples should run
    // 1, 2, 3 and then wrap back to 1.
    QStringList seen{kx::test::child<QLabel>(&w, "Label2")->text()};
    for (int step = 0; step < 3; ++step) {
        w.nearestEvents().posunradky();
        seen << kx::test::child<QLabel>(&w, "Label2")->text();
    }
    EXPECT_EQ(seen, (QStringList{"Nejbližší narozeniny: (1/3) : ", "Nejbližší narozeniny: (2/3) : ",
                                 "Nejbližší narozeniny: (3/3) : ", "Nejbližší narozeniny: (1/3) : "}));
    // The timer's first ticks put every row back to its first entry.
    w.nearestEvents().posunradky();
    // After one more step the row sits at entry 2. resetujrotaci returns it to position 1, the
    // same entry whose caption reads (1/3).
    w.nearestEvents().resetujrotaci();
    EXPECT_EQ(w.nearestEvents().pozice(kx::BirthdayRow), 1);
}

// The paints of the rows' view and of its labels: how many each widget got, and
// where, in the coordinates of the view.
struct RowPaints : QObject {
    // The widget whose coordinates the paint regions are gathered in. The filter must only be
    // installed on this widget and its descendants, because mapTo needs view to be an ancestor.
    QWidget *view = nullptr;
    // The number of paint events seen for each filtered object. Objects that never painted are
    // absent, and value() then returns 0 for them.
    QHash<QObject *, int> paints;
    // The union of every painted region, each shifted into view coordinates.
    QRegion where;
    // Only observes. The paint region is moved by the widget's offset inside view, so regions from
    // different labels can be compared in one coordinate system.
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Paint) {
            ++paints[o];
            where += static_cast<QPaintEvent *>(e)->region().translated(
                static_cast<QWidget *>(o)->mapTo(view, QPoint(0, 0)));
        }
        // Returning false lets the paint go ahead, so counting does not change what the window
        // draws.
        return false;
    }
};

// The five panel rows as caption, name and details triples. The order matches the rows read in the
// nearest-events test: birthday, name day, wedding anniversary, other anniversary, task.
const char *const kRowLabelNames[] = {"Label2",  "Label29", "Label30", "Label1",  "Label31",
                                      "Label32", "Label18", "Label33", "Label34", "Label20",
                                      "Label35", "Label36", "Label19", "Label37", "Label38"};

// A turn of the rows every three seconds repaints the labels whose text or place
// changed, and nothing of the rows that stayed as they were.
TEST_F(MainWindowTests, ARotationRepaintsOnlyTheLabelsThatChanged) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    // The window is shown and events are processed before counting, so the paints of the first
    // show are not counted as paints of the rotation.
    w.show();
    QApplication::processEvents();
    kx::test::PaintCounter counter;
    struct Seen {
        QLabel *label;
        QString text;
        QRect place;
    };
    std::vector<Seen> before;
    // The list also holds four labels outside the rows (Label44, Label45, Label22, Label24). They
    // must not repaint when the rows turn.
    for (const char *name :
         {"Label2", "Label29", "Label30", "Label1", "Label31", "Label32", "Label18", "Label33", "Label34", "Label20",
          "Label35", "Label36", "Label19", "Label37", "Label38", "Label44", "Label45", "Label22", "Label24"}) {
        QLabel *l = kx::test::child<QLabel>(&w, name);
        l->installEventFilter(&counter);
        // Snapshot of each label's text and geometry before the turn. A label counts as changed if
        // either of them differs afterwards.
        before.push_back({l, l->text(), l->geometry()});
    }
    w.nearestEvents().posunradky(); // the task row moves on to its second task; the other rows have one entry
    QApplication::processEvents();
    int changed = 0;
    for (const Seen &s : before) {
        // Unchanged labels must get no paint at all. Changed ones must get at least one; the
        // stricter test below demands exactly one.
        const bool same = s.label->text() == s.text && s.label->geometry() == s.place;
        changed += !same;
        const std::string name = s.label->objectName().toStdString();
        if (same)
            EXPECT_EQ(counter.paints.value(s.label), 0) << name;
        else
            EXPECT_GE(counter.paints.value(s.label), 1) << name;
    }
    EXPECT_EQ(changed, 3); // the task row's three labels
}

// A rotation paints within the rows alone: each label whose text or place changed
// once, over the old and new rectangles of those texts and nowhere else; no other
// widget of the window paints (neither the panel beneath nor any other label).
TEST_F(MainWindowTests, ARotationPaintsTheRowsOnceOverTheTextsThatChangedAndNothingElse) {
    // Each case gives a data file and the number of row labels whose text or place should differ
    // after one turn.
    struct Case {
        const char *what;
        const char *data;
        int changed; // labels whose text or place changes
    } cases[] = {
        {"the task row moves on", mwtest::kFixture, 3},
        // Three birthdays on one day: the birthday row moves on, the other rows are empty.
        {"one birthday row of three",
         "[pocet]\npocet=3\n"
         "[1]\njm=Anna\npr=Malá\ndn=20\nmn=12\nrn=1990\nnn=1\nun=7\n"
         "[2]\njm=Bedřich\npr=Nováček\ndn=20\nmn=12\nrn=1990\nnn=1\nun=7\n"
         "[3]\njm=Cecílie\npr=Dvořáková\ndn=20\nmn=12\nrn=1990\nnn=1\nun=7\n",
         3},
    };
    for (const Case &c : cases) {
        // Each case writes its own data and opens the window again, so the panel is built from
        // that case's records.
        writeData(c.data);
        kx::MainWindow &w = open();
        w.show();
        QApplication::processEvents();
        // The nearest-events panel itself. Its paints and those of its row labels go to the
        // RowPaints filter.
        QWidget *view = &w.nearestEvents();
        RowPaints rows;
        rows.view = view;
        view->installEventFilter(&rows);
        kx::test::PaintCounter others;
        // Every widget outside the panel gets the counting filter. Any paint in the rest of the
        // window, the frame beneath the panel included, makes the total below non-zero.
        for (QWidget *each : w.findChildren<QWidget *>())
            if (each != view && !view->isAncestorOf(each))
                each->installEventFilter(&others);
        struct Place {
            QLabel *label;
            QString text;
            QRect rect;
        };
        std::vector<Place> before;
        for (const char *name : kRowLabelNames) {
            QLabel *l = kx::test::child<QLabel>(&w, name);
            l->installEventFilter(&rows);
            // A label that is not visible is recorded with an empty rectangle, so it adds nothing
            // to the expected region.
            before.push_back({l, l->text(), l->isVisible() ? l->geometry() : QRect()});
        }
        w.nearestEvents().posunradky();
        QApplication::processEvents();
        QRegion expected;
        int changed = 0;
        for (const Place &p : before) {
            const QRect now = p.label->isVisible() ? p.label->geometry() : QRect();
            // A label with the same text and rectangle must not be painted at all.
            if (p.text == p.label->text() && p.rect == now) {
                EXPECT_EQ(rows.paints.value(p.label), 0) << c.what << " " << p.label->objectName().toStdString();
                continue;
            }
            ++changed;
            // A changed label must be painted exactly once. Its old and new rectangles both join
            // the expected region: the old text is erased and the new one drawn. geometry() is in
            // parent coordinates, so this matches rows.where when the labels sit directly in the
            // view.
            EXPECT_EQ(rows.paints.value(p.label), 1) << c.what << " " << p.label->objectName().toStdString();
            expected += p.rect;
            expected += now;
        }
        EXPECT_EQ(changed, c.changed) << c.what;
        // The painted region must equal the expected one exactly: nothing painted outside the
        // changed rectangles and none of them left unpainted. Paints of the view itself count
        // toward this region too.
        EXPECT_EQ(rows.where, expected) << c.what;
        int otherPaints = 0;
        // Sums the paint counts of every widget outside the panel. The total must be zero.
        for (auto it = others.paints.cbegin(); it != others.paints.cend(); ++it)
            otherPaints += it.value();
        EXPECT_EQ(otherPaints, 0) << c.what;
    }
}

TEST_F(MainWindowTests, WithoutRecordsTheRecordCommandsAreOffUntilOneIsAdded) {
    // Without writeData the data file is empty, so both counters read 0 and the rows show "--" in
    // their captions.
    kx::MainWindow &w = open();
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label7")->text(), "0");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label14")->text(), "0");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label2")->text(), "Nejbližší narozeniny: --");
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label19")->text(), "Nejbližší úkol: --");
    // The record commands need at least one record and stay disabled while there are none.
    for (QAction *a : {kx::test::child<QAction>(&w, "Editovatjmno1"), kx::test::child<QAction>(&w, "Vymazatjmno1"),
                       kx::test::child<QAction>(&w, "Zobrazitvechnajmna1"), kx::test::child<QAction>(&w, "Vyhledvn1")})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // The toolbar button follows the enabled state of the delete command.
    EXPECT_FALSE(kx::test::child<QToolButton>(&w, "ToolButton3")->isEnabled());

    // Writes one record and calls aktualizuj, which re-reads the data without reopening the
    // window. The counter becomes 1.
    writeData("[pocet]\npocet=1\n[1]\njm=Jan\npr=Novák\n");
    w.aktualizuj();
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label7")->text(), "1");
    // Every record command that has its window is on; those whose window is
    // not part of the program yet stay off.
    for (QAction *a : {kx::test::child<QAction>(&w, "Editovatjmno1"), kx::test::child<QAction>(&w, "Vymazatjmno1"),
                       kx::test::child<QAction>(&w, "Zobrazitvechnajmna1"), kx::test::child<QAction>(&w, "Vyhledvn1")})
        EXPECT_EQ(a->isEnabled(), w.hasCommand(a)) << a->objectName().toStdString();
    EXPECT_EQ(kx::test::child<QToolButton>(&w, "ToolButton3")->isEnabled(),
              kx::test::child<QAction>(&w, "Vymazatjmno1")->isEnabled());
}

// Goes through every action of the window that is neither a submenu nor unnamed. Only one
// direction is checked: an action without a window must be disabled.
TEST_F(MainWindowTests, CommandsWithoutTheirWindowAreDisabledAndTheirButtonsToo) {
    kx::MainWindow &w = open();
    for (QAction *a : w.findChildren<QAction *>()) {
        // Actions that open submenus and actions without a name are skipped; the check covers
        // named commands only.
        if (a->menu() || a->objectName().isEmpty())
            continue;
        if (!w.hasCommand(a))
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    // Each toolbar button follows its menu item.
    EXPECT_EQ(kx::test::child<QToolButton>(&w, "ToolButton26")->isEnabled(),
              kx::test::child<QAction>(&w, "Exportdat1")->isEnabled());
    EXPECT_EQ(kx::test::child<QToolButton>(&w, "ToolButton18")->isEnabled(),
              kx::test::child<QAction>(&w, "Oprogramu1")->isEnabled());
    // These two commands are expected to have their windows, so they stay enabled.
    EXPECT_TRUE(kx::test::child<QAction>(&w, "Oprogramu1")->isEnabled());
    EXPECT_TRUE(kx::test::child<QAction>(&w, "OKalvorixnaPC1")->isEnabled());
    EXPECT_EQ(kx::test::child<QPushButton>(&w, "BitBtn1")->isEnabled(),
              kx::test::child<QAction>(&w, "Zobrazitkalend1")->isEnabled());
}

TEST_F(MainWindowTests, ClickingARowWithoutAnEventDoesNothing) {
    kx::MainWindow &w = open();
    // With no data, the name labels of the birthday and task rows are empty. Clicking them by name
    // must not raise a message box.
    kx::test::click(&w, "Label29");
    kx::test::click(&w, "Label37");
    EXPECT_TRUE(MessageBoxes::log().isEmpty());
}

TEST_F(MainWindowTests, AboutBoxShowsTheVersion) {
    // The about box is built on its own, without the main window.
    kx::AboutBox about;
    EXPECT_EQ(about.Label16->text(), "ver. 3.9.5");
    EXPECT_EQ(about.windowTitle(), "O programu Kalvorint");
    EXPECT_EQ(about.Label3->text(), "Kalvorint");
    EXPECT_EQ(about.Label8->text(), "Věnováno všem,");
    // No address is set: no contact line that ends in nothing.
    EXPECT_TRUE(about.Label6->isHidden());
    EXPECT_TRUE(about.Label2->isHidden());
}

TEST_F(MainWindowTests, HelpWindowListsTheCommandsByMenuGroup) {
    kx::HelpWindow help;
    EXPECT_EQ(help.windowTitle(), "Funkce programu Kalvorint");
    EXPECT_EQ(help.Button1->text(), "Zrušit");
    // The help text is split into lines. The whole text must have exactly 64 lines, blank ones
    // included.
    const QStringList lines = help.Memo1->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 64);
    QStringList headings;
    // A heading is any non-empty line that does not start with a space. Command lines are
    // indented, so they are not counted as headings.
    for (const QString &l : lines)
        if (!l.isEmpty() && !l.startsWith(QLatin1Char(' ')))
            headings << l;
    // The headings must appear in this order, one for each menu group.
    EXPECT_EQ(
        headings,
        (QStringList{"Program:", "Záznamy:", "Úkolníček:", "Zobrazit:", "Praktické:", "Nastavení:", "Nápověda:"}));
    EXPECT_TRUE(help.Memo1->isReadOnly());
}

TEST_F(MainWindowTests, WebLinksWithoutAnAddressSaySoAndOpenNothing) {
    // The URL opener is replaced before the window opens, so nothing reaches the desktop during
    // the test.
    captureUrls();
    kx::MainWindow &w = open();
    kx::test::trigger(&w, "vodnstrnka1");
    kx::test::trigger(&w, "Downloadprogramu1");
    kx::test::click(&w, "Label10");
    EXPECT_TRUE(opened.isEmpty());
    // Three message boxes, one for each link. The first says the web address is missing and the
    // third says the email address is missing. The second one's text is not checked.
    ASSERT_EQ(MessageBoxes::log().size(), 3);
    EXPECT_EQ(MessageBoxes::log()[0].text, kx::webAddressMissingText(1));
    EXPECT_EQ(MessageBoxes::log()[2].text, kx::emailMissingText(1));
}

TEST_F(MainWindowTests, WebLinksOpenTheEditionsAddressesAsUrls) {
    // Sets the web and email addresses under the keys built by webAddressSetting and emailSetting
    // with the same argument 1 that the missing-address texts take.
    kx::zapisnastaveni(kx::webAddressSetting(1), QStringLiteral("https://www.example.cz/"));
    kx::zapisnastaveni(kx::emailSetting(1), QStringLiteral("info@example.cz"));
    captureUrls();
    kx::MainWindow &w = open();
    kx::test::trigger(&w, "vodnstrnka1");
    kx::test::trigger(&w, "Downloadprogramu1");
    kx::test::click(&w, "Label10");
    ASSERT_EQ(opened.size(), 3);
    // The home-page URL loses its trailing slash. The download URL is built from the same address
    // with download.php and the query shown.
    EXPECT_EQ(opened[0].toString(), "https://www.example.cz");
    EXPECT_EQ(opened[1].toString(), "https://www.example.cz/download.php?verze=395&lng=1");
    EXPECT_EQ(opened[2].toString(), "mailto:info@example.cz");
    // After the download page the program tells how to install.
    ASSERT_EQ(MessageBoxes::log().size(), 1);
    EXPECT_EQ(MessageBoxes::log()[0].text, kx::uiText(380));
}

TEST_F(MainWindowTests, AnAddressCannotAddMailHeaders) {
    // The whole address, including "?bcc=…&subject=…", stays in the path. hasQuery is false, so
    // the text after "?" adds no mail headers to the mailto URL.
    const QUrl u = kx::mailtoUrl(QStringLiteral("a@b.cz?bcc=x@y.cz&subject=hi"));
    EXPECT_EQ(u.scheme(), "mailto");
    EXPECT_FALSE(u.hasQuery());
    EXPECT_EQ(u.path(), "a@b.cz?bcc=x@y.cz&subject=hi");
}

TEST_F(MainWindowTests, MinimisingHidesIntoTheTrayOnlyWhenThereIsOne) {
    // true for (true, true) and false when either argument alone is false.
    EXPECT_TRUE(kx::minimisesToTray(true, true));
    EXPECT_FALSE(kx::minimisesToTray(true, false));
    EXPECT_FALSE(kx::minimisesToTray(false, true));

    // The test platform has no tray: with Mini "1" the window is still there after minimising.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    kx::zapisnastaveni(QStringLiteral("Mini"), QStringLiteral("1"));
    kx::MainWindow &w = open();
    w.show();
    kx::test::trigger(&w, "mini1");
    // Processing events twice also runs anything posted while the first round was being handled.
    QApplication::processEvents();
    QApplication::processEvents();
    // Even with Mini set to "1", the window stays shown and the tray icon stays invisible, because
    // there is no tray to hide into.
    EXPECT_FALSE(w.isHidden());
    EXPECT_FALSE(kx::test::child<QSystemTrayIcon>(&w, "RxTrayIcon1")->isVisible());
    // The tray click brings the window back in any case.
    emit kx::test::child<QSystemTrayIcon>(&w, "RxTrayIcon1")->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(w.isMinimized());
}

TEST_F(MainWindowTests, EscMinimisesOnlyWhenSoSet) {
    kx::MainWindow &w = open();
    w.show();
    // The window itself holds the focus and takes the key.
    ASSERT_EQ(w.focusWidget(), &w);
    // The flag is read when the key arrives, so changing it between the two presses changes what
    // Esc does.
    kx::textsState().minimalizovatpoesc = false;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.focusWidget(), &esc);
    EXPECT_FALSE(w.isMinimized());
    kx::textsState().minimalizovatpoesc = true;
    QKeyEvent esc2(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.focusWidget(), &esc2);
    EXPECT_TRUE(w.isMinimized());
    // The flag lives in shared texts state, so it is set back to false for the tests that follow.
    kx::textsState().minimalizovatpoesc = false;
}

TEST_F(MainWindowTests, MissedEventsAreOfferedForALastRunTwoToSixtyTwoDaysBack) {
    struct Case {
        int daysBack;
        bool offered;
    } cases[] = {{0, false}, {1, false}, {2, true}, {62, true}, {63, false}};
    for (const Case &c : cases) {
        // The last run is given as shortDate text, the same form the setting stores.
        const QString lastrun = kx::shortDate(kToday.addDays(-c.daysBack));
        EXPECT_EQ(kx::offersMissedEvents(lastrun, kToday), c.offered) << c.daysBack;
    }
    // Text that is not a date, and an empty string, never lead to an offer.
    EXPECT_FALSE(kx::offersMissedEvents(QStringLiteral("no date"), kToday));
    EXPECT_FALSE(kx::offersMissedEvents(QString(), kToday));
    // The question quotes the given date text as it is.
    EXPECT_EQ(kx::missedEventsQuestion(QStringLiteral("3.12.2026")),
              "Program Kalvorint byl naposledy spuštěn 3.12.2026. Přejete si nyní zobrazit výročí a úkoly během "
              "období, kdy program nebyl spuštěn?");
}

TEST_F(MainWindowTests, MissedEventsCompareDatesWhateverTheTimeOfDay) {
    // Two days back at five past midnight and at five to midnight alike.
    for (const QTime &t : {QTime(0, 5), QTime(23, 55)}) {
        // Worked example: the last run on 13.12 with today at 15.12 is two days back. The calendar
        // should then cover 14.12, the day after the last run, through today.
        kx::zapisnastaveni(QStringLiteral("lastrun"), QStringLiteral("13.12.2026"));
        // The clock is set to 00:05 and then 23:55 of the same day. The day count must come out as
        // two in both cases.
        kx::Clock::set(kToday, t);
        MessageBoxes::clearLog();
        kx::MainWindow &w = open();
        QDate from, to;
        // Replaces the calendar the offer opens with a lambda that records the range it was asked
        // for.
        w.setMissedEventsCalendar([&](const QDate &f, const QDate &e) {
            from = f;
            to = e;
        });
        // Every message box is answered Yes, so accepting the offer opens the recorded calendar
        // range.
        MessageBoxes::setResponder([](const MessageBoxes::Shown &) { return MessageBoxes::Answer::Yes; });
        // The offer is raised by mouse movement over the panel, so a synthetic move event is
        // enough to trigger it.
        moveMouseOver(kx::test::child<QFrame>(&w, "Panel1"));
        ASSERT_EQ(MessageBoxes::log().size(), 1) << t.toString().toStdString();
        EXPECT_EQ(from, QDate(2026, 12, 14));
        EXPECT_EQ(to, kToday);
        // After the offer the last-run setting holds today's date.
        EXPECT_EQ(kx::nastaveni(QStringLiteral("lastrun")), "15.12.2026");
    }
}

TEST_F(MainWindowTests, TheOfferComesOncePerRunAndNotAfterAnAutostart) {
    // 1.12 is 14 days before today, inside the offer range.
    kx::zapisnastaveni(QStringLiteral("lastrun"), QStringLiteral("1.12.2026"));
    kx::MainWindow &w = open();
    // Start arguments of "s" make this run count as an autostart. Hovering Panel3 then shows no
    // box.
    w.setStartArguments(QStringLiteral("s"), QStringLiteral("s"));
    int calls = 0;
    w.setMissedEventsCalendar([&](const QDate &, const QDate &) { ++calls; });
    moveMouseOver(kx::test::child<QFrame>(&w, "Panel3"));
    EXPECT_TRUE(MessageBoxes::log().isEmpty());
    // The last run is today all the same.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("lastrun")), "15.12.2026");

    kx::zapisnastaveni(QStringLiteral("lastrun"), QStringLiteral("1.12.2026"));
    // With the arguments cleared and an old last-run date written again, hovering still shows
    // nothing, because the offer is considered once per run. The calendar callback is never
    // called.
    w.setStartArguments(QString(), QString());
    moveMouseOver(kx::test::child<QFrame>(&w, "Panel1"));
    EXPECT_TRUE(MessageBoxes::log().isEmpty()); // once per run
    EXPECT_EQ(calls, 0);
}

TEST_F(MainWindowTests, HoveringTheLinksColoursThem) {
    kx::MainWindow &w = open();
    // Label10 is hidden by design, so it is shown first to let it take hover events.
    kx::test::child<QLabel>(&w, "Label10")->show();
    moveMouseOver(kx::test::child<QLabel>(&w, "Label13"));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label13")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // Hovering a link turns it blue and sets the link hovered before back to black, so only one
    // link is coloured at a time.
    moveMouseOver(kx::test::child<QLabel>(&w, "Label10"));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label10")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label13")->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Moving onto Label16 sets Label10 back to black.
    moveMouseOver(kx::test::child<QLabel>(&w, "Label16"));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label10")->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(MainWindowTests, PressingThePanelsLowersThemUntilRelease) {
    kx::MainWindow &w = open();
    const QPointF p(3, 3);
    // A press on Label3 changes Panel1's frame to Sunken. The release sets it back to Raised.
    QMouseEvent press(QEvent::MouseButtonPress, p, kx::test::child<QLabel>(&w, "Label3")->mapToGlobal(p),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(kx::test::child<QLabel>(&w, "Label3"), &press);
    EXPECT_EQ(kx::test::child<QFrame>(&w, "Panel1")->frameShadow(), QFrame::Sunken);
    QMouseEvent release(QEvent::MouseButtonRelease, p, kx::test::child<QLabel>(&w, "Label3")->mapToGlobal(p),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(kx::test::child<QLabel>(&w, "Label3"), &release);
    EXPECT_EQ(kx::test::child<QFrame>(&w, "Panel1")->frameShadow(), QFrame::Raised);
}

namespace {

// What a modal window opened by a click showed, read while it is open; it is then closed.
struct ModalSeen {
    // The objectName of the modal window that was open. It stays empty when none was open, which
    // is how the tests detect that a click opened nothing.
    QString name;
    // The record number a RecordEditor reported; 0 if the modal was not one.
    int record = 0;
    // The task number a TaskEditor reported; 0 if the modal was not one.
    int task = 0;
    // Whether the TaskEditor was open in Edit mode.
    bool taskEdit = false;
};

// Must be called before the click. The click blocks inside the modal window's event loop, and the
// zero-delay timer fires within that loop to read and close the window. seen is captured by
// reference, so it must still exist when the timer fires.
void closeNextModal(ModalSeen &seen) {
    QTimer::singleShot(0, [&seen] {
        QWidget *w = QApplication::activeModalWidget();
        // If no modal window is open when the timer fires, seen keeps its defaults.
        if (!w)
            return;
        seen.name = w->objectName();
        // qobject_cast fills only the fields that belong to the modal window's actual type.
        if (auto *editor = qobject_cast<kx::RecordEditor *>(w))
            seen.record = editor->record();
        if (auto *t = qobject_cast<kx::TaskEditor *>(w)) {
            seen.task = t->task();
            seen.taskEdit = t->mode() == kx::TaskEditor::Edit;
        }
        // Closing the modal ends its event loop, so the click that opened it returns and the test
        // goes on.
        w->close();
    });
}

} // namespace

TEST_F(MainWindowTests, ClickingANameOpensTheRecordOrTaskTheRowShows) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    ModalSeen seen;
    closeNextModal(seen);
    click(kx::test::child<QLabel>(&w, "Label29")); // Josef Dvořák, record 3
    EXPECT_EQ(seen.name, "Form7");
    EXPECT_EQ(seen.record, 3);

    // After one turn the task row shows its second task. A click on its name opens the task window
    // in edit mode for that task.
    w.nearestEvents().posunradky(); // the task row shows its second task, Zubař (task 1)
    ModalSeen task;
    closeNextModal(task);
    click(kx::test::child<QLabel>(&w, "Label37"));
    EXPECT_EQ(task.name, "Form26");
    EXPECT_EQ(task.task, 1);
    EXPECT_TRUE(task.taskEdit);
}

// A click on a row's name where the window shows it (through the window, as the
// pointer gives it) opens what that row shows; over the name the pointer is a hand.
TEST_F(MainWindowTests, AClickOnARowsNameInTheWindowOpensItsRecord) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    w.show();
    QApplication::processEvents();
    QLabel *name = kx::test::child<QLabel>(&w, "Label29"); // Josef Dvořák, record 3
    ASSERT_FALSE(name->text().isEmpty());
    // The centre of the name label, in window coordinates. The move and click go through the
    // window handle, so Qt decides by hit-testing which widget gets them.
    const QPoint at = name->mapTo(&w, name->rect().center());
    QTest::mouseMove(w.windowHandle(), at);
    // childAt must find the name label at that point; nothing else may lie over it.
    QWidget *under = w.childAt(at);
    EXPECT_EQ(under, name);
    ASSERT_TRUE(under);
    // The cursor shape is the label's own, set to a pointing hand for the name.
    EXPECT_EQ(under->cursor().shape(), Qt::PointingHandCursor);
    ModalSeen seen;
    closeNextModal(seen);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(seen.name, "Form7");
    EXPECT_EQ(seen.record, 3);
    // Beside the rows' texts a click opens nothing.
    QLabel *details = kx::test::child<QLabel>(&w, "Label30");
    // A point 40 pixels past the end of the details label, at half its height. A click there must
    // open nothing.
    const QPoint past = details->mapTo(&w, QPoint(details->width() + 40, details->height() / 2));
    ModalSeen none;
    closeNextModal(none);
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, past);
    EXPECT_TRUE(none.name.isEmpty());
}

// While the program is locked the rows show their captions only: the names and
// details are neither drawn nor clicked; unlocked, they are back.
TEST_F(MainWindowTests, WhileLockedTheRowsDrawNoNamesAndTakeNoClicks) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    w.show();
    QApplication::processEvents();
    QLabel *name = kx::test::child<QLabel>(&w, "Label29");
    QLabel *details = kx::test::child<QLabel>(&w, "Label30");
    // Where the name and details labels stand in the window, taken before locking so the same
    // places are checked after the labels hide.
    const QRect namePlace(name->mapTo(&w, QPoint(0, 0)), name->size());
    const QRect detailsPlace(details->mapTo(&w, QPoint(0, 0)), details->size());
    // Counts the distinct pixel colours in a grab of the window over the rectangle. More than one
    // colour means something is drawn there; exactly one means only the background.
    auto colours = [&](const QRect &r) {
        const QImage shot = w.grab(r).toImage();
        QSet<QRgb> seen;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                seen.insert(shot.pixel(x, y));
        return seen.size();
    };
    EXPECT_GT(colours(namePlace), 1);
    EXPECT_GT(colours(detailsPlace), 1);
    // nastavzamceni(true) locks the program. After the events are processed the name label is
    // hidden and both places show only the background.
    w.nastavzamceni(true);
    QApplication::processEvents();
    EXPECT_FALSE(name->isVisible());
    EXPECT_EQ(colours(namePlace), 1); // the ground alone
    EXPECT_EQ(colours(detailsPlace), 1);
    ModalSeen none;
    closeNextModal(none);
    // A click where the name stood opens nothing while the program is locked.
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, namePlace.center());
    EXPECT_TRUE(none.name.isEmpty());
    // Unlocking shows the name again, and its place gets drawn content back.
    w.nastavzamceni(false);
    QApplication::processEvents();
    EXPECT_TRUE(name->isVisible());
    EXPECT_GT(colours(namePlace), 1);
}

// The window shows each label of the rows just as the label paints itself, at
// the start, after a turn and when a look comes round again.
TEST_F(MainWindowTests, TheRowsShowEachLabelAsItPaintsItselfThroughARotation) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    w.show();
    QApplication::processEvents();
    // The window's backing store is read as a QImage. ASSERT stops the test on a platform whose
    // backing store is not an image.
    auto *window = dynamic_cast<QImage *>(w.backingStore()->paintDevice());
    ASSERT_TRUE(window);
    auto expectAsPainted = [&](const char *when) {
        int compared = 0;
        for (const char *n : kRowLabelNames) {
            QLabel *l = kx::test::child<QLabel>(&w, n);
            // Hidden labels and labels with empty text are skipped; they draw nothing of their own
            // to compare.
            if (!l->isVisible() || l->text().isEmpty())
                continue;
            // The label's own rendering is converted to the backing store's format, because QImage
            // equality also compares the format.
            const QImage own = l->grab().toImage().convertToFormat(window->format());
            // Cuts out of the backing store the part where the label stands, in window
            // coordinates, and compares it with the label's own rendering.
            const QImage shown = window->copy(QRect(l->mapTo(&w, QPoint(0, 0)), l->size()));
            EXPECT_EQ(shown, own) << when << " " << n;
            ++compared;
        }
        // At least ten labels must have been compared, so the check cannot pass by skipping almost
        // every label.
        EXPECT_GE(compared, 10) << when;
    };
    expectAsPainted("at start");
    w.nearestEvents().posunradky(); // the task row shows its second task
    QApplication::processEvents();
    expectAsPainted("after a turn");
    w.nearestEvents().posunradky(); // and its first again
    QApplication::processEvents();
    expectAsPainted("come round");
}

// A screen reader walks the window's accessible objects: each row's caption, name
// and details stand there as shown texts with their place inside the window, in
// the order they are read, row after row.
TEST_F(MainWindowTests, AScreenReaderReadsTheNearestEventsWhereTheyStand) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    w.show();
    QApplication::processEvents();
    struct Read {
        QString text;
        QAccessible::State state;
        QRect rect;
    };
    std::vector<Read> read;
    // Walks the accessibility tree depth first, recording each node's name, state and rectangle in
    // reading order: a node before its children.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (!node)
            return;
        read.push_back({node->text(QAccessible::Name), node->state(), node->rect()});
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&w));
    // Accessible rectangles are in screen coordinates, so the window's rectangle is built with
    // mapToGlobal to compare them.
    const QRect window(w.mapToGlobal(QPoint(0, 0)), w.size());
    const QStringList expected{"Nejbližší narozeniny: ",   "Josef Dvořák",  " - 90 let  (ZÍTRA) ",
                               "Nejbližší svátek: ",       "Radana Malá",   " ( !!! DNES !!! ) ",
                               "Nejbližší úkol: (1/2) : ", "Koupit dárky ", "  (DNES) "};
    size_t from = 0;
    // Each expected text is searched only after the node where the previous one was found. This
    // keeps the reading order while allowing other nodes in between. Only the first three rows are
    // checked.
    for (const QString &text : expected) {
        const auto it =
            std::find_if(read.begin() + qsizetype(from), read.end(), [&](const Read &r) { return r.text == text; });
        ASSERT_NE(it, read.end()) << "not read after the text before it: " << text.toStdString();
        EXPECT_FALSE(it->state.invisible) << text.toStdString();
        EXPECT_FALSE(it->state.offscreen) << text.toStdString();
        EXPECT_FALSE(it->rect.isEmpty()) << text.toStdString();
        EXPECT_TRUE(window.contains(it->rect)) << text.toStdString();
        from = size_t(it - read.begin()) + 1;
    }
}

TEST_F(MainWindowTests, TheTimerMovesTheRowsOnEveryThirdTick) {
    writeData("[pocet]\npocet=3\n"
              "[1]\njm=Anna\npr=Malá\ndn=20\nmn=12\nrn=1990\nnn=1\nun=7\n"
              "[2]\njm=Bedřich\npr=Novák\ndn=20\nmn=12\nrn=1980\nnn=1\nun=7\n"
              "[3]\njm=Cecílie\npr=Dvořáková\ndn=20\nmn=12\nrn=1970\nnn=1\nun=7\n");
    kx::MainWindow &w = open();
    // The clock starts at 9:00:10 and moves one second per tick. Timer1Timer is called directly,
    // with no real timer running.
    QDateTime t(kToday, QTime(9, 0, 10));
    QStringList seen;
    for (int tick = 1; tick <= 15; ++tick) {
        kx::Clock::set(t);
        w.secondTick().Timer1Timer();
        t = t.addSecs(1);
        // The samples are taken on ticks 6, 9, 12 and 15. They run 2/3, 3/3, 1/3, 2/3, so the row
        // moves once every third tick.
        if (tick >= 4 && tick % 3 == 0)
            seen << kx::test::child<QLabel>(&w, "Label2")->text() + kx::test::child<QLabel>(&w, "Label29")->text();
        // Ticks 4 and 5 still show the first entry.
        if (tick == 4 || tick == 5)
            EXPECT_EQ(kx::test::child<QLabel>(&w, "Label2")->text(), "Nejbližší narozeniny: (1/3) : ") << tick;
    }
    EXPECT_EQ(
        seen,
        (QStringList{"Nejbližší narozeniny: (2/3) : Bedřich Novák", "Nejbližší narozeniny: (3/3) : Cecílie Dvořáková",
                     "Nejbližší narozeniny: (1/3) : Anna Malá", "Nejbližší narozeniny: (2/3) : Bedřich Novák"}));
}

TEST_F(MainWindowTests, RowLabelsAreSizedToTheirTextsThroughRotationsAndAFontChange) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    w.show();
    QApplication::processEvents();
    // The five rows' caption, name and details labels, in the order they stand in each row.
    const char *rows[][3] = {{"Label2", "Label29", "Label30"},
                             {"Label1", "Label31", "Label32"},
                             {"Label18", "Label33", "Label34"},
                             {"Label20", "Label35", "Label36"},
                             {"Label19", "Label37", "Label38"}};
    auto expectSizedAndInLine = [&](const char *when) {
        for (const auto &names : rows) {
            // Each row is checked from its caption's x. Every next label must start where the one
            // before ends.
            int x = kx::test::child<QLabel>(&w, names[0])->x();
            for (const char *name : names) {
                QLabel *l = kx::test::child<QLabel>(&w, name);
                const QSize shown = l->size();
                // adjustSize resizes the label itself to its text. Whatever the earlier size was,
                // the label keeps the measured size after this check.
                l->adjustSize(); // what a label of this text measures
                EXPECT_EQ(shown, l->size()) << when << " " << name;
                EXPECT_EQ(l->x(), x) << when << " " << name;
                x += l->width();
            }
        }
    };
    expectSizedAndInLine("at start");
    // The task row goes to its second entry and back: the sizes measured before serve again.
    for (int i = 0; i < 3; ++i) {
        w.nearestEvents().posunradky();
        expectSizedAndInLine("after a rotation");
    }
    for (const auto &names : rows)
        for (const char *name : names) {
            QLabel *l = kx::test::child<QLabel>(&w, name);
            QFont f = l->font();
            // Each row label gets a font 4 points larger, so its text needs more room.
            f.setPointSize(f.pointSize() + 4);
            l->setFont(f);
        }
    // showAgain redraws the rows. Their sizes must then match the larger font, and must still
    // match after a further turn.
    w.nearestEvents().showAgain();
    expectSizedAndInLine("in a larger face");
    w.nearestEvents().posunradky();
    expectSizedAndInLine("in a larger face, rotated");
}

// The sun and moon window, the almanac month window and their openers and lines
// in the main window, driven as a user drives them.
#include "app/ui/main_window.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/light_palette.h"
#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/state.h"
#include "support/children.h"
#include "support/commands.h"
#include "support/testenv.h"
#include "support/when_modal.h"
#include "texts/edition.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "texts/window_texts.h"
#include "tools/state.h"
#include "tools/ui/almanac_window.h"
#include "tools/ui/sun_moon_window.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

using kx::test::whenModal;

using kx::MessageBoxes;

namespace {

// Each test pins the clock, resets the shared tools state and swaps the URL opener for one that
// only records what it is given. Expected times, distances and links therefore stay fixed, and no
// browser is started.
class SunMoonWindows : public kx::test::Fixture {
protected:
    void SetUp() override {
        // The pinned moment fixes every expected rise, set and distance below. Tests that need
        // another day set the clock again before calling start(), because start() reads the data
        // for the current day.
        kx::Clock::set(QDate(2026, 12, 21), QTime(9, 0));
        kx::resetToolsState();
        // The recorder returns true, so callers treat each link as opened. They go on as after a
        // real open, and `opened` lists the links in call order.
        kx::setUrlOpener([this](const QUrl &u) {
            opened << u;
            return true;
        });
    }
    void TearDown() override {
        // The window is destroyed first and the global pointer cleared afterwards. Until it is
        // cleared, Form1 would point into a deleted window that the next test could reach.
        window.reset();
        kx::Form1 = nullptr;
    }
    // The start as far as the place goes: the language, then the stored place or its defaults.
    void start(const QString &lang = QString()) {
        // An empty lang leaves any stored language as it is. A value is stored before zjistijazyk
        // reads the settings, so the order of these two steps matters.
        if (!lang.isEmpty())
            kx::zapisnastaveni(QStringLiteral("Lang"), lang);
        kx::zjistijazyk();
        kx::zapisvychozinastaveni();
        // A data file holding only pocet=0 gives otevridata an empty record set. The file has to
        // exist before otevridata reads it.
        home.writeProgramFile(QStringLiteral("data.ini"), QStringLiteral("[pocet]\r\npocet=0\r\n"));
        kx::otevridata();
        // The key depends on the language number, so this has to run after zjistijazyk. Link tests
        // need a base address under that key or nothing opens.
        kx::zapisnastaveni(kx::webAddressSetting(kx::textsState().cislojazyka),
                           QStringLiteral("https://www.example.cz"));
    }
    kx::MainWindow &mainWindow() {
        // Assigning a new window destroys any earlier one first. Form1 is set before zmenjazyk, so
        // code that reaches the window through the global finds this one.
        window = std::make_unique<kx::MainWindow>();
        kx::Form1 = window.get();
        window->zmenjazyk();
        return *window;
    }
    static void clickRow(QListWidget *list, const QString &text) {
        // The match must be exact and unique. A failed ASSERT in this void helper only returns
        // from the helper, and the test then goes on.
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        const QRect r = list->visualItemRect(found.first());
        // The click lands at the row's centre in viewport coordinates. It goes through the list's
        // own mouse handling, as a user's click would, rather than through setCurrentRow.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    QStringList times(const kx::SunMoonWindow &f) const {
        // The order is sun rise, sun middle time, sun set, then the same three for the moon, as
        // the expected lists show. For example, 7:58 and 16:02 give a middle time of 12:00.
        return {f.Label1->text(), f.Label14->text(), f.Label2->text(),
                f.Label3->text(), f.Label15->text(), f.Label4->text()};
    }

    std::unique_ptr<kx::MainWindow> window;
    QList<QUrl> opened;
};

} // namespace

// Label52 carries the sun's line and Label53 the moon's, both computed for the stored place and
// the given moment.
TEST_F(SunMoonWindows, MainWindowLinesOfTheDay) {
    start();
    kx::MainWindow &w = mainWindow();
    w.nastav_slunce_mesic(0, kx::Clock::now());
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label52")->text(), QStringLiteral("Slunce: východ 7:58, západ 16:02"));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label53")->text(), QStringLiteral("Měsíc: východ 13:16, západ 4:58"));
    // A day without a moonset: that value alone is missing.
    w.nastav_slunce_mesic(0, QDateTime(QDate(2026, 1, 25), QTime(23, 59)));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label52")->text(), QStringLiteral("Slunce: východ 7:45, západ 16:44"));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label53")->text(), QStringLiteral("Měsíc: východ 10:06, západ ---"));
    // The day change renews them.
    w.secondTick().pulnocniobnova(QDateTime(QDate(2026, 12, 21), QTime(0, 0, 1)));
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label52")->text(), QStringLiteral("Slunce: východ 7:58, západ 16:02"));
}

TEST_F(SunMoonWindows, TheWindowForAnyDateAndTheDistance) {
    start();
    kx::MainWindow &w = mainWindow();
    // The window opens on the clock's day and the stored place, so the times match the main
    // window's lines of the first test.
    kx::SunMoonWindow f(&w);
    f.show();
    EXPECT_EQ(f.objectName(), QStringLiteral("frmsluncemesic"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Východ a západ Slunce a Měsíce"));
    EXPECT_EQ(f.ComboBox7->currentText(), QStringLiteral("Praha"));
    EXPECT_EQ(times(f), (QStringList{"7:58", "12:00", "16:02", "13:16", "21:42", "4:58"}));
    // The pattern pins the format to six digits, " km" and a trailing space. The 50 km tolerance
    // below accepts small numeric differences in the computed distance.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{6} km $")).match(f.Label16->text()).hasMatch());
    EXPECT_NEAR(f.Label16->text().left(6).toInt(), 367250, 50);
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Východ a západ Slunce a Měsíce (21.12.2026):"));

    // Selecting a date recomputes everything at once. The heading shows the date as day.month.year
    // without zero padding, and the distance changes with it.
    f.MonthCalendar1->setSelectedDate(QDate(2026, 6, 21));
    EXPECT_EQ(f.Label5->text(), QStringLiteral("Východ a západ Slunce a Měsíce (21.6.2026):"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{6} km $")).match(f.Label16->text()).hasMatch());
    EXPECT_NEAR(f.Label16->text().left(6).toInt(), 382604, 50);
    f.MonthCalendar1->setSelectedDate(QDate(2026, 1, 25));
    // This is the same day without a moonset as in the first test, and the window agrees with the
    // main window's line.
    EXPECT_EQ(times(f), (QStringList{"7:45", "12:14", "16:44", "10:06", "17:24", "---"}));

    // Choosing a town sets its coordinates; touching one selects the typed entry.
    f.ComboBox7->setCurrentIndex(f.ComboBox7->findText(QStringLiteral("Brno")));
    // setCurrentIndex alone does not emit activated, because Qt emits that signal only for user
    // choices. The test emits it to run the window's handling of a chosen town.
    emit f.ComboBox7->activated(f.ComboBox7->currentIndex());
    // The chosen entry's index is stored in the shared texts state, and the town's values fill the
    // spin boxes and the radio buttons.
    EXPECT_EQ(kx::textsState().vybranemisto, 4);
    EXPECT_EQ(f.SpinEdit2->value(), 49);
    EXPECT_TRUE(f.RadioButton7->isChecked());
    // Any hand change to a coordinate moves the combo to entry 0, the typed place, and sets the
    // stored index to 0.
    f.SpinEdit3->setValue(f.SpinEdit3->value() + 1);
    EXPECT_EQ(f.ComboBox7->currentIndex(), 0);
    EXPECT_EQ(kx::textsState().vybranemisto, 0);
}

TEST_F(SunMoonWindows, PolishFirstStartOffersThePolishTowns) {
    start(QStringLiteral("5"));
    // The first start writes the defaults for this language, pol_m among them. That value is
    // checked before any window exists.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("pol_m")), QStringLiteral("319"));
    kx::MainWindow &w = mainWindow();
    kx::SunMoonWindow f(&w);
    // The date is set before show, so the first computation on show already uses it.
    f.MonthCalendar1->setSelectedDate(QDate(2026, 6, 21));
    f.show();
    // There are 225 entries: the typed-place entry at index 0 and 224 towns. The checked ends pin
    // both the count and the sort order.
    ASSERT_EQ(f.ComboBox7->count(), 225);
    EXPECT_EQ(f.ComboBox7->itemText(0), QStringLiteral("--- własne ---"));
    EXPECT_EQ(f.ComboBox7->itemText(1), QStringLiteral("Aleksandrów Łódzki"));
    EXPECT_EQ(f.ComboBox7->itemText(224), QStringLiteral("Żywiec"));
    EXPECT_EQ(f.ComboBox7->currentText(), QStringLiteral("Warszawa"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("4:14"));
    EXPECT_EQ(f.Label14->text(), QStringLiteral("12:37"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("21:01"));
}

namespace {

// The contrast of the most distant pixel drawn in a cell to the colour that
// fills most of it: the text's own ink against its face.
double inkContrast(const QImage &shot, const QRect &cell) {
    // Every pixel colour in the rectangle is counted, with both edges included.
    QHash<QRgb, int> counts;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            ++counts[shot.pixel(x, y)];
    // The most frequent colour is taken as the ground. On a tie, the first colour in hash order
    // wins.
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), ground = it.key();
    // The search starts at 1, the ratio of a colour with itself, so a one-colour cell returns 1.
    // Taking the maximum picks the text's darkest or most distinct pixel, not its faint
    // antialiased edges.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, kx::contrastRatio(QColor(it.key()), QColor(ground)));
    return best;
}

} // namespace

TEST_F(SunMoonWindows, TheCalendarsWeekendDaysAndWeekdayHeadsReadAtFourAndAHalfToOne) {
    start();
    kx::MainWindow &w = mainWindow();
    kx::SunMoonWindow f(&w);
    f.show();
    // The window must be exposed, or grab would capture pixels that were never drawn.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The first QTableView child is the calendar's grid. Its model holds the weekday heads in row
    // 0 and the days in the rows below.
    auto *view = f.MonthCalendar1->findChild<QTableView *>();
    ASSERT_NE(view, nullptr);
    // The grab is taken once, and every cell rectangle is looked up in it. visualRect gives
    // viewport coordinates, which match the grabbed image.
    const QImage shot = view->viewport()->grab().toImage();
    const QAbstractItemModel *m = view->model();
    // The weekday heads, Monday first: the last two are the weekend's.
    std::vector<int> columns;
    // Columns whose row-0 text is empty are left out, so exactly the seven weekday columns remain.
    for (int col = 0; col < m->columnCount(); ++col)
        if (!m->index(0, col).data().toString().isEmpty())
            columns.push_back(col);
    ASSERT_EQ(columns.size(), 7u);
    int weekendDays = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const int col = columns[i];
        const std::string head = m->index(0, col).data().toString().toStdString();
        // Trimming one pixel on each side keeps grid lines and neighbouring cells out of the
        // count. Every head has to reach 4.5:1.
        EXPECT_GE(inkContrast(shot, view->visualRect(m->index(0, col)).adjusted(1, 1, -1, -1)), 4.5) << head;
        // With Monday first, only the last two columns, the weekend's, also have their days
        // checked.
        if (i < 5)
            continue;
        for (int row = 1; row < m->rowCount(); ++row) {
            const int day = m->index(row, col).data().toInt();
            // A day above 20 in the first week row, such as 29, belongs to the previous month. A
            // day under 15 from the fifth row on belongs to the next month. Both are drawn
            // differently and are skipped.
            if ((row == 1 && day > 20) || (row >= 5 && day < 15))
                continue; // the neighbouring months' days, drawn as such
            EXPECT_GE(inkContrast(shot, view->visualRect(m->index(row, col)).adjusted(1, 1, -1, -1)), 4.5)
                << head << " " << day;
            ++weekendDays;
        }
    }
    // Any month has at least 28 days, so at least four Saturdays and four Sundays. Fewer than 8
    // checked cells would mean the skipping rule dropped days of the month itself.
    EXPECT_GE(weekendDays, 8);
}

TEST_F(SunMoonWindows, TypedPolarCoordinatesComputeNothingAndAreKept) {
    // A different pinned day is set before start(), so the whole test runs on it.
    kx::Clock::set(QDate(2026, 6, 21), QTime(9, 0));
    start();
    kx::MainWindow &w = mainWindow();
    w.nastav_slunce_mesic(0, kx::Clock::now());
    // Both lines are filled here, so their later emptiness can only come from the coordinates the
    // window stores.
    ASSERT_FALSE(kx::test::child<QLabel>(&w, "Label52")->text().isEmpty());
    {
        kx::SunMoonWindow f(&w);
        f.show();
        // The distance text is taken before the typed coordinates, so the test can show it stays
        // unchanged.
        const QString distance = f.Label16->text();
        f.SpinEdit2->setValue(78);
        f.SpinEdit3->setValue(0);
        f.SpinEdit4->setValue(15);
        f.SpinEdit5->setValue(0);
        // The radio choices set the signs. The stored values below show 15 becoming -15.
        f.RadioButton5->setChecked(true);
        f.RadioButton7->setChecked(true);
        EXPECT_EQ(f.ComboBox7->currentIndex(), 0);
        EXPECT_EQ(times(f), (QStringList{"---", "---", "---", "---", "---", "---"}));
        EXPECT_EQ(f.Label16->text(), distance); // the distance keeps its text
        // Button1 stores the typed place and closes. The window is destroyed at the end of this
        // block, before the main window's lines are checked.
        f.Button1->click();
    }
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label52")->text().isEmpty());
    EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label53")->text().isEmpty());
    // pol_m 0 records that no listed town is chosen, and the typed values are stored as they
    // stand.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("pol_m")), QStringLiteral("0"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("pol_s_s")), QStringLiteral("78"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("pol_d_s")), QStringLiteral("-15"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("pol_d_m")), QStringLiteral("0"));
}

TEST_F(SunMoonWindows, MenuToolbarAndLinesOpenTheWindow) {
    start();
    kx::MainWindow &w = mainWindow();
    // The two lines are filled first, so the labels carry text when they are clicked.
    w.nastav_slunce_mesic(0, kx::Clock::now());
    w.show();
    // The window has to be active, so that the clicks and the action reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    int opens = 0;
    // Each opener blocks in the modal window until closeIt clicks Button1. A handler is therefore
    // armed before every opener, and the count shows that each one opened the window.
    auto closeIt = [&](kx::SunMoonWindow &f) {
        ++opens;
        f.Button1->click();
    };
    whenModal<kx::SunMoonWindow>(closeIt);
    kx::test::child<QAction>(&w, "sluncemesic1")->trigger();
    whenModal<kx::SunMoonWindow>(closeIt);
    kx::test::child<QToolButton>(&w, "ToolButton42")->click();
    whenModal<kx::SunMoonWindow>(closeIt);
    QTest::mouseClick(kx::test::child<QLabel>(&w, "Label52"), Qt::LeftButton);
    whenModal<kx::SunMoonWindow>(closeIt);
    QTest::mouseClick(kx::test::child<QLabel>(&w, "Label53"), Qt::LeftButton);
    EXPECT_EQ(opens, 4);
}

TEST_F(SunMoonWindows, MoonPhaseLineOfTheHeader) {
    kx::Clock::set(QDate(2026, 12, 15), QTime(9, 0));
    start();
    kx::MainWindow &w = mainWindow();
    // The header is written only after aktualizuj. Label40 must be shown and must give the phase
    // with the days left until full moon.
    w.aktualizuj();
    w.todayHeader().napisuvodnisvatky();
    EXPECT_FALSE(kx::test::child<QLabel>(&w, "Label40")->isHidden());
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label40")->text(), QStringLiteral("Fáze Měsíce: Dorůstá (úplněk za 9 dnů)"));
}

TEST_F(SunMoonWindows, AlmanacMonthWindowAndItsLinks) {
    kx::Clock::set(QDate(2026, 3, 14), QTime(9, 0));
    start();
    // The day's section has entries 1, 2 and 4 only. The month window lists A and B and stops at
    // the missing 3, so D never appears.
    home.writeProgramFile(QStringLiteral("klndrm.ini"),
                          QStringLiteral("[0314]\r\n1=A\r\n2=B\r\n4=D\r\n[0501]\r\n1=Dnes je 1. máj\r\n"));
    kx::MainWindow &w = mainWindow();
    kx::AlmanacWindow f(&w);
    // The mode is set before show, so the first listing uses it.
    f.nastavokno(1);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kalendárium"));
    EXPECT_EQ(kx::toolsState().zobrazenymesic, 3);
    QStringList lines;
    for (int i = 0; i < f.ListBox1->count(); ++i)
        lines << f.ListBox1->item(i)->text();
    // The day header comes first, and each entry follows it indented by three spaces.
    EXPECT_EQ(lines, (QStringList{"14. 3.", "   A", "   B"}));

    // Two months on with ">>", then May by its link.
    f.Button2->click();
    EXPECT_EQ(kx::toolsState().zobrazenymesic, 4);
    // Labels is indexed by month number. Clicking one shows that month in bold and returns the
    // other labels to normal weight.
    QTest::mouseClick(f.Labels[5], Qt::LeftButton);
    EXPECT_EQ(kx::toolsState().zobrazenymesic, 5);
    EXPECT_TRUE(f.Labels[5]->font().bold());
    EXPECT_FALSE(f.Labels[4]->font().bold());
    clickRow(f.ListBox1, QStringLiteral("1. 5."));
    // A click on a day header opens nothing and clears the selection.
    EXPECT_TRUE(opened.isEmpty()); // a day header opens nothing
    EXPECT_EQ(f.ListBox1->currentRow(), -1);
    clickRow(f.ListBox1, QStringLiteral("   Dnes je 1. máj"));
    ASSERT_EQ(opened.size(), 1);
    // The link carries the line with its three leading spaces. Spaces become '+', and the accented
    // letter is a single percent-encoded byte. The month window adds no language parameter.
    EXPECT_EQ(opened.first().toEncoded(), QByteArray("https://www.example.cz/kalendarium.php?o=+++Dnes+je+1.+m%E1j"));
    // "<<" from January is December; "o" is today's month again.
    QTest::mouseClick(f.Labels[1], Qt::LeftButton);
    f.Button1->click();
    EXPECT_EQ(kx::toolsState().zobrazenymesic, 12);
    f.Button3->click();
    EXPECT_EQ(kx::toolsState().zobrazenymesic, 3);
}

TEST_F(SunMoonWindows, MainAlmanacListOpensTheLineWithTheLanguage) {
    kx::Clock::set(QDate(2026, 5, 1), QTime(9, 0));
    start();
    home.writeProgramFile(QStringLiteral("klndrm.ini"), QStringLiteral("[0501]\r\n1=Dnes je 1. máj\r\n"));
    kx::MainWindow &w = mainWindow();
    w.aktualizuj();
    w.todayHeader().napisuvodnisvatky();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The header list's line opens with the language number appended as lng. The selection is
    // cleared afterwards, so the same line can be clicked again.
    clickRow(kx::test::child<QListWidget>(&w, "ListBox1"), QStringLiteral("Dnes je 1. máj"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toEncoded(),
              QByteArray("https://www.example.cz/kalendarium.php?o=Dnes+je+1.+m%E1j&lng=1"));
    EXPECT_EQ(kx::test::child<QListWidget>(&w, "ListBox1")->currentRow(), -1);

    // Without the edition's address the user is told, and nothing opens.
    kx::zapisnastaveni(kx::webAddressSetting(1), QString());
    clickRow(kx::test::child<QListWidget>(&w, "ListBox1"), QStringLiteral("Dnes je 1. máj"));
    EXPECT_EQ(opened.size(), 1);
    ASSERT_FALSE(MessageBoxes::log().isEmpty());
    EXPECT_EQ(MessageBoxes::log().last().text, kx::webAddressMissingText(1));
}

TEST_F(SunMoonWindows, TheAlmanacOpenersChooseTheirMode) {
    start();
    kx::MainWindow &w = mainWindow();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QList<int> modes;
    // Each armed handler records the mode the opener set in the shared state and then closes the
    // window with Button4.
    auto record = [&](kx::AlmanacWindow &f) {
        modes << kx::toolsState().rezimkalendaria;
        f.Button4->click();
    };
    for (QAction *a : {kx::test::child<QAction>(&w, "kalendarium1"), kx::test::child<QAction>(&w, "pranostiky1"),
                       kx::test::child<QAction>(&w, "stalose1")}) {
        whenModal<kx::AlmanacWindow>(record);
        a->trigger();
    }
    whenModal<kx::AlmanacWindow>(record);
    kx::test::click(&w, "Label44");
    whenModal<kx::AlmanacWindow>(record);
    kx::test::click(&w, "Label45");
    whenModal<kx::AlmanacWindow>(record);
    // GroupBox2 consumes the last armed handler. Label39 opens nothing in this interface, which
    // gives six modes: 1, 2, 3, 2, 2, 1.
    kx::test::click(&w, "GroupBox2");
    kx::test::click(&w, "Label39"); // nothing outside the Polish interface
    EXPECT_EQ(modes, (QList<int>{1, 2, 3, 2, 2, 1}));
    // After the language number is switched to 3, Label45 and Label39 both open mode 3.
    kx::textsState().cislojazyka = 3;
    whenModal<kx::AlmanacWindow>(record);
    kx::test::click(&w, "Label45");
    whenModal<kx::AlmanacWindow>(record);
    kx::test::click(&w, "Label39");
    EXPECT_EQ(modes.mid(6), (QList<int>{3, 3}));
}

// The collections installed with the program, as a user meets them on 15 December.
TEST_F(SunMoonWindows, TheInstalledCollectionsFillTheHeaderAndTheMonthWindow) {
    kx::Clock::set(QDate(2026, 12, 15), QTime(9, 0));
    auto lines = [](const QListWidget *list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    };
    // The month window in a mode: the day header of 15 December and what follows it.
    auto monthWindow = [&](kx::MainWindow &w, int mode) {
        // Each call builds its own window, and the window is destroyed when the lambda returns.
        // Every call therefore starts from a fresh window on the clock's month.
        kx::AlmanacWindow f(&w);
        f.nastavokno(mode);
        f.show();
        EXPECT_EQ(kx::toolsState().zobrazenymesic, 12);
        return lines(f.ListBox1);
    };
    auto dayOf = [](const QStringList &month, const QString &header) {
        QStringList day;
        // If the header is missing, indexOf gives -1, i starts at 0 and the i > 0 test ends the
        // loop with an empty list. With the header at index 4, lines from index 5 on are collected
        // while they start with three spaces, and those spaces are removed.
        for (qsizetype i = month.indexOf(header) + 1; i > 0 && i < month.size() && month[i].startsWith("   "); ++i)
            day << month[i].mid(3);
        return day;
    };
    // A case without a month saying has the header show on-this-day lines instead, and its check
    // of the first saying is skipped.
    const struct {
        const char *lang;
        QString almanac;       // the almanac line of the day
        QStringList onThisDay; // on-this-day lines of the day, in file order
        QString monthSaying;
    } cases[] = {
        {"1",
         QStringLiteral("1890 – při zatýkání byl zastřelen náčelník Siouxů Sedící Býk"),
         {QStringLiteral("1791 – v USA vstoupila v platnost Listina práv"),
          QStringLiteral("1976 – tanker Argo Merchant najel na mělčinu u Nantucketu a způsobil ropnou skvrnu")},
         QStringLiteral("Zelené Vánoce – bílé Velikonoce.")},
        {"2",
         QStringLiteral("1890 – při zatýkání byl zastřelen náčelník Siouxů Sedící Býk"),
         {QStringLiteral("1791 – v USA vstoupila v platnost Listina práv"),
          QStringLiteral("1976 – tanker Argo Merchant najel na mělčinu u Nantucketu a způsobil ropnou skvrnu")},
         QStringLiteral("Zelené Vianoce – biela Veľká noc.")},
        {"5",
         QStringLiteral("1890 – podczas aresztowania zastrzelono wodza Siuksów Siedzącego Byka"),
         {QStringLiteral("1791 – w USA weszła w życie Karta Praw"),
          QStringLiteral(
              "1976 – tankowiec Argo Merchant wszedł na mieliznę u wybrzeży Nantucket i spowodował wyciek ropy")},
         QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lang);
        start(QString::fromLatin1(c.lang));
        kx::MainWindow &w = mainWindow();
        w.aktualizuj();
        w.todayHeader().napisuvodnisvatky();

        // The header: the almanac box with the day's line, the sayings lines shown.
        EXPECT_FALSE(kx::test::child<QGroupBox>(&w, "GroupBox2")->isHidden());
        EXPECT_EQ(lines(kx::test::child<QListWidget>(&w, "ListBox1")), QStringList{c.almanac});
        // Wider than the box: the whole line is in its tooltip.
        ASSERT_EQ(kx::test::child<QListWidget>(&w, "ListBox1")->count(), 1);
        // This check holds only when the line is wider than the viewport, which is when the
        // tooltip matters.
        EXPECT_GT(kx::test::child<QListWidget>(&w, "ListBox1")->fontMetrics().horizontalAdvance(c.almanac),
                  kx::test::child<QListWidget>(&w, "ListBox1")->viewport()->width());
        EXPECT_EQ(kx::test::child<QListWidget>(&w, "ListBox1")->item(0)->toolTip(), c.almanac);
        EXPECT_FALSE(kx::test::child<QLabel>(&w, "Label44")->isHidden());
        EXPECT_FALSE(kx::test::child<QLabel>(&w, "Label45")->isHidden());
        // In this interface Label45 shows the first of the day's two on-this-day lines, with the
        // counter "(1/2)".
        if (kx::textsState().cislojazyka == 3) {
            // The Polish header shows the day's on-this-day lines in turn.
            ASSERT_EQ(w.todayHeader().onThisDay().size(), 2);
            EXPECT_TRUE(
                kx::test::child<QLabel>(&w, "Label45")->text().endsWith(QStringLiteral("(1/2): ") + c.onThisDay[0]))
                << kx::test::child<QLabel>(&w, "Label45")->text().toStdString();
        } else {
            EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label45")->text().endsWith(QStringLiteral(": ") + c.monthSaying))
                << kx::test::child<QLabel>(&w, "Label45")->text().toStdString();
        }

        // The month window: almanac and on-this-day lines under "15. 12.", the sayings of December.
        EXPECT_EQ(dayOf(monthWindow(w, 1), kx::dayMonthNumeric(15, 12)), QStringList{c.almanac});
        EXPECT_EQ(dayOf(monthWindow(w, 3), kx::dayMonthNumeric(15, 12)), c.onThisDay);
        const QStringList sayings = monthWindow(w, 2);
        ASSERT_FALSE(sayings.isEmpty());
        if (!c.monthSaying.isEmpty())
            EXPECT_EQ(sayings.first(), c.monthSaying);
        // This is the section of another day of the month, the one checked below for its saying,
        // which has its own lines under its header.
        EXPECT_FALSE(dayOf(sayings, kx::dayMonthNumeric(13, 12)).isEmpty());
        window.reset();
        kx::Form1 = nullptr;
        // The opened data file is dropped with the window, so the next case's start() opens it
        // again under the new language.
        kx::recordsState().dataini.reset();
    }

    // St Lucy's day: the day's saying in the header, in Czech and in Polish.
    kx::Clock::set(QDate(2026, 12, 13), QTime(9, 0));
    for (const auto &[lang, saying] : {std::pair{"1", QStringLiteral("Lucie noci upije a dne nepřidá.")},
                                       std::pair{"5", QStringLiteral("Święta Łucja dnia przyczynia.")}}) {
        start(QString::fromLatin1(lang));
        kx::MainWindow &w = mainWindow();
        w.aktualizuj();
        w.todayHeader().napisuvodnisvatky();
        // Label44 ends with the day's own saying after ": ".
        EXPECT_TRUE(kx::test::child<QLabel>(&w, "Label44")->text().endsWith(QStringLiteral(": ") + saying))
            << kx::test::child<QLabel>(&w, "Label44")->text().toStdString();
        window.reset();
        kx::Form1 = nullptr;
        kx::recordsState().dataini.reset();
    }
}

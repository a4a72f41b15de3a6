// The main timer: tasks popping up at their minute, the day change, the clock
// labels, and what an ordinary tick leaves alone.
#include "app/ui/main_window.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/sound.h"
#include "records/datafile.h"
#include "records/namedays.h"
#include "records/state.h"
#include "records/ui/task_editor.h"
#include "reminders/engine.h"
#include "reminders/state.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include <memory>

using namespace kx;

namespace {

// The fixed day every test runs on; the day-change test expects its next day to show " 16. " in
// the header.
const QDate kToday(2026, 12, 15);

// Builds a local date-time from the given day and clock fields, so a test can write a tick as
// at(kToday, 10, 30, 0).
QDateTime at(const QDate &d, int h, int m, int s) { return QDateTime(d, QTime(h, m, s)); }

// Closes every task editor that opens, noting what it looked like.
class PopupWatcher : public QObject {
public:
    // A snapshot of one editor, taken before the watcher closes it, because the editor is gone by
    // the time the test asserts.
    struct Seen {
        int task;
        bool alarm;
        bool onTop;
        QString text;
    };
    QList<Seen> seen;
    // The most editors seen visible in a single poll, across the whole run; a value of 1 shows
    // that no second editor opened while one was still showing.
    int openAtOnce = 0;
    std::function<void()> whileOpen; // runs inside the first pop-up before it is closed

    // Polls every 5 ms. The poll fires from whatever event loop is running, so it can reach an
    // editor shown while a tick is still in progress and close it, letting the tick return.
    PopupWatcher() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &PopupWatcher::check);
        timer_.start();
    }

private:
    // Counts the visible editors before closing any, so openAtOnce reflects the state before this
    // poll changed it.
    void check() {
        int open = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TaskEditor *>(w) && w->isVisible())
                ++open;
        openAtOnce = qMax(openAtOnce, open);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *editor = qobject_cast<TaskEditor *>(w);
            // The "seen" property marks an editor once. A later poll that finds it still visible
            // does not record it twice.
            if (!editor || !editor->isVisible() || editor->property("seen").toBool())
                continue;
            editor->setProperty("seen", true);
            seen.append({editor->task(), editor->alarmMode(), bool(editor->windowFlags() & Qt::WindowStaysOnTopHint),
                         editor->Memo1->toPlainText()});
            // The hook runs only for the first editor recorded; later editors are just recorded
            // and closed.
            if (whileOpen && seen.size() == 1)
                whileOpen();
            // Rejecting closes the editor without saving; the tests then expect
            // TaskEditor::anyOpen() to be false.
            editor->reject();
        }
    }
    QTimer timer_;
};

class MainTimer : public test::Fixture {
protected:
    // The clock starts at 9:00 so that the tick run by start() falls outside any task's minute.
    // The sound log is cleared so each test counts only its own sounds.
    void SetUp() override {
        zjistijazyk();
        zjistisvatky();
        Clock::set(at(kToday, 9, 0, 0));
        clearSoundLog();
    }
    // The watcher goes first, so its polling stops before the window and its editors are
    // destroyed. Form1 is nulled because it points into the window being freed. The event table is
    // global state and is emptied for the next test.
    void TearDown() override {
        watcher.reset();
        window.reset();
        Form1 = nullptr;
        zastavzvuk();
        remindersState().tabulkaoslav.clear();
        remindersState().pocetoslav = 0;
    }
    // The data file, the main window and the event table as the engine builds it.
    MainWindow &start(const QString &ini) {
        // The file must exist before otevridata() reads it.
        home.writeProgramFile("data.ini", ini);
        otevridata();
        window = std::make_unique<MainWindow>();
        Form1 = window.get();
        // This counts as tick one; the clock tests expect pocet() to be 1 right after start.
        window->secondTick().prvnitik();
        buildTable();
        watcher = std::make_unique<PopupWatcher>();
        return *window;
    }
    // Fills the table in Silent mode for the clock's current day, and keeps pocetoslav equal to
    // the row count.
    static void buildTable() {
        EngineInput in;
        in.doc = recordsState().dataini.get();
        in.today = Clock::today();
        in.mode = EngineMode::Silent;
        remindersState().tabulkaoslav = runEngine(in).rows;
        remindersState().pocetoslav = int(remindersState().tabulkaoslav.size());
    }
    // Moves the clock first, then calls the tick handler directly, so no real second passes and
    // the tick sees exactly this time.
    void tickAt(const QDateTime &t) {
        Clock::set(t);
        window->secondTick().Timer1Timer();
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<PopupWatcher> watcher;
};

// One task, [j1], dated 15.12.2026, with the text "Zubař" and a trailing newline; the tests expect
// it to pop up at 10:30.
const QString kDentist = "[jine]\r\njine=1\r\n[j1]\r\ndd=15\r\nmm=12\r\nyy=2026\r\npr=0\r\nch=10\r\ncm=30\r\n"
                         "tx=Zubař\\n\r\npe=0\r\n";

} // namespace

TEST_F(MainTimer, ATaskAtItsMinutePopsUpInTheAlarmModeOnTopWithTheTaskSound) {
    zapisnastaveni("Soundukluse", "1");
    zapisnastaveni("Soundukl", programFile("sound.wav"));
    start(kDentist);
    // The first second of the task's minute; the pop-up must already have been seen and closed
    // when tickAt returns.
    tickAt(at(kToday, 10, 30, 0));
    ASSERT_EQ(watcher->seen.size(), 1);
    EXPECT_EQ(watcher->seen[0].task, 1);
    EXPECT_TRUE(watcher->seen[0].alarm);
    EXPECT_TRUE(watcher->seen[0].onTop);
    EXPECT_EQ(watcher->seen[0].text, "Zubař\n");
    ASSERT_EQ(soundLog().size(), 1);
    EXPECT_TRUE(soundLog()[0].endsWith("/sound.wav"));
    EXPECT_FALSE(TaskEditor::anyOpen());

    // A new minute must not bring the same task back.
    tickAt(at(kToday, 10, 31, 0));
    EXPECT_EQ(watcher->seen.size(), 1);
}

TEST_F(MainTimer, TheTaskSoundIsSilentWhenSwitchedOff) {
    zapisnastaveni("Soundukluse", "0");
    zapisnastaveni("Soundukl", programFile("sound.wav"));
    start(kDentist);
    // Second one of the minute still opens the pop-up; only the sound setting differs from the
    // previous test.
    tickAt(at(kToday, 10, 30, 1));
    EXPECT_EQ(watcher->seen.size(), 1);
    EXPECT_TRUE(soundLog().isEmpty());
}

TEST_F(MainTimer, AClosedPopUpDoesNotReturnInTheSameMinuteAndOutsideTheFirstSecondsNothingOpens) {
    start(kDentist);
    // The last second before the task's minute.
    tickAt(at(kToday, 10, 29, 59));
    tickAt(at(kToday, 10, 30, 4)); // the minute's first four seconds are over
    EXPECT_TRUE(watcher->seen.isEmpty());
    // Replays the minute's first four seconds after the late tick; all four together must open
    // exactly one pop-up.
    for (int s = 0; s < 4; ++s)
        tickAt(at(kToday, 10, 30, s));
    EXPECT_EQ(watcher->seen.size(), 1);
}

TEST_F(MainTimer, ATaskEnteredWithinItsMinuteStillPopsUpAfterTheRefresh) {
    // Starts with no tasks, so the 10:30:00 tick finds nothing.
    start("[jine]\r\njine=0\r\n");
    tickAt(at(kToday, 10, 30, 0)); // the minute's search: nothing yet
    EXPECT_TRUE(watcher->seen.isEmpty());
    // The file changes behind the window; only the refresh on the next line brings the task in.
    home.writeProgramFile("data.ini", kDentist);
    window->aktualizuj(); // as the task editor's save refreshes the window
    tickAt(at(kToday, 10, 30, 1));
    EXPECT_EQ(watcher->seen.size(), 1);
    // The next second of the same minute must not open it again.
    tickAt(at(kToday, 10, 30, 2));
    EXPECT_EQ(watcher->seen.size(), 1);
}

TEST_F(MainTimer, TwoTasksOfOneMinutePopUpOneAfterTheOtherAndANestedTickOpensNoSecond) {
    // Keeps the [jine] header from kDentist, changes its count to 2, then appends two tasks for
    // the same day.
    start(kDentist.left(kDentist.indexOf("[j1]")).replace("jine=1", "jine=2") +
          "[j1]\r\ndd=15\r\nmm=12\r\nyy=2026\r\nch=10\r\ncm=30\r\ntx=První\\n\r\npe=0\r\n"
          "[j2]\r\ndd=15\r\nmm=12\r\nyy=2026\r\nch=10\r\ncm=30\r\ntx=Druhý\\n\r\npe=0\r\n");
    // A tick nested inside the first pop-up must not open the second task while the first is still
    // visible.
    watcher->whileOpen = [this] {
        Clock::set(at(kToday, 10, 30, 1));
        window->secondTick().Timer1Timer(); // the timer goes on inside the modal pop-up
    };
    tickAt(at(kToday, 10, 30, 0));
    ASSERT_EQ(watcher->seen.size(), 2);
    EXPECT_EQ(watcher->openAtOnce, 1);
    // The order of the two pop-ups is not checked, only that both tasks appeared.
    QSet<int> tasks{watcher->seen[0].task, watcher->seen[1].task};
    EXPECT_EQ(tasks, (QSet<int>{1, 2}));
}

TEST_F(MainTimer, WhileLockedDueTasksWaitAndPopUpOnceUnlocked) {
    start(kDentist);
    // While locked, neither 10:30 nor 10:31 may open anything.
    window->nastavzamceni(true);
    tickAt(at(kToday, 10, 30, 0));
    tickAt(at(kToday, 10, 31, 0));
    EXPECT_TRUE(watcher->seen.isEmpty());
    window->nastavzamceni(false);
    // 10:35:20 is well past the minute's first seconds, yet the task that waited during the lock
    // must pop up on this first unlocked tick.
    tickAt(at(kToday, 10, 35, 20));
    ASSERT_EQ(watcher->seen.size(), 1);
    EXPECT_EQ(watcher->seen[0].task, 1);
    tickAt(at(kToday, 10, 35, 21));
    EXPECT_EQ(watcher->seen.size(), 1);
}

TEST_F(MainTimer, TheDayChangeRefreshesOnceHoweverTheClockGotThere) {
    struct Case {
        const char *what;
        QList<QDateTime> ticks;
        int refreshesAfterFirstNewDayTick;
        int refreshes;
    };
    const QDate next = kToday.addDays(1);
    const Case cases[] = {
        {"23:59:58 to 0:01:02",
         {at(kToday, 23, 59, 58), at(kToday, 23, 59, 59), at(next, 0, 1, 2), at(next, 0, 1, 3), at(next, 0, 1, 4)},
         1,
         1},
        {"23:50 to 7:00 the next day", {at(kToday, 23, 50, 0), at(next, 7, 0, 0), at(next, 7, 0, 1)}, 1, 1},
        {"through 0:00 itself",
         {at(kToday, 23, 59, 59), at(next, 0, 0, 0), at(next, 0, 0, 1), at(next, 0, 1, 0)},
         1,
         1},
    };
    for (const Case &c : cases) {
        // The clock is set before start, so the table and the first tick belong to the old day.
        Clock::set(c.ticks.first());
        start("");
        int refreshes = 0;
        // Connected after start, so the tick run inside start() is not counted.
        QObject::connect(&window->secondTick(), &kx::SecondTick::dayChanged, [&refreshes] { ++refreshes; });
        bool firstNewDay = true;
        for (const QDateTime &t : c.ticks.mid(1)) {
            tickAt(t);
            // Checks the count right after the first tick that lands on the new date.
            if (t.date() != c.ticks.first().date() && firstNewDay) {
                firstNewDay = false;
                EXPECT_EQ(refreshes, c.refreshesAfterFirstNewDayTick) << c.what;
            }
        }
        EXPECT_EQ(refreshes, c.refreshes) << c.what;
        // The refresh must be recorded for the new day, whichever path the clock took.
        EXPECT_EQ(window->secondTick().refreshedFor(), next) << c.what;
        // The refresh wrote the header for the new day.
        EXPECT_TRUE(window->findChild<QLabel *>("Label16")->text().contains(QStringLiteral(" 16. "))) << c.what;
    }
}

TEST_F(MainTimer, YesterdaysTaskDoesNotPopUpAfterTheDayChanged) {
    // The table still comes from yesterday, when this task was due at 0:01.
    Clock::set(at(kToday.addDays(-1), 23, 58, 0));
    // The table is built on the 14th at 23:58, for a task dated the 14th.
    start("[jine]\r\njine=1\r\n[j1]\r\ndd=14\r\nmm=12\r\nyy=2026\r\nch=0\r\ncm=1\r\ntx=Včera\\n\r\npe=0\r\n");
    ASSERT_FALSE(remindersState().tabulkaoslav.empty());
    // Pretend the engine last ran just before midnight and the machine slept through it.
    for (EventRow &row : remindersState().tabulkaoslav)
        if (row.isTask())
            row.days = 0;
    // By then the date is the 15th, so yesterday's task must not pop up even though its row was
    // set to days = 0.
    tickAt(at(kToday, 0, 1, 0));
    EXPECT_TRUE(watcher->seen.isEmpty());
}

TEST_F(MainTimer, TheClockShowsTheHourAndTwoDigitMinutesWithABlinkingColon) {
    // 7:05 tests a one-digit hour and a minute that needs its leading zero.
    Clock::set(at(kToday, 7, 5, 0));
    MainWindow &w = start("");
    auto *hours = w.findChild<QLabel *>("Label22");
    auto *colon = w.findChild<QLabel *>("Label23");
    auto *minutes = w.findChild<QLabel *>("Label24");
    ASSERT_TRUE(hours && colon && minutes);
    w.show();
    // Only the tick run by start() has happened so far.
    EXPECT_EQ(w.secondTick().pocet(), 1);
    tickAt(at(kToday, 7, 5, 1)); // tick 2
    EXPECT_EQ(hours->text(), "7");
    EXPECT_EQ(minutes->text(), "05");
    EXPECT_EQ(colon->text(), ":");
    const QRect place = colon->geometry();
    tickAt(at(kToday, 7, 5, 2)); // tick 3
    // Tick 2 shows the colon and tick 3 blanks it. The label stays visible, so it keeps its place.
    EXPECT_EQ(colon->text(), "");
    EXPECT_TRUE(colon->isVisible());
    EXPECT_EQ(colon->geometry(), place); // the clock does not move
    // The face is optional here; when it exists, its tooltip carries the caption and the time.
    if (QWidget *analog = w.findChild<QWidget *>("RxClock1"))
        EXPECT_EQ(analog->toolTip(), uiText(472) + ": 7:05");
}

TEST_F(MainTimer, TheClockAndItsHintFollowANewMinuteHourAndCaption) {
    Clock::set(at(kToday, 7, 59, 58));
    MainWindow &w = start("");
    auto *hours = w.findChild<QLabel *>("Label22");
    auto *minutes = w.findChild<QLabel *>("Label24");
    QWidget *analog = w.findChild<QWidget *>("RxClock1");
    ASSERT_TRUE(hours && minutes && analog);
    w.show();
    const QString caption = uiText(472);
    struct Step {
        QTime t;
        const char *hours, *minutes;
        QString hint; // the caption set before the tick, empty for the one in use
    };
    const Step steps[] = {
        {QTime(7, 59, 59), "7", "59", {}},
        {QTime(8, 0, 0), "8", "00", {}},
        {QTime(8, 0, 1), "8", "00", QStringLiteral("Zeit")},
        {QTime(8, 1, 0), "8", "01", {}},
        {QTime(13, 10, 0), "13", "10", {}},
    };
    for (const Step &s : steps) {
        // Changes caption 472 before a tick whose hour and minute do not change (8:00:00 to
        // 8:00:01), so the tooltip must pick up the new caption on its own.
        if (!s.hint.isEmpty())
            textsState().uitexty[472] = s.hint;
        tickAt(QDateTime(kToday, s.t));
        SCOPED_TRACE(s.t.toString().toStdString());
        EXPECT_EQ(hours->text(), s.hours);
        EXPECT_EQ(minutes->text(), s.minutes);
        EXPECT_EQ(analog->toolTip(), uiText(472) + ": " + s.hours + ":" + s.minutes);
    }
    // Puts the caption back, because textsState() outlives the test.
    textsState().uitexty[472] = caption;
}

TEST_F(MainTimer, OneTimerWakesTheOpenWindowAndTheClockFaceRedrawsOnlyForANewSecond) {
    Clock::set(at(kToday, 7, 5, 0));
    MainWindow &w = start("");
    w.show();
    QList<QTimer *> running;
    for (QTimer *t : w.findChildren<QTimer *>())
        if (t->isActive())
            running << t;
    // Exactly one timer may be active, and it must be the one named Timer1.
    ASSERT_EQ(running.size(), 1);
    EXPECT_EQ(running.front()->objectName(), "Timer1");

    // Counts the redraws of the face.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override {
            // Counts only paint events. Returning false lets each paint go on normally.
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    QWidget *face = w.findChild<QWidget *>("RxClock1");
    ASSERT_TRUE(face);
    face->installEventFilter(&counter);
    auto *hours = w.findChild<QLabel *>("Label22");
    tickAt(at(kToday, 7, 5, 1));
    // Delivers the queued paint events so they are counted.
    QApplication::processEvents();
    const int afterTick = counter.paints;
    const QString hourText = hours->text();
    EXPECT_GE(afterTick, 1);
    // The same second again (a tick that came early): nothing new to draw.
    tickAt(at(kToday, 7, 5, 1));
    // Repeating 7:05:01 must not add a paint and must not change the hour label.
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, afterTick);
    EXPECT_EQ(hours->text(), hourText);
    face->removeEventFilter(&counter);
}

TEST_F(MainTimer, OrdinaryTicksNeitherRebuildTheTableNorTouchTheDataFile) {
    MainWindow &w = start(kDentist);
    // The table's storage address; the test takes an unchanged address as its sign that the table
    // was not rebuilt.
    const EventRow *rows = remindersState().tabulkaoslav.data();
    const QByteArray file = home.readProgramFile("data.ini");
    // Two minutes without a due task, the first seconds of each minute included.
    QDateTime t = at(kToday, 11, 0, 0);
    // 120 ticks, from 11:00:00 to 11:01:59, with no task due.
    for (int i = 0; i < 120; ++i, t = t.addSecs(1))
        tickAt(t);
    EXPECT_EQ(remindersState().tabulkaoslav.data(), rows);
    EXPECT_EQ(home.readProgramFile("data.ini"), file);
    EXPECT_TRUE(watcher->seen.isEmpty());
    // 121 is the start-time tick plus the 120 here.
    EXPECT_EQ(w.secondTick().pocet(), 121);
}

TEST_F(MainTimer, TheFirstTickWithTheWindowShownMarksTheProgramOpened) {
    // The setting is cleared first, so only the first shown tick can mark the program opened.
    zapisnastaveni("Runakt", "0");
    MainWindow &w = start("");
    w.FormShow(); // the window's show handler
    tickAt(at(kToday, 9, 0, 10));
    EXPECT_TRUE(w.programOpened());
    EXPECT_TRUE(w.firstShowingDone());
    EXPECT_FALSE(w.showingAfterStart());
}

TEST_F(MainTimer, AfterARefreshTheWindowKeepsTheHeadOfTheTableAndTodaysTasksStillPopUp) {
    // Forty people with every kind of event spread over the coming weeks, and two tasks today.
    QString ini = "[pocet]\r\npocet=40\r\n";
    // Person i has all four kinds of events on kToday plus 1 + i days, that is from the 17th to
    // the 25th of January.
    for (int i = 1; i <= 40; ++i) {
        const QDate d = kToday.addDays(1 + i);
        ini += QString("[%1]\r\njm=Osoba\r\npr=Číslo %1\r\n"
                       "dn=%2\r\nmn=%3\r\nrn=1980\r\nnn=1\r\nun=7\r\n"
                       "dp=%2\r\nmp=%3\r\nrp=2005\r\npp=1\r\nup=7\r\n"
                       "dj=%2\r\nmj=%3\r\nrj=2010\r\njj=1\r\nuj=7\r\n"
                       "ds=%2\r\nms=%3\r\nss=1\r\nus=7\r\n")
                   .arg(i)
                   .arg(d.day())
                   .arg(d.month());
    }
    // Three tasks: [j1] and [j2] today, and [j3] added just below.
    ini += "[jine]\r\njine=3\r\n"
           "[j1]\r\ndd=15\r\nmm=12\r\nyy=2026\r\npr=0\r\nch=8\r\ncm=15\r\ntx=Ráno\\n\r\npe=0\r\n"
           "[j2]\r\ndd=15\r\nmm=12\r\nyy=2026\r\npr=0\r\nch=10\r\ncm=30\r\ntx=Zubař\\n\r\npe=0\r\n";
    // A weekly task since the summer: its past occurrences lead the table.
    ini += "[j3]\r\ndd=7\r\nmm=7\r\nyy=2026\r\npr=1\r\nch=12\r\ncm=0\r\ntx=Porada\\n\r\npe=1\r\n"
           "ed=31.12.2027\r\ntp=1\r\n";
    int k = 0;
    // Lists each weekly date from 14 Jul 2026 through 2027 as numbered yy/dd/mm keys. All of them
    // before kToday become past rows.
    for (QDate d(2026, 7, 14); d <= QDate(2027, 12, 31); d = d.addDays(7)) {
        ++k;
        ini += QString("yy%1=%2\r\ndd%1=%3\r\nmm%1=%4\r\n").arg(k).arg(d.year()).arg(d.day()).arg(d.month());
    }
    MainWindow &w = start(ini);
    const size_t wholeTable = remindersState().tabulkaoslav.size();
    // Before the refresh, the whole table starts with a past row.
    ASSERT_LT(remindersState().tabulkaoslav.front().days, 0);
    w.aktualizuj();
    // The refresh must drop more than half the rows and keep pocetoslav matching the new size.
    EXPECT_LT(remindersState().tabulkaoslav.size(), wholeTable / 2);
    EXPECT_EQ(remindersState().pocetoslav, int(remindersState().tabulkaoslav.size()));
    // The panel still shows the nearest of each kind.
    EXPECT_EQ(w.findChild<QLabel *>("Label29")->text(), "Osoba Číslo 1");
    EXPECT_EQ(w.findChild<QLabel *>("Label19")->text(), "Nejbližší úkol: (1/3) : ");
    for (const EventRow &row : remindersState().tabulkaoslav)
        EXPECT_GE(row.days, 0) << row.name.toStdString();
    // After the trim, task 2 still pops up at 10:30, and the weekly task 3 pops up at 12:00.
    tickAt(at(kToday, 10, 30, 0));
    ASSERT_EQ(watcher->seen.size(), 1);
    EXPECT_EQ(watcher->seen[0].task, 2);
    tickAt(at(kToday, 12, 0, 0));
    ASSERT_EQ(watcher->seen.size(), 2);
    EXPECT_EQ(watcher->seen[1].task, 3);
}

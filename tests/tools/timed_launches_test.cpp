// Timed launches: when a launch is due, that it starts once per run, how saving
// moves a time that has come, and how removing renumbers the launches.
#include "platform/launcher.h"
#include "platform/registry.h"
#include "support/testenv.h"
#include "tools/timed_launches.h"

#include <QDir>
#include <QFile>

using namespace kx;

namespace {

// Replaces the launcher with a lambda that records each path and reports success, so spustprogramy
// starts nothing real and started holds the launch order.
class TimedLaunches : public test::Fixture {
protected:
    QStringList started;
    void SetUp() override {
        setLauncher([this](const QString &path, WindowMode) {
            started << path;
            return true;
        });
    }
    RegistryStore &reg() { return RegistryStore::instance(); }
    // Creates an empty file in the program folder and returns its path; entries need a file that
    // exists, as the passed-over test shows.
    QString file(const QString &name) {
        const QString path = home.programFolder() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
    // Writes raw values under launchKey(n), bypassing saveLaunch, so entries may have gaps or
    // missing fields.
    void launch(int n, std::initializer_list<std::pair<const char *, QString>> values) {
        for (const auto &[name, value] : values)
            reg().writeString(launchKey(n), QString::fromUtf8(name), value);
    }
    QString value(int n, const char *name) { return reg().readString(launchKey(n), QLatin1String(name)); }
    // A launch counts as started in this run when its runapp value exists under kRunAppKey.
    bool marked(int n) { return reg().valueExists(kRunAppKey, runAppValue(n)); }
    // All moments fall in one fixed month, so tests give only day and time; day 21 is a Monday.
    static QDateTime at(int d, int h, int m, int s = 0) { return QDateTime(QDate(2026, 12, d), QTime(h, m, s)); }
};

} // namespace

TEST_F(TimedLaunches, AWeekdayLaunchAtTenStartsOnceInItsMinute) {
    const QString script = file(QStringLiteral("t.sh"));
    // termin 3 with checklist1 is a weekday launch on Monday only; cas 1 with spin2 and spin3 sets
    // it for 10:00.
    launch(1, {{"name", "N"},
               {"path", script},
               {"termin", "3"},
               {"checklist1", "1"},
               {"cas", "1"},
               {"spin2", "10"},
               {"spin3", "0"}});
    spustprogramy(at(21, 9, 59, 59)); // Monday
    EXPECT_TRUE(started.isEmpty());
    // Three checks inside the 10:00 minute start it once: the first writes runapp1, which the
    // later two see.
    spustprogramy(at(21, 10, 0, 0));
    spustprogramy(at(21, 10, 0, 1));
    spustprogramy(at(21, 10, 0, 3));
    EXPECT_EQ(started, QStringList{script});
    EXPECT_EQ(value(1, "lastrun"), QStringLiteral("21.12.2026"));
    EXPECT_EQ(reg().readString(kRunAppKey, QStringLiteral("runapp1")), QStringLiteral("1"));

    // A new run (the markers are gone) started at 10:00:30: its first check starts it.
    reg().deleteKey(kRunAppKey);
    started.clear();
    spustprogramy(at(21, 10, 0, 30));
    EXPECT_EQ(started, QStringList{script});
    // Not on Tuesday.
    reg().deleteKey(kRunAppKey);
    started.clear();
    // Tuesday is not ticked in the weekday list, so nothing starts even at 10:00.
    spustprogramy(at(22, 10, 0, 0));
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(TimedLaunches, DueDaysAndTimes) {
    TimedLaunch l;
    // termin 4 with spin1 31 runs on the 31st only; a 30-day month is not moved to its last day.
    l.termin = QStringLiteral("4");
    l.spin1 = QStringLiteral("31");
    EXPECT_TRUE(launchDueNow(l, at(31, 8, 0)));
    EXPECT_FALSE(launchDueNow(l, QDateTime(QDate(2026, 11, 30), QTime(8, 0)))); // no 31st in November
    l = TimedLaunch();
    // termin 1 is a one-off on the stored date, due that day and not the next.
    l.termin = QStringLiteral("1");
    l.date = QStringLiteral("24.12.2026");
    EXPECT_TRUE(launchDueNow(l, at(24, 8, 0)));
    EXPECT_FALSE(launchDueNow(l, at(25, 8, 0)));
    // Daily at the start, at most once a day.
    l = TimedLaunch();
    l.termin = QStringLiteral("2");
    l.cas = QStringLiteral("0");
    l.check1 = QStringLiteral("1");
    EXPECT_TRUE(launchDueNow(l, at(15, 8, 0)));
    // Once lastrun names today, a cas 0 launch waits for the next day.
    l.lastrun = QStringLiteral("15.12.2026");
    EXPECT_FALSE(launchDueNow(l, at(15, 9, 0)));
    EXPECT_TRUE(launchDueNow(l, at(16, 9, 0)));
    // Unknown kinds never start.
    l.termin = QStringLiteral("7");
    EXPECT_FALSE(launchDueNow(l, at(16, 9, 0)));
}

TEST_F(TimedLaunches, EntriesWithoutAFileArePassedOverAndTheListEndsAtTheFirstWithoutName) {
    // Entry 4 is absent, so reading stops after entry 3 and entry 5 is never seen; entry 2's empty
    // path is passed over without a marker, yet it counts among the three entries read.
    const QString a = file(QStringLiteral("a.sh")), c = file(QStringLiteral("c.sh"));
    launch(1, {{"name", "A"}, {"path", a}, {"termin", "2"}, {"cas", "0"}});
    launch(2, {{"name", "B"}, {"path", QString()}, {"termin", "2"}, {"cas", "0"}});
    launch(3, {{"name", "C"}, {"path", c}, {"termin", "2"}, {"cas", "0"}});
    launch(5, {{"name", "E"}, {"path", a}, {"termin", "2"}, {"cas", "0"}});
    spustprogramy(at(15, 8, 0));
    EXPECT_EQ(started, (QStringList{a, c}));
    EXPECT_FALSE(marked(2));
    EXPECT_FALSE(marked(5));
    EXPECT_EQ(readLaunches().size(), 3);
}

TEST_F(TimedLaunches, RemovingMovesTheLaterLaunchesWithTheirMarkers) {
    const QString a = file(QStringLiteral("a")), b = file(QStringLiteral("b")), c = file(QStringLiteral("c"));
    launch(1, {{"name", "A"}, {"path", a}, {"termin", "2"}, {"cas", "1"}, {"spin2", "8"}, {"spin3", "0"}});
    launch(2, {{"name", "B"}, {"path", b}, {"termin", "2"}, {"cas", "1"}, {"spin2", "9"}, {"spin3", "0"}});
    launch(3, {{"name", "C"}, {"path", c}, {"termin", "2"}, {"cas", "1"}, {"spin2", "10"}, {"spin3", "0"}});
    reg().writeString(kRunAppKey, QStringLiteral("runapp2"), QStringLiteral("1"));
    // Removing entry 2 moves entry 3 down to 2, deletes key 3 and drops B's marker instead of
    // handing it on.
    removeLaunch(2);
    EXPECT_EQ(value(1, "name"), QStringLiteral("A"));
    EXPECT_EQ(value(2, "name"), QStringLiteral("C"));
    EXPECT_EQ(value(2, "spin2"), QStringLiteral("10"));
    EXPECT_FALSE(reg().keyExists(launchKey(3)));
    EXPECT_FALSE(marked(2)); // B's "started" is not handed to C
    // At 10:00 only C, now number 2, is due; A is set for 8:00.
    spustprogramy(at(15, 10, 0));
    EXPECT_EQ(started, QStringList{c});

    // A started launch keeps its marker under its new number.
    launch(3, {{"name", "D"}, {"path", a}, {"termin", "2"}, {"cas", "0"}});
    // Removing 1 moves C to 1 with its marker and D to 2 without one.
    removeLaunch(1);
    EXPECT_EQ(value(1, "name"), QStringLiteral("C"));
    EXPECT_EQ(value(2, "name"), QStringLiteral("D"));
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(2));
}

// A one-off whose date and time are not after now moves to the minute after now; a past date
// becomes today, keeping a time still to come.
TEST_F(TimedLaunches, SavingAOneOffMovesATimeThatHasComeToTheNextMinute) {
    const QString path = file(QStringLiteral("x"));
    struct Case {
        QDateTime now;
        QDate date;
        int hour, minute;
        const char *savedDate;
        int savedHour, savedMinute;
    };
    for (const Case &c : {
             // 14:20 saved at 14:20:30 becomes 14:21; 9:00 at 14:59 becomes 15:00; 23:59 at
             // 23:59:10 rolls to 0:00 next day; a past day with 16:00 becomes today at 16:00; a
             // later day stays as given.
             Case{at(15, 14, 20, 30), QDate(2026, 12, 15), 14, 20, "15.12.2026", 14, 21},
             Case{at(15, 14, 59), QDate(2026, 12, 15), 9, 0, "15.12.2026", 15, 0},
             Case{at(15, 23, 59, 10), QDate(2026, 12, 15), 23, 59, "16.12.2026", 0, 0},
             Case{at(15, 14, 20), QDate(2026, 12, 1), 16, 0, "15.12.2026", 16, 0}, // a past day becomes today
             Case{at(15, 14, 20), QDate(2026, 12, 20), 8, 0, "20.12.2026", 8, 0},
         }) {
        LaunchForm f;
        f.name = QStringLiteral("N");
        f.path = path;
        f.termin = 1;
        f.atTime = true;
        f.date = c.date;
        f.hour = c.hour;
        f.minute = c.minute;
        saveLaunch(1, f, c.now);
        EXPECT_EQ(value(1, "date"), QLatin1String(c.savedDate)) << c.now.toString().toStdString();
        EXPECT_EQ(value(1, "spin2"), QString::number(c.savedHour));
        EXPECT_EQ(value(1, "spin3"), QString::number(c.savedMinute));
        // saveLaunch writes the moved time back into the form as well as into the key.
        EXPECT_EQ(f.hour, c.savedHour);
    }
    // The one saved at 23:59 starts at midnight.
    LaunchForm f;
    f.name = QStringLiteral("N");
    f.path = path;
    f.atTime = true;
    f.date = QDate(2026, 12, 15);
    f.hour = 23;
    f.minute = 59;
    // Saved at exactly 23:59 it moves to 0:00 next day with no marker written, so the check at
    // 23:59:30 starts nothing and the one after midnight starts it.
    saveLaunch(1, f, at(15, 23, 59));
    EXPECT_FALSE(marked(1));
    spustprogramy(at(15, 23, 59, 30));
    EXPECT_TRUE(started.isEmpty());
    spustprogramy(at(16, 0, 0, 1));
    EXPECT_EQ(started, QStringList{path});
}

// A launch at the start saved during a run is marked as started, so it waits for the next run;
// saving rewrites the key whole, dropping the stale value.
TEST_F(TimedLaunches, SavingWritesEveryValueAndALaunchAtTheStartWaitsForTheNextRun) {
    LaunchForm f;
    f.name = QStringLiteral("Pošta");
    f.path = QStringLiteral("/x/y");
    f.termin = 3;
    f.weekdays = {true, false, false, false, true, false, true};
    f.dayOfMonth = 5;
    f.atTime = false;
    f.oncePerDay = true;
    f.windowMode = 2;
    reg().writeString(launchKey(4), QStringLiteral("stale"), QStringLiteral("1"));
    saveLaunch(4, f, at(15, 12, 0));
    EXPECT_FALSE(reg().valueExists(launchKey(4), QStringLiteral("stale")));
    EXPECT_TRUE(marked(4));
    TimedLaunch back;
    ASSERT_TRUE(readLaunch(4, back));
    EXPECT_EQ(back.name, QStringLiteral("Pošta"));
    // Saving clears lastrun.
    EXPECT_EQ(back.lastrun, QString());
    EXPECT_EQ(back.termin, QStringLiteral("3"));
    EXPECT_EQ(back.cas, QStringLiteral("0"));
    EXPECT_EQ(back.check1, QStringLiteral("1"));
    EXPECT_EQ(back.typokna, QStringLiteral("2"));
    EXPECT_EQ(back.spin1, QStringLiteral("5"));
    // The date is stored as today's even though this launch is not a one-off.
    EXPECT_EQ(back.date, QStringLiteral("15.12.2026"));
    // Each weekday flag is stored as "1" or "0" in the form's order.
    EXPECT_EQ(back.checklist, (std::array<QString, 7>{"1", "0", "0", "0", "1", "0", "1"}));
    // launchForm converts back, and weekdays, window mode, kind and once-per-day flag survive the
    // round trip.
    const LaunchForm again = launchForm(back);
    EXPECT_EQ(again.weekdays, f.weekdays);
    EXPECT_EQ(again.windowMode, 2);
    EXPECT_EQ(again.termin, 3);
    EXPECT_TRUE(again.oncePerDay);
}

// The alarm clock's rules: which alarm is nearest, the countdown line and the
// times of snooze and minutes-from-now, with the time handed in.
#include "platform/registry.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"
#include "tools/alarms.h"

using namespace kx;

namespace {

class Alarms : public test::Fixture {
protected:
    // Fills the text table with Czech before each test, so the expected strings are Czech without
    // a language file.
    void SetUp() override { assignCzechTexts(); }
    // The next test starts from a fresh table, not from a language loaded here.
    void TearDown() override { resetTextsState(); }
    // Writes "Name=value" pairs into budik n.
    static void alarm(int n, std::initializer_list<std::pair<const char *, const char *>> values) {
        // Each pair is stored as a string under alarmKey(n), the form that readAlarms, answerRing
        // and loadAlarmForm read back.
        for (const auto &[name, value] : values)
            RegistryStore::instance().writeString(alarmKey(n), QString::fromUtf8(name), QString::fromUtf8(value));
    }
    // Sets period "3" and the seven day flags, with 1 on the first five; the form test shows that
    // weekdays[5], Saturday, is stored as Budikso.
    static void weekdaysMondayToFriday(int n) {
        alarm(n, {{"Budikper", "3"},
                  {"Budikpo", "1"},
                  {"Budikut", "1"},
                  {"Budikst", "1"},
                  {"Budikct", "1"},
                  {"Budikpa", "1"},
                  {"Budikso", "0"},
                  {"Budikne", "0"}});
    }
    static const QDate friday, saturday;
};
// The dates are handed in, not read from the clock: the first is a Friday and the second the
// Saturday after it.
const QDate Alarms::friday(2026, 12, 18);
const QDate Alarms::saturday(2026, 12, 19);

} // namespace

TEST_F(Alarms, CountdownLineAndTrayHintOfANamedAlarm) {
    alarm(1, {{"Budikrun", "1"}, {"Budikspin1", "7"}, {"Budikspin2", "5"}, {"Budikper", "2"}, {"Budikname", "Ranní"}});
    AlarmState s;
    // nejblbudik scans the stored alarms into the state's fields; prectibudik must then report an
    // alarm found.
    s.nejblbudik(friday, QTime(7, 4));
    ASSERT_TRUE(s.prectibudik());
    EXPECT_EQ(s.nejblizsibudik, 1);
    EXPECT_EQ(s.nazevbudiku, QString::fromUtf8("Budík \"Ranní\""));
    // At 7:04:59 the seconds are dropped, so 7:05 is 1 minute away and the word is the singular
    // "minutu".
    const QTime at704(7, 4, 59);
    EXPECT_EQ(countdownLine(s.nazevbudiku, s.budikhodina, s.budikminuta, at704, false),
              QString::fromUtf8("Budík \"Ranní\" bude zvonit v 7:05  (za 1 minutu)"));
    // The tray hint is the countdown line with the program name and ": " in front.
    EXPECT_EQ(countdownTrayHint(QStringLiteral("Kalvorint"), s.nazevbudiku, 7, 5, at704),
              QString::fromUtf8("Kalvorint: Budík \"Ranní\" bude zvonit v 7:05  (za 1 minutu)"));
    // Slovak writes "o" in the line; the tray hint keeps the table's word.
    EXPECT_TRUE(countdownLine(s.nazevbudiku, 7, 5, at704, true).endsWith(QString::fromUtf8("(o 1 minutu)")));
    // An alarm whose minute has just passed counts to the same time tomorrow: 24 × 60 − 1 = 1439
    // minutes.
    EXPECT_EQ(minutesUntil(7, 5, QTime(7, 6)), 1439);
}

TEST_F(Alarms, MinutesLeftAcrossMidnightAndTheTwelveHourLimit) {
    // From 23:50 to 0:10 wraps midnight to 20 minutes; alarmLabel of an empty name leaves the
    // double space before "bude".
    EXPECT_EQ(countdownLine(alarmLabel(QString()), 0, 10, QTime(23, 50), false),
              QString::fromUtf8("Budík  bude zvonit v 0:10  (za 20 minut)"));
    // 7:00 to 19:00 is 720 minutes, which the test equates with kCountdownShownMinutes; a minute
    // later gives one more, so minutesUntil itself is not capped.
    EXPECT_EQ(minutesUntil(19, 0, QTime(7, 0)), kCountdownShownMinutes);
    EXPECT_EQ(minutesUntil(19, 1, QTime(7, 0)), kCountdownShownMinutes + 1);
    // 7:00:59 against 7:00 gives 0, not 1439, because only hours and minutes count.
    EXPECT_EQ(minutesUntil(7, 0, QTime(7, 0, 59)), 0);
    struct Case {
        int minutes;
        const char *word;
    };
    // 1 takes "minutu", 2 to 4 "minuty", and 0, 5 and 22 "minut"; 22 shows that the choice goes by
    // the whole number, not its last digit.
    for (const Case &c : {Case{0, "minut"}, Case{1, "minutu"}, Case{2, "minuty"}, Case{4, "minuty"}, Case{5, "minut"},
                          Case{22, "minut"}})
        EXPECT_EQ(minuteWord(c.minutes), QString::fromUtf8(c.word)) << c.minutes;
}

// Alarm 1 rings daily at 6:30 and alarm 2 on weekdays at 7:00; on the Friday at 6:00 both are due
// and 6:30 is nearer.
TEST_F(Alarms, NearestOfADailyAndAWeekdayAlarmWithTheSummary) {
    alarm(1, {{"Budikrun", "1"}, {"Budikspin1", "6"}, {"Budikspin2", "30"}, {"Budikper", "2"}});
    alarm(2, {{"Budikrun", "1"}, {"Budikspin1", "7"}, {"Budikspin2", "0"}});
    weekdaysMondayToFriday(2);
    AlarmState s;
    const NearestAlarm n = s.nejblbudik(friday, QTime(6, 0));
    ASSERT_TRUE(s.prectibudik());
    EXPECT_EQ(s.nejblizsibudik, 1);
    EXPECT_EQ(countdownLine(s.nazevbudiku, s.budikhodina, s.budikminuta, QTime(6, 0), false),
              QString::fromUtf8("Budík  bude zvonit v 6:30  (za 30 minut)"));
    EXPECT_EQ(alarmSummary(s.pocetbudiku, s.casnejblizsiho),
              QString::fromUtf8("Jsou nastaveny celkem 2 budíky (první bude zvonit v 6:30)"));
    // lines holds one entry per alarm slot, set or not, in slot order.
    ASSERT_EQ(n.lines.size(), kAlarmCount);
    EXPECT_EQ(n.lines[0], QString::fromUtf8("Budík \"1\" - nastaven na 6:30"));
    EXPECT_EQ(n.lines[1], QString::fromUtf8("Budík \"2\" - nastaven na 7:00"));
    EXPECT_EQ(n.lines[2], QString::fromUtf8("Budík \"3\" - nenastaven"));
    // Every alarm has its key once the alarms were scanned.
    EXPECT_TRUE(RegistryStore::instance().keyExists(alarmKey(10)));

    // On Saturday the weekday alarm is set but does not ring.
    const NearestAlarm sat = s.nejblbudik(saturday, QTime(0, 0));
    // On Saturday only alarm 1 is counted, yet alarm 2 keeps a line with "později" in place of a
    // time.
    EXPECT_EQ(sat.number, 1);
    EXPECT_EQ(sat.count, 1);
    EXPECT_EQ(sat.lines[1], QString::fromUtf8("Budík \"2\" - nastaven na později"));
}

// Each language is stored through zapisnastaveni and loaded by zjistijazyk; on Saturday alarm 2 is
// set but not due, so all three line kinds appear.
TEST_F(Alarms, StatusLinesInSlovakAndPolishHoldNoCzechWord) {
    alarm(1, {{"Budikrun", "1"}, {"Budikspin1", "6"}, {"Budikspin2", "30"}, {"Budikper", "2"}});
    alarm(2, {{"Budikrun", "1"}, {"Budikspin1", "7"}, {"Budikspin2", "0"}});
    weekdaysMondayToFriday(2);
    const struct {
        const char *lang;
        const char8_t *set, *later, *unset;
    } cases[] = {
        {"2", u8"Budík \"1\" - nastavený na 6:30", u8"Budík \"2\" - nastavený na neskôr",
         u8"Budík \"3\" - nenastavený"},
        {"5", u8"Budzik \"1\" - ustawiony na 6:30", u8"Budzik \"2\" - ustawiony na później",
         u8"Budzik \"3\" - nieustawiony"},
    };
    for (const auto &c : cases) {
        zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(c.lang));
        zjistijazyk();
        const NearestAlarm n = AlarmState().nejblbudik(saturday, QTime(0, 0));
        ASSERT_EQ(n.lines.size(), kAlarmCount);
        EXPECT_EQ(n.lines[0], QString::fromUtf8(c.set)) << c.lang;
        EXPECT_EQ(n.lines[1], QString::fromUtf8(c.later)) << c.lang;
        EXPECT_EQ(n.lines[2], QString::fromUtf8(c.unset)) << c.lang;
        // Splitting on spaces makes the check whole-word, so the Slovak "nastavený" is not
        // mistaken for the Czech "nastaven".
        for (const QString &line : n.lines)
            for (const QString &word : line.split(QLatin1Char(' ')))
                for (const char8_t *czech : {u8"nastaven", u8"nenastaven", u8"později"})
                    EXPECT_NE(word, QString::fromUtf8(czech)) << line.toStdString();
    }
}

// findNearestAlarm works on an array and a given date and time, without the registry. The
// initializers follow set, last switch-off date, hour, minute and period, as the switch-off test
// shows.
TEST_F(Alarms, TheNextToComeWinsElseTheEarliestOfTheDay) {
    std::array<Alarm, kAlarmCount> a{};
    a[0] = {true, {}, 8, 0, QStringLiteral("2"), {}, {}};
    a[1] = {true, {}, 6, 0, QStringLiteral("2"), {}, {}};
    a[2] = {true, {}, 8, 0, QStringLiteral("2"), {}, {}}; // the same time as alarm 1
    struct Case {
        QTime now;
        int nearest;
        const char *time;
    };
    // At 7:00 the next to come is 8:00, and the tie between alarms 1 and 3 goes to the lower
    // number. At 9:00 nothing is left today, so the earliest of the day, 6:00, wins. At 6:00:40
    // the seconds are dropped and 6:00 still counts as to come; from 6:01 it is past.
    for (const Case &c : {Case{QTime(7, 0), 1, "8:00"}, Case{QTime(9, 0), 2, "6:00"}, Case{QTime(5, 0), 2, "6:00"},
                          Case{QTime(6, 0, 40), 2, "6:00"}, Case{QTime(6, 1), 1, "8:00"}}) {
        const NearestAlarm n = findNearestAlarm(a, friday, c.now);
        EXPECT_EQ(n.number, c.nearest) << c.now.toString().toStdString();
        EXPECT_EQ(n.timeText, QLatin1String(c.time));
        EXPECT_EQ(n.count, 3);
    }
    // With no alarm set, number is 0.
    EXPECT_EQ(findNearestAlarm({}, friday, QTime(7, 0)).number, 0);
}

// An alarm switched off on a date is not due that date but is the next day; as the only alarm, it
// leaves no nearest and its line reads "později".
TEST_F(Alarms, SwitchedOffTodayRingsAgainTomorrow) {
    Alarm daily{true, QStringLiteral("15.12.2026"), 6, 30, QStringLiteral("2"), {}, {}};
    EXPECT_FALSE(alarmDueToday(daily, QDate(2026, 12, 15)));
    EXPECT_TRUE(alarmDueToday(daily, QDate(2026, 12, 16)));
    std::array<Alarm, kAlarmCount> a{};
    a[0] = daily;
    const NearestAlarm n = findNearestAlarm(a, QDate(2026, 12, 15), QTime(7, 0));
    EXPECT_EQ(n.number, 0);
    EXPECT_TRUE(n.lines[0].endsWith(QString::fromUtf8(" - nastaven na později")));
}

TEST_F(Alarms, SnoozeAndMinutesFromNowWrapTheHourAndTheDay) {
    struct Case {
        QTime now;
        int minutes;
        QTime result;
    };
    // 8:57 + 5 wraps the hour to 9:02, 23:58 + 5 wraps the day to 0:03, and 22:00 + 300 gives
    // 3:00; at 10:00:45 the seconds are dropped, giving 11:00.
    for (const Case &c :
         {Case{QTime(8, 57), 5, QTime(9, 2)}, Case{QTime(7, 30), 5, QTime(7, 35)}, Case{QTime(23, 58), 5, QTime(0, 3)},
          Case{QTime(22, 0), 300, QTime(3, 0)}, Case{QTime(10, 0, 45), 60, QTime(11, 0)}})
        EXPECT_EQ(timeAfterMinutes(c.now, c.minutes), c.result) << c.now.toString().toStdString();
}

// 0 and 1 have sentences of their own; 2 to 4 take "budíky" and 5 takes "budíků".
TEST_F(Alarms, SummaryByCount) {
    const QString t = QStringLiteral("6:30");
    EXPECT_EQ(alarmSummary(0, t), QString::fromUtf8("Není nastaven žádný budík."));
    EXPECT_EQ(alarmSummary(1, t), QString::fromUtf8("Budík je nastaven na 6:30"));
    EXPECT_EQ(alarmSummary(4, t), QString::fromUtf8("Jsou nastaveny celkem 4 budíky (první bude zvonit v 6:30)"));
    EXPECT_EQ(alarmSummary(5, t), QString::fromUtf8("Je nastaveno celkem 5 budíků (první bude zvonit v 6:30)"));
}

// Kinds 1, 3, 4 and 5 resolve to installed files whose first 12 bytes end in the RIFF "WAVE" tag
// and that exceed 20000 bytes. Kind 2 and an empty kind give no path even with a custom one, and
// kind 6 returns the custom path unchanged.
TEST_F(Alarms, SoundsOfTheKindsAreInstalledWithTheProgram) {
    for (const char *kind : {"1", "3", "4", "5"}) {
        const QString path = alarmSoundPath(QLatin1String(kind), QString());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << kind << " " << path.toStdString();
        EXPECT_TRUE(f.read(12).endsWith("WAVE"));
        EXPECT_GT(f.size(), 20000);
    }
    EXPECT_TRUE(alarmSoundPath(QStringLiteral("2"), QStringLiteral("/x.wav")).isEmpty());
    EXPECT_TRUE(alarmSoundPath(QString(), QString()).isEmpty());
    EXPECT_EQ(alarmSoundPath(QStringLiteral("6"), QStringLiteral("/x.wav")), QStringLiteral("/x.wav"));
}

TEST_F(Alarms, AnsweringTheRing) {
    auto value = [](int n, const char *name) {
        return RegistryStore::instance().readString(alarmKey(n), QString::fromUtf8(name));
    };
    alarm(1, {{"Budikrun", "1"}, {"Budikspin1", "8"}, {"Budikspin2", "30"}, {"Budikper", "2"}});
    // Snoozing at 8:57:40 by 5 minutes stores 9:02 as hour "9" and minute "2", keeps Budikrun at
    // "1" and records the repeat as "5"; at 23:58 the same snooze wraps to 0:03.
    answerRing(1, RingAnswer::Snooze, 5, QDateTime(friday, QTime(8, 57, 40)));
    EXPECT_EQ(value(1, "Budikspin1"), "9");
    EXPECT_EQ(value(1, "Budikspin2"), "2");
    EXPECT_EQ(value(1, "Budikakce"), "1");
    EXPECT_EQ(value(1, "Budikrun"), "1");
    EXPECT_EQ(value(1, "Budikrepeat"), "5");
    answerRing(1, RingAnswer::Snooze, 5, QDateTime(friday, QTime(23, 58)));
    EXPECT_EQ(value(1, "Budikspin1"), "0");
    EXPECT_EQ(value(1, "Budikspin2"), "3");

    // Switched off: the daily alarm rests for today, the one-off goes off.
    const QDate dec15(2026, 12, 15);
    // The day goes into Budiklastrun as day.month.year and Budikakce becomes "2"; the
    // nearest-alarm line a minute later then reads "později".
    answerRing(1, RingAnswer::SwitchOff, 7, QDateTime(dec15, QTime(7, 0)));
    EXPECT_EQ(value(1, "Budiklastrun"), "15.12.2026");
    EXPECT_EQ(value(1, "Budikrun"), "1");
    EXPECT_EQ(value(1, "Budikakce"), "2");
    EXPECT_TRUE(findNearestAlarm(readAlarms(), dec15, QTime(7, 1)).lines[0].endsWith(" - nastaven na později"));
    alarm(2, {{"Budikrun", "1"}, {"Budikper", "1"}});
    // A period "1" alarm switched off loses both Budikrun and Budiklastrun, which read back empty.
    answerRing(2, RingAnswer::SwitchOff, 5, QDateTime(dec15, QTime(7, 0)));
    EXPECT_EQ(value(2, "Budikrun"), "");
    EXPECT_EQ(value(2, "Budiklastrun"), "");
    // Snooze chosen but the window closed by its close box: off.
    alarm(3, {{"Budikrun", "1"}, {"Budiklastrun", "1.1.2020"}});
    // Even a Budiklastrun from an earlier date is cleared here, while Budikakce records "1" as for
    // a snooze.
    answerRing(3, RingAnswer::SnoozeNotAnswered, 5, QDateTime(dec15, QTime(7, 0)));
    EXPECT_EQ(value(3, "Budikrun"), "");
    EXPECT_EQ(value(3, "Budiklastrun"), "");
    EXPECT_EQ(value(3, "Budikakce"), "1");
}

TEST_F(Alarms, SettingAnAlarmStoresTheFormAndRefusesAWeekdayModeWithoutDays) {
    // An alarm never written loads with defaults: hour 12, its own number as name, pause 500, 5
    // minutes from now and limited rings.
    AlarmForm f = loadAlarmForm(4);
    EXPECT_EQ(f.hour, 12);
    EXPECT_EQ(f.name, "4");
    EXPECT_EQ(f.pause, 500);
    EXPECT_EQ(f.minutesFromNow, 5);
    EXPECT_TRUE(f.limitRings);
    f.period = 3;
    // Weekday mode with no day ticked is refused and writes nothing, not even Budikrun.
    EXPECT_FALSE(setAlarm(4, f, QTime(10, 0)));
    EXPECT_FALSE(RegistryStore::instance().valueExists(alarmKey(4), "Budikrun"));
    f.weekdays[5] = true; // Saturday
    f.fromNow = true;
    f.minutesFromNow = 300;
    f.sound = 4;
    f.name = QString::fromUtf8("Čaj");
    // With Saturday ticked and 300 minutes from 22:00, the stored time is 3:00, and the form reads
    // back as it was set.
    ASSERT_TRUE(setAlarm(4, f, QTime(22, 0)));
    const AlarmForm back = loadAlarmForm(4);
    EXPECT_EQ(back.hour, 3);
    EXPECT_EQ(back.minute, 0);
    EXPECT_TRUE(back.fromNow);
    EXPECT_EQ(back.period, 3);
    EXPECT_EQ(back.weekdays, f.weekdays);
    EXPECT_EQ(back.sound, 4);
    EXPECT_EQ(back.name, QString::fromUtf8("Čaj"));
    EXPECT_EQ(RegistryStore::instance().readString(alarmKey(4), "Budikso"), "1");
    EXPECT_EQ(RegistryStore::instance().readString(alarmKey(4), "Budikkdy"), "2");
    // After switchOffAlarm, readAlarm reports the alarm as not set.
    switchOffAlarm(4);
    EXPECT_FALSE(readAlarm(4).set);
}

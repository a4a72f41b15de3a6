// Tasks in the data file: the roll-over of repeating tasks, deleting a task and
// the stored form of a task's text.
#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/datafile.h"
#include "records/records.h"
#include "records/tasks.h"
#include "support/testenv.h"

#include <QFile>

using namespace kx;

namespace {

// Parses the bytes as given, without the encoding or CR LF conversion the record tests apply.
IniDocument docOf(const char *text) {
    IniDocument doc;
    doc.parse(QByteArray(text));
    return doc;
}

// Builds a date-time from day, month and year, at noon unless an hour and minute are given.
QDateTime at(int d, int m, int y, int h = 12, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

} // namespace

// Starting 1.3.2025 with an empty end, the weekly series begins one week later, on 8.3.2025, and
// stops after 52 dates at 28.2.2026, 364 days after the start. No 53rd key appears, and the empty
// end is not filled in.
TEST(TaskRollOver, WeeklyTaskWithoutEndGetsFiftyTwoWeeksUpTo370DaysAhead) {
    IniDocument doc = docOf("[jine]\njine=1\n[j1]\ndd=1\nmm=3\nyy=2025\npr=0\ntx=a\\n\npe=1\ned=\ntp=1\n");
    rollOverTasks(doc, 1, at(1, 3, 2025));
    const QList<QDate> occ = taskOccurrences(doc, 1);
    ASSERT_EQ(occ.size(), 52);
    EXPECT_EQ(occ.first(), QDate(2025, 3, 8));
    EXPECT_EQ(occ.last(), QDate(2026, 2, 28));
    EXPECT_FALSE(doc.valueExists("j1", "yy53"));
    EXPECT_EQ(doc.readString("j1", "ed"), QString()); // no end stays no end
}

// The document is built by writes rather than parsed. Task number 0 rolls over j1 here, just as it
// changes several tasks in the bad-values test. In both cases, once a short month lowers the day
// to 28, later months stay on 28 instead of going back to 30 or 31.
TEST(TaskRollOver, MonthlyTaskKeepsADayLoweredToAShortMonthsEnd) {
    struct Case {
        int d, m, y;
        QList<QDate> firstDates;
    };
    const Case cases[] = {
        {31, 1, 2026, {QDate(2026, 2, 28), QDate(2026, 3, 28), QDate(2026, 4, 28), QDate(2026, 5, 28)}},
        {30, 11, 2025, {QDate(2025, 12, 30), QDate(2026, 1, 30), QDate(2026, 2, 28), QDate(2026, 3, 28)}},
    };
    for (const Case &c : cases) {
        IniDocument doc;
        doc.writeString("jine", "jine", "1");
        doc.writeInteger("j1", "dd", c.d);
        doc.writeInteger("j1", "mm", c.m);
        doc.writeInteger("j1", "yy", c.y);
        doc.writeString("j1", "pe", "1");
        doc.writeString("j1", "tp", "2");
        rollOverTasks(doc, 0, QDateTime(QDate(c.y, c.m, c.d), QTime(8, 0)));
        const QList<QDate> occ = taskOccurrences(doc, 1);
        ASSERT_GE(occ.size(), c.firstDates.size()) << c.d << "." << c.m;
        EXPECT_EQ(occ.mid(0, c.firstDates.size()), c.firstDates) << c.d << "." << c.m;
    }
}

// Kind 3 with pd=10 from 1.3.2025 gives 11.3, 21.3 and 31.3, so a date on the end day is kept. The
// end "31.03.2025" is written back without leading zeros.
TEST(TaskRollOver, EveryTenDaysUpToAnEndDateKeepsTheEndDayAndRewritesTheEndInDateForm) {
    IniDocument doc = docOf("[jine]\njine=1\n[j1]\ndd=1\nmm=3\nyy=2025\npe=1\ned=31.03.2025\ntp=3\npd=10\n");
    rollOverTasks(doc, 1, at(1, 3, 2025));
    EXPECT_EQ(taskOccurrences(doc, 1), (QList<QDate>{QDate(2025, 3, 11), QDate(2025, 3, 21), QDate(2025, 3, 31)}));
    EXPECT_EQ(doc.readString("j1", "ed"), "31.3.2025");
}

// With pe=0 the serialized bytes do not change at all; nothing is even rewritten into the
// program's form.
TEST(TaskRollOver, TaskThatDoesNotRepeatIsLeftAsItIs) {
    IniDocument doc = docOf("[jine]\njine=1\n[j1]\ndd=1\nmm=3\nyy=2025\npe=0\ntp=1\n");
    const QByteArray before = doc.serialize();
    rollOverTasks(doc, 0, at(1, 3, 2025));
    EXPECT_EQ(doc.serialize(), before);
}

// Each task fails on its own without stopping the loop. j1's 31.2.2025 is no date and gives
// nothing. pd 0 and pd -3 both act as a five-day step (6.3, then past the end 10.3). j4's
// unreadable end acts as no end but is kept as stored. Kind 9 gives nothing.
TEST(TaskRollOver, BadValuesOfOneTaskNeitherHangNorStopTheOthers) {
    // j1: no date; j2: pd 0; j3: pd negative; j4: an end that is no date; j5: unknown kind.
    IniDocument doc = docOf("[jine]\njine=5\n"
                            "[j1]\ndd=31\nmm=2\nyy=2025\npe=1\ntp=1\n"
                            "[j2]\ndd=1\nmm=3\nyy=2025\npe=1\ned=10.3.2025\ntp=3\npd=0\n"
                            "[j3]\ndd=1\nmm=3\nyy=2025\npe=1\ned=10.3.2025\ntp=3\npd=-3\n"
                            "[j4]\ndd=1\nmm=3\nyy=2025\npe=1\ned=zitra\ntp=1\n"
                            "[j5]\ndd=1\nmm=3\nyy=2025\npe=1\ntp=9\n");
    rollOverTasks(doc, 0, at(1, 3, 2025));
    EXPECT_TRUE(taskOccurrences(doc, 1).isEmpty());
    const QList<QDate> fiveDays{QDate(2025, 3, 6)};
    EXPECT_EQ(taskOccurrences(doc, 2), fiveDays);
    EXPECT_EQ(taskOccurrences(doc, 3), fiveDays);
    EXPECT_EQ(taskOccurrences(doc, 4).size(), 52); // as without an end
    EXPECT_EQ(doc.readString("j4", "ed"), "zitra");
    EXPECT_TRUE(taskOccurrences(doc, 5).isEmpty());
}

// The stored day stays 29, so common years fall on 1 March and 2028 returns to 29 February; the
// end 1.3.2029 is included.
TEST(TaskRollOver, YearlyTaskOn29FebruaryFallsOn1MarchInCommonYearsAndReturnsInLeapYears) {
    IniDocument doc = docOf("[jine]\njine=1\n[j1]\ndd=29\nmm=2\nyy=2024\npe=1\ned=1.3.2029\ntp=4\n");
    rollOverTasks(doc, 1, at(1, 1, 2025));
    EXPECT_EQ(taskOccurrences(doc, 1), (QList<QDate>{QDate(2025, 3, 1), QDate(2026, 3, 1), QDate(2027, 3, 1),
                                                     QDate(2028, 2, 29), QDate(2029, 3, 1)}));
}

// The second run replaces the first run's series: only 8.3 and 15.3 remain, and the keys of its
// third to fifty-second dates are deleted, as dd3 and mm52 show.
TEST(TaskRollOver, OccurrencesOfAnEarlierRunBeyondTheNewEndAreRemoved) {
    IniDocument doc = docOf("[jine]\njine=1\n[j1]\ndd=1\nmm=3\nyy=2025\npe=1\ned=\ntp=1\n");
    rollOverTasks(doc, 1, at(1, 3, 2025));
    ASSERT_EQ(taskOccurrences(doc, 1).size(), 52);
    doc.writeString("j1", "ed", "15.3.2025");
    rollOverTasks(doc, 1, at(1, 3, 2025));
    EXPECT_EQ(taskOccurrences(doc, 1), (QList<QDate>{QDate(2025, 3, 8), QDate(2025, 3, 15)}));
    EXPECT_FALSE(doc.valueExists("j1", "dd3"));
    EXPECT_FALSE(doc.valueExists("j1", "mm52"));
}

// With jine=1, task 2 is past the count, so its present j2 section is not rolled over, and j1 is
// left alone too.
TEST(TaskRollOver, ANumberOutsideTheTasksChangesNothing) {
    IniDocument doc =
        docOf("[jine]\njine=1\n[j1]\ndd=1\nmm=3\nyy=2025\npe=1\ntp=1\n[j2]\ndd=1\nmm=3\nyy=2025\npe=1\ntp=1\n");
    rollOverTasks(doc, 2, at(1, 3, 2025));
    EXPECT_TRUE(taskOccurrences(doc, 2).isEmpty());
    EXPECT_TRUE(taskOccurrences(doc, 1).isEmpty());
}

class TaskFile : public test::Fixture {};

// aktualizujukoly works on the document opened by otevridata with the clock set to the start date.
// A fresh IniDocument loaded from the path proves the 52 dates were saved, not only kept in
// memory.
TEST_F(TaskFile, RollOverOfTheDataFileIsSavedAtOnce) {
    home.writeProgramFile("data.ini", "[jine]\r\njine=1\r\n[j1]\r\ndd=1\r\nmm=3\r\nyy=2025\r\npe=1\r\ned=\r\ntp=1\r\n");
    otevridata();
    Clock::set(at(1, 3, 2025));
    aktualizujukoly(0);
    IniDocument saved;
    saved.load(dataFilePath());
    EXPECT_EQ(taskOccurrences(saved, 1).size(), 52);
}

// vymazukol(2) moves j3, including its occurrence keys, into j2, sets jine to 2 and removes j3.
// The second call removes the task that is now last without moving anything. j1 is untouched in
// both cases, and each result is reloaded from disk.
TEST_F(TaskFile, DeletingATaskMovesTheLastOneWithItsOccurrencesIntoItsPlace) {
    home.writeProgramFile("data.ini", "[jine]\r\njine=3\r\n"
                                      "[j1]\r\ntx=první\\n\r\n"
                                      "[j2]\r\ntx=druhý\\n\r\n"
                                      "[j3]\r\ntx=třetí\\n\r\npe=1\r\nyy1=2026\r\ndd1=8\r\nmm1=3\r\n");
    otevridata();
    vymazukol(2);
    IniDocument saved;
    saved.load(dataFilePath());
    EXPECT_EQ(saved.readString("jine", "jine"), "2");
    EXPECT_EQ(saved.readString("j2", "tx"), "třetí\\n");
    EXPECT_EQ(taskOccurrences(saved, 2), QList<QDate>{QDate(2026, 3, 8)});
    EXPECT_FALSE(saved.sectionExists("j3"));

    vymazukol(2); // the last task is simply gone
    saved.load(dataFilePath());
    EXPECT_EQ(saved.readString("jine", "jine"), "1");
    EXPECT_FALSE(saved.sectionExists("j2"));
    EXPECT_EQ(saved.readString("j1", "tx"), "první\\n");
}

// Two empty lines inside the text survive, while three cut off everything from the first of them;
// an empty list stores nothing.
TEST(TaskText, LinesAreStoredWithAMarkEachAndCutAtThreeEmptyLines) {
    struct Case {
        QStringList lines;
        QString stored;
    };
    const Case cases[] = {
        {{"Zaplatit", "nájem"}, "Zaplatit\\nnájem\\n"},
        {{"a", "", "b"}, "a\\n\\nb\\n"},
        {{"a", "", "", "b"}, "a\\n\\n\\nb\\n"},
        {{"a", "", "", "", "b"}, "a\\n"},
        {{}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(storeLines(c.lines), c.stored) << c.lines.join('|').toStdString();
}

// A round trip through the editor keeps a stored text with its marks exactly, a trailing empty
// line included. A text with no final mark comes back with one added.
TEST(TaskText, ATextReadIntoTheEditorAndStoredAgainStaysTheSame) {
    for (const QString stored : {QStringLiteral("Zaplatit\\nnájem\\n"), QStringLiteral("a\\n\\n"),
                                 QStringLiteral("a\\n\\nb\\n"), QStringLiteral("bez značky")}) {
        const QString shown = storedTextToEditor(stored);
        const QString again = storeLines(editorLines(shown));
        if (stored.endsWith("\\n"))
            EXPECT_EQ(again, stored) << stored.toStdString();
        else
            EXPECT_EQ(again, stored + "\\n") << stored.toStdString(); // the last line gets its mark
    }
}

// The one reader of a task that the engine, the lists, the calendars and the editor share.
TEST(TaskReading, OneSectionGivesTheTaskItsDatesAndTheKeysAsStored) {
    const IniDocument doc =
        docOf("[jine]\njine=1\n[j1]\nDD=5\nmm=03\nyy=2026\npr=2\nCh=8\ncm=5\ntx=Porada\\nv poledne\n"
              "pe=1\ntp=3\npd=0\ned=1.6.2026\ndd1=12\nmm1=3\nyy1=2026\npr1=1\n"
              "dd2=x\nmm2=\nyy2=2026\ndd03=9\ndd99999999=1\n");
    // The keys cover DD and Ch in mixed case and mm=03 with a leading zero. dd1 to pr1 form a
    // second date, dd2=x with an empty mm2 a third, dd03 has a zero-padded suffix and dd99999999 a
    // huge one.
    const Task t = readTask(doc, 1);
    EXPECT_EQ(t.text, QStringLiteral("Porada\\nv poledne"));
    EXPECT_EQ(t.hour, QStringLiteral("8"));
    EXPECT_EQ(t.minute, QStringLiteral("5"));
    EXPECT_TRUE(t.hasTime());
    EXPECT_TRUE(t.repeats);
    EXPECT_EQ(t.kind, EveryNDays);
    EXPECT_EQ(t.period, 0); // as stored; the roll-over and the editor take 5 for it
    EXPECT_EQ(t.end, QStringLiteral("1.6.2026"));
    // Keys match in any case; "dd03" is no occurrence, and a mistyped huge suffix
    // makes no table of its size.
    ASSERT_EQ(t.dates.size(), 3u);
    const struct {
        size_t k;
        int day, month, year, lead;
        bool dayPlain, monthPlain, given;
    } cases[] = {
        {0, 5, 3, 2026, 2, true, false, true}, // "03" is a number, but not written as this program writes one
        {1, 12, 3, 2026, 1, true, true, true},
        {2, 0, 0, 2026, 2, false, false, false}, // "x" is no number, an empty month no date; no pr2: the task's pr
    };
    for (const auto &c : cases) {
        const TaskDate &d = t.dates[c.k];
        EXPECT_EQ(d.day.value, c.day) << c.k;
        EXPECT_EQ(d.month.value, c.month) << c.k;
        EXPECT_EQ(d.year.value, c.year) << c.k;
        EXPECT_EQ(d.lead.value, c.lead) << c.k;
        EXPECT_EQ(d.day.plain, c.dayPlain) << c.k;
        EXPECT_EQ(d.month.plain, c.monthPlain) << c.k;
        EXPECT_EQ(d.given(), c.given) << c.k;
    }
    // The day key exists but is not a number, so given is set, isNumber is not, and valueOr
    // returns the fallback.
    EXPECT_TRUE(t.dates[2].day.given);
    EXPECT_FALSE(t.dates[2].day.isNumber);
    EXPECT_EQ(t.dates[2].day.valueOr(kNoYear), kNoYear);
}

// The engine reads the tasks beside its record threads through the places of their
// sections; what it reads there is what reading by number gives.
TEST(TaskReading, ATaskReadAtThePlaceOfItsSectionIsTheTaskReadByNumber) {
    // Section names match in any case (J3), and the second J5 joins j5: j5's own dd=1 stays, J5
    // supplies the missing month and year and adds a second date. j6 is missing, and j7 gains a
    // third date through writes after the parse.
    IniDocument doc;
    doc.parse(cp1250::encode(QString::fromUtf8(
        "[jine]\njine=7\n"
        "[j1]\ndd=5\nDD=6\nmm=3\nyy=2026\ntx=první\ntx=druhý\npe=1\npe=0\n" // the first of a key twice
        "[j2]\ntx=jen text\n"                                               // no date, no time
        "[J3]\nDd=3\nMM=4\nYy=2027\nPE=1\nTp=2\nCH=9\ncM=30\nPR=2\n"        // keys and name in any case
        "[j4]\ndd=1\nmm=1\nyy=2027\ntx=Příliš žluťoučký kůň\\núpěl ďábelské ódy\n"
        "[j5]\ndd=1\ntx=první běh\n"
        "[j7]\ndd=9\nmm=9\nyy=2029\ndd1=16\nmm1=9\nyy1=2029\n"
        "[J5]\ndd=2\nmm=5\nyy=2028\ndd1=8\nmm1=5\nyy1=2028\n"))); // standing twice: its keys join the first
    doc.writeString(QStringLiteral("j7"), QStringLiteral("dd2"),
                    QStringLiteral("23")); // a section written since the load
    doc.writeString(QStringLiteral("j7"), QStringLiteral("mm2"), QStringLiteral("9"));
    doc.writeString(QStringLiteral("j7"), QStringLiteral("yy2"), QStringLiteral("2029"));
    const struct {
        int n;
        int day, month, year, lead;
        const char *text;
        bool repeats;
        int kind;
        const char *hour, *minute;
        size_t dates;
    } cases[] = {
        {1, 5, 3, 2026, 0, "první", true, NoRepetition, "", "", 1},
        {2, 0, 0, 0, 0, "jen text", false, NoRepetition, "", "", 1},
        {3, 3, 4, 2027, 2, "", true, Monthly, "9", "30", 1},
        {4, 1, 1, 2027, 0, "Příliš žluťoučký kůň\\núpěl ďábelské ódy", false, NoRepetition, "", "", 1},
        {5, 1, 5, 2028, 0, "první běh", false, NoRepetition, "", "", 2},
        {6, 0, 0, 0, 0, "", false, NoRepetition, "", "", 1}, // no section
        {7, 9, 9, 2029, 0, "", false, NoRepetition, "", "", 3},
    };
    const std::vector<int> places = doc.numberedSections(7, QLatin1StringView("j"));
    // numberedSections returns one place per task number from 0 to 7, which is why there are 8
    // entries; missing j6 has place -1.
    ASSERT_EQ(places.size(), 8u);
    EXPECT_EQ(places[6], -1);
    for (const auto &c : cases) {
        // Each case is read twice, once by number and once at its section's place, and both reads
        // must give the same task.
        for (const Task &t : {readTask(doc, c.n), readTaskAt(doc, places[size_t(c.n)])}) {
            EXPECT_EQ(t.own().day.value, c.day) << c.n;
            EXPECT_EQ(t.own().month.value, c.month) << c.n;
            EXPECT_EQ(t.own().year.value, c.year) << c.n;
            EXPECT_EQ(t.own().lead.value, c.lead) << c.n;
            EXPECT_EQ(t.text, QString::fromUtf8(c.text)) << c.n;
            EXPECT_EQ(t.repeats, c.repeats) << c.n;
            EXPECT_EQ(t.kind, c.kind) << c.n;
            EXPECT_EQ(t.hour, QString::fromUtf8(c.hour)) << c.n;
            EXPECT_EQ(t.minute, QString::fromUtf8(c.minute)) << c.n;
            EXPECT_EQ(t.dates.size(), c.dates) << c.n;
        }
    }
    EXPECT_EQ(taskOccurrences(doc, 7), (QList<QDate>{QDate(2029, 9, 16), QDate(2029, 9, 23)}));
    EXPECT_EQ(taskOccurrences(doc, 5), QList<QDate>{QDate(2028, 5, 8)});
}

// A long series whose keys stand in any order, some twice: each date is the first
// of its keys, as readInteger finds it, also far past the first sixteen dates.
TEST(TaskReading, ALongSeriesInAnyOrderKeepsTheFirstOfEachKey) {
    // The forty dates are written from the last to the first, with DD in capitals. The later lines
    // repeat keys (dd3, DD17, mM33, yy40, dd41, pr41/PR41) so that only the first of each may
    // count.
    QByteArray text = "[jine]\njine=1\n[j1]\ndd=1\nmm=1\nyy=2026\npe=1\ntp=1\n";
    for (int k = 40; k >= 1; --k) // the last date first
        text += "yy" + QByteArray::number(k) + "=2026\nDD" + QByteArray::number(k) + "=" +
                QByteArray::number(k % 28 + 1) + "\nmm" + QByteArray::number(k) + "=" + QByteArray::number(k % 12 + 1) +
                "\n";
    text += "dd3=30\nDD17=30\nmM33=13\nyy40=1999\ndd41=5\ndd41=6\npr41=2\nPR41=3\n";
    IniDocument doc;
    doc.parse(text);
    const std::vector<int> places = doc.numberedSections(1, QLatin1StringView("j"));
    // Every field is checked against readInteger on the same key, so both readers must share its
    // first-of-a-key rule. Date 41 has only a day and a lead, so it is present but not given.
    for (const Task &t : {readTaskAt(doc, places[1]), readTask(doc, 1)}) {
        ASSERT_EQ(t.dates.size(), 42u);
        for (int k = 0; k <= 41; ++k) {
            const QString n = k ? QString::number(k) : QString();
            const TaskDate &d = t.dates[size_t(k)];
            EXPECT_EQ(d.day.value, doc.readInteger(QStringLiteral("j1"), taskkey::day + n, 0)) << k;
            EXPECT_EQ(d.month.value, doc.readInteger(QStringLiteral("j1"), taskkey::month + n, 0)) << k;
            EXPECT_EQ(d.year.value, doc.readInteger(QStringLiteral("j1"), taskkey::year + n, 0)) << k;
            EXPECT_EQ(d.lead.value, doc.readInteger(QStringLiteral("j1"), taskkey::lead + n, 0)) << k;
            EXPECT_EQ(d.given(), k <= 40) << k;
        }
        EXPECT_EQ(t.dates[3].day.value, 4);
        EXPECT_EQ(t.dates[41].day.value, 5);
        EXPECT_EQ(t.dates[41].lead.value, 2);
    }
}

// Task 1 is an empty section, task 2 is counted but has no section, and 7 is past the count. Each
// reads as one date that is not given, with no time and no repetition, and with the default
// period.
TEST(TaskReading, AMissingTaskAndOneWithoutKeysReadAsEmpty) {
    const IniDocument doc = docOf("[jine]\njine=2\n[j1]\n");
    for (int n : {1, 2, 7}) {
        const Task t = readTask(doc, n);
        ASSERT_EQ(t.dates.size(), 1u) << n;
        EXPECT_FALSE(t.own().year.given) << n;
        EXPECT_EQ(t.own().year.valueOr(kNoYear), kNoYear) << n;
        EXPECT_FALSE(t.hasTime()) << n;
        EXPECT_FALSE(t.repeats) << n;
        EXPECT_EQ(t.period, kDefaultTaskPeriod) << n;
    }
}

// Writing goes through taskFromForm and writeTask. The end comes back in d.M.yyyy form, and the
// shown text gains a closing line break.
TEST(TaskReading, ATaskWrittenAndReadAgainIsTheSame) {
    IniDocument doc = docOf("[jine]\njine=1\n");
    TaskForm form;
    form.text = QStringLiteral("Zavolat\nmámě");
    form.day = 29, form.month = 2, form.year = 2028;
    form.hasTime = true, form.hour = 7, form.minute = 5;
    form.leadIndex = 8; // 14 days
    form.repeats = true, form.kind = EveryNDays, form.period = 20;
    form.hasEnd = true, form.end = QDate(2028, 12, 31);
    writeTask(doc, 1, taskFromForm(form));
    const Task t = readTask(doc, 1);
    EXPECT_EQ(t.own().day.value, 29);
    EXPECT_EQ(t.own().month.value, 2);
    EXPECT_EQ(t.own().year.value, 2028);
    EXPECT_EQ(t.own().lead.value, 14);
    EXPECT_EQ(t.hour, QStringLiteral("7"));
    EXPECT_EQ(t.minute, QStringLiteral("5"));
    EXPECT_EQ(storedTextToEditor(t.text), QStringLiteral("Zavolat\nmámě\n"));
    EXPECT_TRUE(t.repeats);
    EXPECT_EQ(t.kind, EveryNDays);
    EXPECT_EQ(t.period, 20);
    EXPECT_EQ(t.end, QStringLiteral("31.12.2028"));
}

// Data from old, imported or damaged files: short years, tasks without a year, counts
// beyond the sections present, huge days.
#include "platform/ini.h"
#include "records/dates.h"
#include "records/records.h"
#include "records/tasks.h"
#include "support/hang.h"

#include <QElapsedTimer>

#include <climits>

#include <gtest/gtest.h>

using namespace kx;

namespace {

IniDocument docOf(const char *text) {
    IniDocument doc;
    doc.parse(QByteArray(text));
    return doc;
}

} // namespace

TEST(ShortDates, ATwoDigitYearReadsAsThePlatformReadIt) {
    const struct {
        const char *text;
        QDate date; // invalid: no date
    } cases[] = {
        {"31.3.25", QDate(2025, 3, 31)},
        {"1.1.00", QDate(2000, 1, 1)},
        {"1.1.49", QDate(2049, 1, 1)},
        {"1.1.50", QDate(1950, 1, 1)},
        {"24.12.99", QDate(1999, 12, 24)},
        {"5.6.7", QDate(2007, 6, 5)},
        {"31.3.2025", QDate(2025, 3, 31)},
        {"1.1.0999", QDate(999, 1, 1)},
        {"29.2.01", QDate()},
        {"29.2.04", QDate(2004, 2, 29)},
        {"1.1.", QDate()},
        {"1.1.-5", QDate()},
    };
    for (const auto &c : cases) {
        QDate got;
        const bool ok = parseShortDate(QString::fromLatin1(c.text), got);
        EXPECT_EQ(ok, c.date.isValid()) << c.text;
        if (ok)
            EXPECT_EQ(got, c.date) << c.text;
    }
}

TEST(ShortDates, ASeriesWhoseEndHasATwoDigitYearEndsThatDay) {
    IniDocument doc =
        docOf("[jine]\njine=1\n[j1]\ndd=1\nmm=3\nyy=2025\npr=0\ntx=a\\n\npe=1\ned=31.3.25\ntp=3\npd=10\n");
    rollOverTasks(doc, 1, QDateTime(QDate(2025, 3, 1), QTime(12, 0)));
    EXPECT_EQ(taskOccurrences(doc, 1), (QList<QDate>{QDate(2025, 3, 11), QDate(2025, 3, 21), QDate(2025, 3, 31)}));
    EXPECT_EQ(doc.readString("j1", "ed"), QStringLiteral("31.3.2025"));
}

TEST(TasksWithoutAYear, AYearlyTaskOf999RollsOverFromThisYear) {
    // Counted from the year 1000 such a task got about a thousand occurrences.
    const struct {
        const char *task;
        QList<QDate> occurrences;
    } cases[] = {
        {"[jine]\njine=1\n[j1]\ndd=10\nmm=12\nyy=999\npr=0\ntx=a\\n\npe=1\ned=\ntp=4\n", {QDate(2027, 12, 10)}},
        {"[jine]\njine=1\n[j1]\ndd=24\nmm=12\nyy=999\npr=0\ntx=a\\n\npe=1\ned=\ntp=4\n", {}},
    };
    for (const auto &c : cases) {
        IniDocument doc = docOf(c.task);
        rollOverTasks(doc, 1, QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
        EXPECT_EQ(taskOccurrences(doc, 1), c.occurrences) << c.task;
        EXPECT_EQ(doc.readString("j1", "yy"), QStringLiteral("999")); // the task itself is not changed
    }
}

TEST(BoundedCounts, ACountBeyondTheSectionsWalksOnlyTheSectionsThere) {
    const struct {
        const char *text;
        int records, tasks;
        bool cut;
    } cases[] = {
        {"[pocet]\npocet=2147483647\n[1]\njm=A\n", 1, 0, true},
        {"[pocet]\npocet=3\n[1]\njm=A\n[3]\njm=C\n", 3, 0, false}, // a gap inside reads as an empty record
        {"[pocet]\npocet=5\n[1]\n[2]\n[j1]\n[jine]\njine=4\n", 2, 1, true},
        {"[pocet]\npocet=2\n[1]\n[2]\n[3]\n[jine]\njine=1\n[J1]\n", 2, 1,
         false}, // a section beyond the count stays out
        {"[pocet]\npocet=-4\n[1]\n", 0, 0, false},
        {"[pocet]\npocet=4\n[01]\n[1x]\n[2]\n", 2, 0, true}, // only sections named by their number count
        {"", 0, 0, false},
    };
    for (const auto &c : cases) {
        const IniDocument doc = docOf(c.text);
        EXPECT_EQ(recordCount(doc), c.records) << c.text;
        EXPECT_EQ(taskCount(doc), c.tasks) << c.text;
        EXPECT_EQ(countsExceedSections(doc), c.cut) << c.text;
    }
}

TEST(BoundedCounts, GreetingsAreCountedByTheirKeysNotBySections) {
    const struct {
        const char *text;
        int greetings;
    } cases[] = {
        {"[blahoprani]\npocet=2147483647\nn1=A\n1=a\n", 1},
        {"[blahoprani]\npocet=5\nn1=A\n1=a\nn2=B\n2=b\nn3=C\n3=c\nn4=D\n4=d\nn5=E\n5=e\n", 5},
        {"[blahoprani]\npocet=4\nn1=A\n1=a\n3=c\n", 3},    // a text without its name still counts
        {"[blahoprani]\npocet=9\nn2=B\nn12=L\nx7=?\n", 2}, // a key beyond the count stays out
        {"[blahoprani]\npocet=-3\nn1=A\n", 0},
        {"[blahoprani]\nn1=A\n1=a\n", 0},
        {"[pocet]\npocet=2\n[1]\n[2]\n", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(greetingCount(docOf(c.text)), c.greetings) << c.text;
}

TEST(BoundedCounts, AHugeCountNeitherHangsTheRollOverNorADelete) {
    IniDocument doc = docOf("[pocet]\npocet=2147483647\n[1]\njm=A\n[2]\njm=B\n[jine]\njine=2147483647\n"
                            "[j1]\ndd=1\nmm=3\nyy=2026\npe=1\ntp=2\ned=\n");
    QElapsedTimer t;
    t.start();
    rollOverTasks(doc, 0, QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    EXPECT_EQ(taskOccurrences(doc, 1).size(), 12);
    deleteRecord(doc, 1); // the last record there is moves into its place
    EXPECT_EQ(doc.readString("1", "jm"), QStringLiteral("B"));
    EXPECT_EQ(doc.readString("pocet", "pocet"), QStringLiteral("1"));
    // Walking the count's two thousand million numbers would hang; the entries there take no time.
    EXPECT_LT(t.elapsed(), kx::test::kHangMilliseconds);
}

TEST(DayOfYear, NoDayOverflows) {
    const struct {
        int year, month, day, expected;
    } cases[] = {
        {2024, 3, 1, 61},
        {2023, 3, 1, 60},
        {2024, 12, INT_MAX, INT_MAX},
        {2024, 13, INT_MAX, INT_MAX},
        {2024, 1, INT_MIN, INT_MIN},
        {2024, 12, INT_MIN, INT_MIN + 335},
    };
    for (const auto &c : cases)
        EXPECT_EQ(denroku(c.year, c.month, c.day), c.expected) << c.year << "." << c.month << "." << c.day;
}

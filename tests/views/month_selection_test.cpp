// The month calendar's marked days, the walk to the next and previous marked
// day, and the selection commands.
#include "views/month_selection.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/namedays.h"
#include "records/state.h"
#include "texts/ui_texts.h"
#include "views/day_listing.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace kx;

namespace {

// Each test starts from Czech texts, the built-in namedays and zjistivelikonoce(2026); the checks
// below that expect 6 April to be marked rest on that year.
class Marked : public ::testing::Test {
protected:
    void SetUp() override {
        assignCzechTexts();
        fillBuiltinNamedays();
        zjistivelikonoce(2026);
    }
    // The INI text is written here in UTF-8 and encoded to cp1250 before parsing, so the table is
    // built from the same bytes a stored file would hold.
    MarkedDayTable table(const char *ini) {
        IniDocument doc;
        doc.parse(cp1250::encode(QString::fromUtf8(ini)));
        MarkedDayTable t;
        t.build(doc);
        return t;
    }
};

// The earliest day comes from earliestCalendarDay and the latest is 365 days after today, the same
// span that latestCalendarDay gives when both of its dates are today.
SelectionBounds bounds(QDate today) { return {earliestCalendarDay(), today.addDays(365), today}; }

} // namespace

// Record 1 marks 29 February from dn/mn and 7 June from dj2/mj2, while ds is empty with ms=3, so 1
// March stays unmarked. Task j1 marks 10 March 2026 and 11 September 2031, but dd2/mm2 has no yy2,
// so 1 October is not marked. Each mark holds in every year, not only in the stored one.
TEST_F(Marked, HolidaysRecordsAndEveryStoredTaskOccurrenceMarkTheirDayInEveryYear) {
    MarkedDayTable t = table("[pocet]\npocet=2\n[1]\ndn=29\nmn=2\nds=\nms=3\ndj2=7\nmj2=6\n[2]\ndx=40\nmx=1\n"
                             "[jine]\njine=1\n[j1]\ndd=10\nmm=3\nyy=2026\ndd1=11\nmm1=9\nyy1=2031\ndd2=1\nmm2=10\n");
    EXPECT_TRUE(t.marked(1, 1)); // Nový rok
    EXPECT_TRUE(t.marked(4, 6)); // Easter Monday of the table's year
    EXPECT_TRUE(t.marked(2, 29));
    EXPECT_TRUE(t.marked(6, 7));
    EXPECT_TRUE(t.marked(3, 10));
    EXPECT_TRUE(t.marked(9, 11));
    EXPECT_FALSE(t.marked(10, 1)); // no year: the occurrences end there
    EXPECT_FALSE(t.marked(3, 1));  // an empty day marks nothing
    // A row lists the month's marked days followed by 999. March holds 10 and 999, so boldDays
    // gives {10} while pocettucnychdnu counts both entries and gives 2. August has no marked day,
    // holds only 999 and counts 1.
    EXPECT_EQ(t.row(3), (std::vector<int>{10, 999}));
    EXPECT_EQ(t.boldDays(3), (std::vector<int>{10}));
    EXPECT_EQ(t.pocettucnychdnu(3), 2);
    EXPECT_EQ(t.row(8), (std::vector<int>{999}));
    EXPECT_EQ(t.pocettucnychdnu(8), 1);
}

TEST_F(Marked, NextAndPreviousFindALeapDayEventOnTheDayItFallsOnInEachYear) {
    const MarkedDayTable t = table("[pocet]\npocet=1\n[1]\njm=Jan\npr=Novák\ndn=29\nmn=2\nrn=2000\n"
                                   "[jine]\njine=1\n[j1]\ndd=10\nmm=3\nyy=2026\n");
    // Today is 10 February 2026, so the selectable range runs to 10 February 2027.
    SelectionBounds b = bounds(QDate(2026, 2, 10));
    // A common year has no 29 February: the birthday falls on 1 March.
    Selection s = nextMarkedDay(t, {QDate(2026, 2, 20), QDate(2026, 2, 20)}, b);
    EXPECT_EQ(s, (Selection{QDate(2026, 3, 1), QDate(2026, 3, 1)}));
    s = nextMarkedDay(t, s, b);
    EXPECT_EQ(s, (Selection{QDate(2026, 3, 10), QDate(2026, 3, 10)}));
    s = previousMarkedDay(t, s, b);
    EXPECT_EQ(s, (Selection{QDate(2026, 3, 1), QDate(2026, 3, 1)}));
    s = previousMarkedDay(t, s, b);
    // Going back from 1 March passes February without a stop, since 2026 has no 29 February, and
    // lands on Nový rok.
    EXPECT_EQ(s, (Selection{QDate(2026, 1, 1), QDate(2026, 1, 1)}));
    // The birthday moves with the year: in 2026 it adds the 1st to March, while in the leap year
    // 2028 it stays in February and leaves March with only the task's 10th.
    EXPECT_EQ(t.boldDays(2026, 3), (std::vector<int>{1, 10}));
    EXPECT_EQ(t.boldDays(2028, 3), (std::vector<int>{10}));
    b = bounds(QDate(2028, 2, 10));
    // With bounds for 2028, the next marked day after 20 February is the 29th itself.
    s = nextMarkedDay(t, {QDate(2028, 2, 20), QDate(2028, 2, 20)}, b);
    EXPECT_EQ(s.start, QDate(2028, 2, 29));
    // From 31 December into January of the next year.
    EXPECT_EQ(t.next(QDate(2026, 12, 31)), QDate(2027, 1, 1));
    // Beyond the latest selectable day the selection stays.
    const Selection last{QDate(2027, 2, 5), QDate(2027, 2, 5)};
    // With today on 1 March 2026 the latest day is 1 March 2027, the day the birthday falls on in
    // that common year, and the test expects the selection from 5 February to stay.
    EXPECT_EQ(nextMarkedDay(t, last, bounds(QDate(2026, 3, 1))), last);
}

TEST_F(Marked, PreviousStopsAfterTheEarliestSelectableDay) {
    // A record with no year on 3 January marks that day in every year, 2001 included.
    const MarkedDayTable t = table("[pocet]\npocet=1\n[1]\njm=Jan\ndn=3\nmn=1\n");
    const SelectionBounds b = bounds(QDate(2026, 2, 10));
    const Selection third{QDate(2001, 1, 3), QDate(2001, 1, 3)};
    // Walking back from 10 January 2001 stops on the 3rd.
    EXPECT_EQ(previousMarkedDay(t, {QDate(2001, 1, 10), QDate(2001, 1, 10)}, b), third);
    // Nový rok on 1.1.2001 is the earliest day itself, and before it there is none.
    EXPECT_EQ(previousMarkedDay(t, third, b), third);
}

TEST_F(Marked, WithoutAnyMarkedDayNothingMoves) {
    MarkedDayTable t;
    t.build(IniDocument());
    for (QString &h : recordsState().statnisvatky)
        h.clear();
    t.build(IniDocument());
    const Selection s{QDate(2026, 5, 5), QDate(2026, 5, 5)};
    EXPECT_EQ(nextMarkedDay(t, s, bounds(QDate(2026, 5, 1))), s);
    EXPECT_EQ(previousMarkedDay(t, s, bounds(QDate(2026, 5, 1))), s);
    // recordsState() is shared between tests, so fillBuiltinNamedays is called again before the
    // test ends, as SetUp does.
    fillBuiltinNamedays();
}

// Today is Tuesday 1 December 2026 and the latest day is 1 December 2027. Each case gives the
// command, the selection before, the expected selection and, for NextDays, the day count.
TEST(SelectionCommands, EachCommandAndItsCap) {
    const QDate today(2026, 12, 1);
    SelectionBounds b{earliestCalendarDay(), today.addDays(365), today};
    struct Case {
        SelectionCommand c;
        Selection from, to;
        // The number of days is used by NextDays; the other cases pass 0.
        int n;
    };
    const QDate sunday(2026, 12, 6), wed(2026, 12, 9);
    // NextDays starts the day after the selection and spans n days, 10 to 23 December for 14. With
    // n=0 it still selects one day, and near the end it is cut at the latest day, which leaves
    // three days. Weeks run Monday to Sunday: from Sunday 6 December, WholeWeek takes 30 November
    // to the 6th and NextWeek takes 7 to 13 December. WholeMonth follows the selection's start,
    // and NextMonth from November 2027 is cut to 1 December 2027, the latest day.
    const Case cases[] = {
        {SelectionCommand::Today, {wed, wed}, {today, today}, 0},
        {SelectionCommand::NextDays, {wed, wed}, {wed.addDays(1), wed.addDays(14)}, 14},
        {SelectionCommand::NextDays, {wed, wed}, {wed.addDays(1), wed.addDays(1)}, 0},
        {SelectionCommand::NextDays,
         {b.latest.addDays(-3), b.latest.addDays(-3)},
         {b.latest.addDays(-2), b.latest},
         14},
        {SelectionCommand::WholeWeek, {sunday, sunday}, {QDate(2026, 11, 30), sunday}, 0},
        {SelectionCommand::WholeWeek, {wed, wed}, {QDate(2026, 12, 7), QDate(2026, 12, 13)}, 0},
        {SelectionCommand::NextWeek, {sunday, sunday}, {QDate(2026, 12, 7), QDate(2026, 12, 13)}, 0},
        {SelectionCommand::NextWeek, {wed, wed}, {QDate(2026, 12, 14), QDate(2026, 12, 20)}, 0},
        {SelectionCommand::WholeMonth, {wed, wed.addDays(30)}, {QDate(2026, 12, 1), QDate(2026, 12, 31)}, 0},
        {SelectionCommand::NextMonth, {wed, wed}, {QDate(2027, 1, 1), QDate(2027, 1, 31)}, 0},
        {SelectionCommand::NextMonth, {QDate(2027, 11, 3), QDate(2027, 11, 3)}, {QDate(2027, 12, 1), b.latest}, 0},
    };
    // The message names the command's number and the start date, since every case fails on this
    // one line.
    for (const Case &c : cases)
        EXPECT_EQ(moveSelection(c.c, c.from, b, c.n), c.to) << int(c.c) << " " << c.from.start.toString().toStdString();

    // With the latest day further ahead February of a leap year has its 29th.
    b.latest = today.addDays(10000);
    // From 15 January 2028, NextMonth spans all of February up to the 29th; from 3 February it
    // takes the whole of March.
    const QDate jan(2028, 1, 15), feb(2028, 2, 3);
    EXPECT_EQ(moveSelection(SelectionCommand::NextMonth, {jan, jan}, b),
              (Selection{QDate(2028, 2, 1), QDate(2028, 2, 29)}));
    EXPECT_EQ(moveSelection(SelectionCommand::NextMonth, {feb, feb}, b),
              (Selection{QDate(2028, 3, 1), QDate(2028, 3, 31)}));
}

TEST(SelectionCommands, BoundsAndTheStoredNumberOfDays) {
    const QDate today(2026, 12, 1);
    // When the second date is today the latest day is 365 days ahead; a second date 400 days ahead
    // pushes it to 10000 days.
    EXPECT_EQ(latestCalendarDay(today, today), today.addDays(365));
    EXPECT_EQ(latestCalendarDay(today, today.addDays(400)), today.addDays(10000));
    // An empty, zero or unreadable setting falls back to 14 days, a readable one is used as it
    // stands, and 99 is capped at 60.
    for (const char *v : {"", "0", "abc"})
        EXPECT_EQ(nextDaysFromSetting(QString::fromLatin1(v)), 14) << v;
    EXPECT_EQ(nextDaysFromSetting("7"), 7);
    EXPECT_EQ(nextDaysFromSetting("99"), 60);
}

TEST_F(Marked, TheListingsReadingMarksTheSameDaysAsTheFileItself) {
    // Leading zeros and blanks, empty and unreadable keys, days past the month,
    // task occurrences up to the first missing one.
    const char *const files[] = {
        "[pocet]\npocet=3\n[1]\ndn=05\nmn=1\nds= 7\nms=2 \ndj=x\nmj=3\n[2]\ndx=40\nmx=1\ndp=31\nmp=4\nds=\nms=5\n"
        "[3]\ndj2=29\nmj2=2\ndn=3\nmn=13\n",
        "[pocet]\npocet=1\n[1]\njm=Jan\n"
        "[jine]\njine=2\n[j1]\ndd=10\nmm=03\nyy=2026\ndd1=11\nmm1=9\nyy1=2031\ndd2=1\nmm2=10\n[j2]\ndd=x\nmm=6\n",
    };
    // The first file holds a leading zero (5 January), blanks around ds and ms (7 February), an
    // unreadable dj, day 40 in January, 31 April, an empty ds with ms=5, 29 February from dj2 and
    // month 13. The second holds a record without dates and a task with an unreadable dd.
    for (const char *ini : files) {
        IniDocument doc;
        doc.parse(cp1250::encode(QString::fromUtf8(ini)));
        MarkedDayTable fromFile, fromListing;
        fromFile.build(doc);
        // fromListing reads the same document through readDayListingData and eventDaysOf. Every
        // month's row, trailing 999 included, must match the table built from the file.
        fromListing.build(eventDaysOf(*readDayListingData(doc)));
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(fromListing.row(m), fromFile.row(m)) << ini << " month " << m;
        // The pointers are compared, which picks out the first file because the loop runs over the
        // array's own elements.
        if (ini == files[0]) {
            EXPECT_TRUE(fromListing.marked(1, 5));
            EXPECT_TRUE(fromListing.marked(2, 7));
            EXPECT_TRUE(fromListing.marked(2, 29));
            // 31 April is marked as stored, although April has only 30 days.
            EXPECT_TRUE(fromListing.marked(4, 31));
            // dn=3 with mn=13 names no month, so 3 January stays unmarked.
            EXPECT_FALSE(fromListing.marked(1, 3));
        } else {
            EXPECT_TRUE(fromListing.marked(3, 10));
            EXPECT_TRUE(fromListing.marked(9, 11));
            // The occurrence without a year ends the task's dates, as in the first test.
            EXPECT_FALSE(fromListing.marked(10, 1));
        }
    }
}

// Date, name and sign routines.
#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/dates.h"
#include "records/state.h"
#include "support/testenv.h"
#include "texts/language.h"

#include <QDate>

using kx::test::Fixture;

namespace {

// Day numbers count from 30.12.1899 as zero, so 31.12.1899 is 1 and earlier dates are negative.
// 18.2.1912, day 4432, is also the first date the Chinese sign test below accepts.
TEST(CalendarArithmetic, DayNumbersMatchThePlatformSerialAndRoundTrip) {
    EXPECT_EQ(kx::dayNumber(1899, 12, 30), 0);
    EXPECT_EQ(kx::dayNumber(1899, 12, 31), 1);
    EXPECT_EQ(kx::dayNumber(1912, 2, 18), 4432);
    EXPECT_EQ(kx::dayNumber(2030, 2, 3), 47517);
    // 1.1.0001 .. 31.12.9999; Qt's own dates are Gregorian from 15.10.1582 on.
    EXPECT_EQ(kx::dayNumber(1, 1, 1), -693593);
    EXPECT_EQ(kx::dayNumber(9999, 12, 31), 2958465);
    // Stepping by 97 samples about 37,650 days spread over the whole range. Each one must become a
    // valid QDate and convert back to the same number.
    for (int n = -693593; n <= 2958465; n += 97) {
        const QDate d = kx::dateFromDayNumber(n);
        ASSERT_TRUE(d.isValid()) << n;
        ASSERT_EQ(kx::dayNumber(d), n);
        // The cross-check against Qt's Julian days runs only from 15.10.1582 on, where the two
        // counts are meant to agree.
        if (d >= QDate(1582, 10, 15))
            ASSERT_EQ(d.toJulianDay() - QDate(1899, 12, 30).toJulianDay(), n);
    }
}

// Weekdays run from 1 for Sunday to 7 for Saturday, so day number zero, 30.12.1899, gives 7.
TEST(CalendarArithmetic, WeekdaysCountFromSunday) {
    EXPECT_EQ(kx::weekdaySundayFirst(2026, 12, 13), 1); // Sunday
    EXPECT_EQ(kx::weekdaySundayFirst(2026, 12, 15), 3); // Tuesday
    EXPECT_EQ(kx::weekdaySundayFirst(1899, 12, 30), 7); // Saturday
}

// A year is a leap year if it divides by 4, except centuries, which must divide by 400: 2000 is
// one, 1900 is not. The validity checks reject 31 April, month 13, day 0 and the years 0 and
// 10000, and accept 31.12.9999 as the last date.
TEST(CalendarArithmetic, LeapYearsFollowTheGregorianRule) {
    EXPECT_TRUE(kx::isLeapYear(2000));
    EXPECT_FALSE(kx::isLeapYear(1900));
    EXPECT_TRUE(kx::isLeapYear(2028));
    EXPECT_FALSE(kx::isLeapYear(2026));
    EXPECT_TRUE(kx::overdatum(29, 2, 2000));
    EXPECT_FALSE(kx::overdatum(29, 2, 1900));
    EXPECT_FALSE(kx::platnedatum(31, 4, 2026));
    EXPECT_FALSE(kx::platnedatum(1, 13, 2026));
    EXPECT_FALSE(kx::platnedatum(0, 1, 2026));
    EXPECT_FALSE(kx::platnedatum(1, 1, 0));
    EXPECT_TRUE(kx::platnedatum(31, 12, 9999));
    EXPECT_FALSE(kx::platnedatum(1, 1, 10000));
}

// Every year that divides by four, 1900 included, is given a February of 29 days, so 31.12.1900 is
// day 366. In other years 1 March is day 31+28+1 = 60, and 29 February gets that same 60.
TEST(CalendarArithmetic, DayOfYearCountsFebruaryAs29InEveryFourthYear) {
    EXPECT_EQ(kx::denroku(1900, 12, 31), 366);
    EXPECT_EQ(kx::denroku(2026, 1, 1), 1);
    EXPECT_EQ(kx::denroku(2026, 3, 1), 60);
    EXPECT_EQ(kx::denroku(2026, 2, 29), 60); // the same number as 1 March
    EXPECT_EQ(kx::denroku(2028, 3, 1), 61);
}

// A date equal to today yields today itself; a date already passed moves to the next year. From
// 2.3.2027, for example, 29 February comes next on 29.2.2028. From 1.3.2028 it is 1.3.2029,
// because 2029 is a common year.
TEST(CalendarArithmetic, NextOccurrenceIsTodayOrLaterWith29FebruaryAs1MarchInCommonYears) {
    struct Case {
        QDate today;
        int month, day;
        QDate expected;
    } cases[] = {
        {QDate(2026, 12, 15), 12, 15, QDate(2026, 12, 15)},
        {QDate(2026, 12, 15), 12, 14, QDate(2027, 12, 14)},
        {QDate(2026, 12, 15), 1, 3, QDate(2027, 1, 3)},
        {QDate(2026, 2, 10), 2, 29, QDate(2026, 3, 1)},
        {QDate(2028, 2, 10), 2, 29, QDate(2028, 2, 29)},
        {QDate(2028, 3, 1), 2, 29, QDate(2029, 3, 1)},
        {QDate(2027, 3, 2), 2, 29, QDate(2028, 2, 29)},
        {QDate(2027, 3, 1), 2, 29, QDate(2027, 3, 1)},
        // Next-year occurrences after February across a leap year.
        {QDate(2027, 3, 15), 3, 1, QDate(2028, 3, 1)},
        {QDate(2028, 3, 15), 3, 1, QDate(2029, 3, 1)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(kx::nextOccurrence(c.today, c.month, c.day), c.expected)
            << c.today.toString("d.M.yyyy").toStdString() << " " << c.day << "." << c.month << ".";
        EXPECT_EQ(kx::daysToNextOccurrence(c.today, c.month, c.day), c.today.daysTo(c.expected));
    }
    // Days that no month has give an invalid date, and month 13 makes the day count -1.
    EXPECT_FALSE(kx::nextOccurrence(QDate(2026, 1, 1), 4, 31).isValid());
    EXPECT_FALSE(kx::nextOccurrence(QDate(2026, 1, 1), 2, 30).isValid());
    EXPECT_EQ(kx::daysToNextOccurrence(QDate(2026, 1, 1), 13, 1), -1);
}

// Dates are written as d.M.yyyy without leading zeros. Reading accepts a leading space but rejects
// a day past the month's end, empty text and text without a year.
TEST(CalendarArithmetic, ShortDateTextsReadAndWrite) {
    EXPECT_EQ(kx::shortDate(QDate(2026, 3, 5)), "5.3.2026");
    QDate d;
    EXPECT_TRUE(kx::parseShortDate(" 31.12.2026", d));
    EXPECT_EQ(d, QDate(2026, 12, 31));
    EXPECT_FALSE(kx::parseShortDate("31.4.2026", d));
    EXPECT_FALSE(kx::parseShortDate("", d));
    EXPECT_FALSE(kx::parseShortDate("1.1", d));
}

TEST(CalendarArithmetic, EveryDateOfTheRangeSurvivesAWriteAndARead) {
    // Years of one or two digits are the trap: "8.2.2" reads as 8.2.2002.
    EXPECT_EQ(kx::shortDate(QDate(2, 2, 8)), "8.2.0002");
    EXPECT_EQ(kx::shortDate(QDate(99, 12, 31)), "31.12.0099");
    EXPECT_EQ(kx::shortDate(QDate(100, 1, 1)), "1.1.100");
    // The loop writes and reads back every one of the roughly 3.65 million days in the range.
    for (int n = kx::dayNumber(1, 1, 1); n <= kx::dayNumber(9999, 12, 31); ++n) {
        const QDate date = kx::dateFromDayNumber(n);
        QDate back;
        ASSERT_TRUE(kx::parseShortDate(kx::shortDate(date), back)) << kx::shortDate(date).toStdString();
        ASSERT_EQ(back, date) << kx::shortDate(date).toStdString();
    }
}

// With the clock fixed at 15.3.2023, 1.3.2024 lies 352 days ahead: 366 days to 15.3.2024, because
// 29.2.2024 falls inside, minus 14. Past dates count negative, and 29.2.2023 counts as 1.3.2023.
TEST(DaysFromToday, AreTheCalendarDifferenceAlsoAcrossYears) {
    kx::Clock::set(QDate(2023, 3, 15));
    EXPECT_EQ(kx::pocetdnu(1, 3, 2024), 352);
    EXPECT_EQ(kx::pocetdnu(1, 3, 2024, QDate(2023, 3, 15)), 352); // the clock's today, or the one given
    EXPECT_EQ(kx::pocetdnu(15, 3, 2023), 0);
    EXPECT_EQ(kx::pocetdnu(14, 3, 2023), -1);
    EXPECT_EQ(kx::pocetdnu(15, 3, 2022), -365);
    EXPECT_EQ(kx::pocetdnu(29, 2, 2023), kx::pocetdnu(1, 3, 2023));
    const QDate today(2026, 12, 15);
    EXPECT_EQ(kx::pocetdnu(1, 3, 2029, today), int(today.daysTo(QDate(2029, 3, 1))));
    EXPECT_EQ(kx::pocetdnu(15, 12, 2020, today), int(today.daysTo(QDate(2020, 12, 15))));
    // Resetting the clock keeps the fixed today from leaking into later tests.
    kx::Clock::reset();
}

// List indexes 0 to 6 stand for 1 to 7 days, and 7 to 10 stand for 14, 21, 30 and 60 days. Index
// -1 gives "0", and any other index gives empty text. Day counts not in the list, such as 0 or 10,
// map back to -1.
TEST(AdvanceNotices, ListIndexAndDayCountMapBothWays) {
    const struct {
        int index;
        const char *days;
    } cases[] = {{0, "1"},  {5, "6"},   {6, "7"},  {7, "14"}, {8, "21"},
                 {9, "30"}, {10, "60"}, {-1, "0"}, {11, ""},  {-2, ""}};
    for (const auto &c : cases) {
        EXPECT_EQ(kx::pocetdnucombo(c.index), QString::fromLatin1(c.days)) << c.index;
        if (c.index >= 0 && c.index <= 10)
            EXPECT_EQ(kx::indexobdobi(QString::fromLatin1(c.days).toInt()), c.index);
    }
    EXPECT_EQ(kx::indexobdobi(60), 10);
    EXPECT_EQ(kx::indexobdobi(0), -1);
    EXPECT_EQ(kx::indexobdobi(10), -1);
}

// Minutes are padded to two digits but hours are not. Every backslash-n pair becomes a space, even
// inside a path such as c:\new.
TEST(SmallTexts, TimeOneLineAndCapitalisation) {
    EXPECT_EQ(kx::napiscas("7", "5"), "7:05");
    EXPECT_EQ(kx::napiscas("14", "30"), "14:30");
    EXPECT_EQ(kx::odlomitkuj("a\\nb\\n"), "a b ");
    EXPECT_EQ(kx::odlomitkuj("c:\\new"), "c: ew");
}

// Only the first character is raised. Text already in capitals, a leading digit and empty text
// come back unchanged.
TEST(SmallTexts, TheFirstLetterRisesInEveryLanguageOfTheProgram) {
    const struct {
        const char8_t *in, *out;
    } cases[] = {
        {u8"", u8""},           {u8"čeněk", u8"Čeněk"},     {u8"éva", u8"Éva"},
        {u8"ťuk", u8"Ťuk"},     {u8"ďábel", u8"Ďábel"},     {u8"ůl", u8"Ůl"},
        {u8"środa", u8"Środa"}, {u8"żaneta", u8"Żaneta"},   {u8"źródło", u8"Źródło"},
        {u8"łucja", u8"Łucja"}, {u8"ľubomír", u8"Ľubomír"}, {u8"ôsmy", u8"Ôsmy"},
        {u8"ŚRODA", u8"ŚRODA"}, {u8"1a", u8"1a"},           {u8"jan novák", u8"Jan novák"}, // only the first letter
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::zvets(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << reinterpret_cast<const char *>(c.in);
}

// The second argument picks the layout. Kinds 0, 1 and 7 give "first last - nickname", 2 puts the
// surname first, and 3 leads with a space and the nickname. Empty parts still leave their
// separating space, as "Petr " shows. Record 3 has jn=1 and no nickname, so kind 0 gives nothing
// while kind 1 gives the full name. Record 4 lies past pocet=3 and yields empty text.
TEST(DisplayName, FollowsItsKindAndTheNicknameOnlyFlag) {
    kx::IniDocument doc;
    doc.parse(kx::cp1250::encode("[pocet]\npocet=3\n[1]\njm=Jana\npr=Nováková\nni=Janička\njn=0\n"
                                 "[2]\njm=Petr\npr=\nni=\njn=0\n[3]\njm=Eva\npr=Malá\nni=\njn=1\n"));
    EXPECT_EQ(kx::napisjmeno(doc, 1, 0), "Jana Nováková - Janička");
    EXPECT_EQ(kx::napisjmeno(doc, 1, 1), "Jana Nováková - Janička");
    EXPECT_EQ(kx::napisjmeno(doc, 1, 2), "Nováková Jana - Janička");
    EXPECT_EQ(kx::napisjmeno(doc, 1, 3), " Janička - Jana Nováková");
    EXPECT_EQ(kx::napisjmeno(doc, 1, 7), "Jana Nováková - Janička");
    EXPECT_EQ(kx::napisjmeno(doc, 2, 1), "Petr ");
    EXPECT_EQ(kx::napisjmeno(doc, 2, 3), "Petr ");
    EXPECT_EQ(kx::napisjmeno(doc, 3, 0), "");
    EXPECT_EQ(kx::napisjmeno(doc, 3, 1), "Eva Malá");
    EXPECT_EQ(kx::napisjmeno(doc, 4, 1), "");
}

// Signs run 1 to 12 from 21 March. Border days decide between neighbours, as 20.3 gives 12 and
// 21.3 gives 1. The day is not checked against the month, so 31.2 still gives 12. Months 0 and 13
// give 0.
TEST(Signs, ZodiacByMonthAndBorderDay) {
    const struct {
        int day, month, sign;
    } cases[] = {{21, 3, 1}, {20, 3, 12}, {22, 7, 4},   {23, 7, 5},  {31, 2, 12}, {20, 1, 10}, {21, 1, 11},
                 {22, 9, 6}, {23, 9, 7},  {21, 12, 10}, {20, 12, 9}, {1, 13, 0},  {1, 0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(kx::zjistiznameni(c.day, c.month), c.sign) << c.day << "." << c.month << ".";
}

TEST(Signs, ChineseSignByTheLunarNewYear) {
    const struct {
        int day, month, year, sign;
    } cases[] = {
        {17, 2, 1912, -1}, {18, 2, 1912, 1}, {5, 2, 1913, 1},  {6, 2, 1913, 2},  {10, 2, 2024, 5}, {9, 2, 2024, 4},
        {31, 2, 2000, 0},  {5, 2, 2000, 5},  {2, 2, 2030, 10}, {3, 2, 2030, 11}, {4, 2, 2030, -1}, {3, 2, 1954, 7},
        {2, 2, 1954, 6},   {6, 2, 2027, 8},  {5, 2, 2027, 7},  {1, 1, 1900, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::zjisticinu(c.day, c.month, c.year), c.sign) << c.day << "." << c.month << "." << c.year;
}

class DueTexts : public Fixture {
protected:
    // Loading the language before each test gives the Czech texts expected below.
    void SetUp() override { kx::zjistijazyk(); }
};

// Days 0, 1, 2, -1 and -2 have their own words; other counts take the Czech plural, "dny" for 3
// and 4 and "dnů" from 21 on. The suffix goes inside the parentheses, and counts beyond ±900 give
// empty text.
TEST_F(DueTexts, NameTheDayInWordsOrTheCount) {
    const struct {
        int n;
        const char *suffix;
        const char *text;
    } cases[] = {
        {0, "", " (DNES) "},
        {1, "", " (ZÍTRA) "},
        {2, "", " (POZÍTŘÍ) "},
        {3, " v 7:05", " (za 3 dny v 7:05) "},
        {4, "", " (za 4 dny) "},
        {21, "", " (za 21 dnů) "},
        {900, "", " (za 900 dnů) "},
        {-1, "", " (včera) "},
        {-2, "", " (předevčírem) "},
        {-5, "", " (před 5 dny) "},
        {901, "", ""},
        {-901, "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::zobrazpocetdnu(c.n, QString::fromUtf8(c.suffix)), QString::fromUtf8(c.text)) << c.n;
}

} // namespace

// The month calendar's listing of a day or a range, to the character, and the
// states it gives the window's buttons.
#include "views/day_listing.h"

#include "reminders/engine.h"
#include "views/month_selection.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/namedays.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include "support/qt_print.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace kx;

namespace {

// Fixture for the month calendar's listing in Czech. It fills the weekday and month words, parses
// test data and builds listing requests with a fixed year of lookahead.
class Listing : public ::testing::Test {
protected:
    void SetUp() override {
        // The loops below copy words out of whatever texts are assigned, so the Czech texts must
        // be assigned first.
        assignCzechTexts();
        // The weekday and month words the main window copies from the texts.
        for (int d = 1; d <= 7; ++d) {
            // Indices run from 1, so slot 0 of each array is left untouched. Each offset picks
            // consecutive texts: seven per weekday array here, and twelve for the months below.
            textsState().dnytydne[d] = uiText(158 + d);
            textsState().dnytydne2pad[d] = uiText(165 + d);
        }
        for (int m = 1; m <= 12; ++m)
            textsState().mesice2pad[m] = uiText(172 + m);
        // The built-in name days give the names printed after the day's name-day wording. Records
        // add only their own names in brackets, as in "Adam, Eva  (Adam Kos)".
        fillBuiltinNamedays();
    }
    // Test data is written as UTF-8 and encoded to CP1250 before parsing, so Czech letters reach
    // the parser as CP1250 bytes.
    void data(const char *utf8) { doc.parse(cp1250::encode(QString::fromUtf8(utf8))); }
    // latest is always today plus 365 days. byKind true groups the range by kind of event, and
    // false lists it date by date. past ticks the filter exercised in RangeByDateAndThePastFilter.
    DayListing list(QDate start, QDate end, QDate today, bool byKind = true, bool past = false) {
        DayListingRequest r;
        r.start = start;
        r.end = end;
        r.today = today;
        r.latest = today.addDays(365);
        r.byKind = byKind;
        r.pastFilter = past;
        return MonthCalendar2Click(doc, r);
    }
    IniDocument doc;
};

// The listing under the language of a Lang value, with its weekday and month words.
class ListingInLanguages : public kx::test::Fixture {
protected:
    // Resets the shared texts state, so a language chosen in one test does not carry into the
    // next.
    void TearDown() override { resetTextsState(); }
    void language(const char *lang) {
        // The language comes from the Lang setting: it is written here and zjistijazyk reads it
        // back. The word arrays are then refilled, because they are copies that would keep the
        // previous language's words.
        zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(lang));
        zjistijazyk();
        for (int d = 1; d <= 7; ++d) {
            textsState().dnytydne[d] = uiText(158 + d);
            textsState().dnytydne2pad[d] = uiText(165 + d);
        }
        for (int m = 1; m <= 12; ++m)
            textsState().mesice2pad[m] = uiText(172 + m);
        fillBuiltinNamedays();
    }
    DayListing list(const char *utf8, QDate start, QDate end) {
        // Parses into the fixture's document, which keeps this data after the call returns. The
        // by-date request in the Slovak and Polish test relies on that.
        doc.parse(cp1250::encode(QString::fromUtf8(utf8)));
        DayListingRequest r;
        r.start = start;
        r.end = end;
        // With today fixed at 1 March 2026, 12 March is 11 days ahead, and a birth in 1990 gives
        // 36 years.
        r.today = QDate(2026, 3, 1);
        r.latest = r.today.addDays(365);
        r.byKind = true;
        return MonthCalendar2Click(doc, r);
    }
    IniDocument doc;
};

// Turns UTF-8 literals into a QStringList, so expected listings can be written as plain strings.
QStringList lines(std::initializer_list<const char *> l) {
    QStringList out;
    for (const char *s : l)
        out << QString::fromUtf8(s);
    return out;
}

} // namespace

// From 1 December, 24 December is 23 days ahead and 2 January 2027 is 32. Jana, born 1990, is
// listed as 37: the age counts to the year of the listed date, not the year of today.
TEST_F(Listing, RangeAcrossTheYearEndGroupedByKind) {
    data("[pocet]\npocet=1\n[1]\njm=Jana\npr=Nová\ndn=2\nmn=1\nrn=1990\n");
    const DayListing l = list(QDate(2026, 12, 20), QDate(2027, 1, 5), QDate(2026, 12, 1));
    EXPECT_EQ(l.header, QString::fromUtf8("Vybrané období: od neděle 20. prosince 2026 do úterý 5. ledna 2027"));
    EXPECT_EQ(l.lines, lines({"Nalezené státní svátky:", "24. prosince  (za 23 dnů)  - Štědrý den",
                              "25. prosince  (za 24 dnů)  - 1. svátek vánoční",
                              "26. prosince  (za 25 dnů)  - 2. svátek vánoční", "1. ledna  (za 31 dnů)  - Nový rok",
                              "Nalezené narozeniny:", "2. ledna  (za 32 dnů)  - Jana Nová (37 let)", ""}));
    // A range whose end is later than its start is not reported as a single day.
    EXPECT_FALSE(l.singleDay);
}

TEST_F(Listing, RangeByKindGroupsAndTheirHeadings) {
    // One holiday (" :"), a name day, a birthday without year and one born this
    // year, an other anniversary opened by form 0 and continued by form 1, tasks.
    data("[pocet]\npocet=3\n"
         "[1]\njm=Jan\npr=Novák\nni=Honza\njn=1\nds=8\nms=5\ndn=8\nmn=5\nrn=999\n"
         "[2]\njm=Eva\npr=Malá\ndn=9\nmn=5\nrn=2026\ndj=9\nmj=5\nrj=2000\nud=Promoce\n"
         "[3]\njm=Petr\npr=Velký\nni=Péťa\njn=1\ndj=9\nmj=5\nud=Křest\ndp=10\nmp=5\nrp=2022\n"
         "[jine]\njine=2\n[j1]\ndd=9\nmm=5\nyy=2026\nch=9\ncm=5\ntx=Porada\\nve tři\n"
         "[j2]\ndd=9\nmm=5\nyy=2025\ntx=Loni\n");
    // Today is 1 May, so 8 May is 7 days ahead, 9 May is 8 and 10 May is 9.
    const DayListing l = list(QDate(2026, 5, 7), QDate(2026, 5, 10), QDate(2026, 5, 1));
    EXPECT_EQ(l.header, QString::fromUtf8("Vybrané období: od čtvrtka 7. května do neděle 10. května 2026"));
    // Eva, born 2026, shows 0 let; her anniversary from 2000 shows 26 let, and Petr's wedding of
    // 2022 shows 4 roky. Jan's year 999 shows no age. The task's ch=9 and cm=5 print as (9:05) and
    // its escaped line break becomes a blank. Task j2, dated 2025, is not listed.
    EXPECT_EQ(l.lines, lines({"Nalezený státní svátek :", "8. května  (za 7 dnů)  - Den osvobození od fašismu (1945)",
                              "", "Nalezený svátek:", "8. května  (za 7 dnů)  - Honza", "",
                              "Nalezené narozeniny:", "8. května  (za 7 dnů)  - Honza",
                              "9. května  (za 8 dnů)  - Eva Malá (0 let)", "", "Nalezená jiná výročí:",
                              "9. května  (za 8 dnů)  - Eva Malá (Promoce, 26 let), Petr Velký - Péťa (Křest)",
                              "10. května  (za 9 dnů)  - Petr Velký - Péťa (výročí svatby, 4 roky)", "",
                              "Nalezený úkol:", "9. května  (za 8 dnů)  - (9:05)  Porada ve tři"}));
}

TEST_F(Listing, RangeByDateAndThePastFilter) {
    data("[pocet]\npocet=1\n[1]\njm=Jan\npr=Novák\nds=4\nms=5\ndn=5\nmn=5\nrn=2025\n"
         "[jine]\njine=1\n[j1]\ndd=4\nmm=5\nyy=999\ntx=Vždy\n");
    // The listing is by date with today on 5 May, so 1 May is four days back and 4 May is
    // yesterday. On 4 May, Jan's name day and the task dated year 999 share one line.
    DayListing l = list(QDate(2026, 5, 1), QDate(2026, 5, 5), QDate(2026, 5, 5), false);
    EXPECT_EQ(l.lines, lines({"Nalezená výročí a úkoly:", "1. května  (před 4 dny)  - Svátek práce - státní svátek",
                              "4. května  (včera)  - Jan Novák - svátek,  Úkol: Vždy",
                              "5. května  (DNES)  - Jan Novák - narozeniny (1 rok)", ""}));
    // Ticked: last days lose the person's name day but keep holidays and tasks.
    l = list(QDate(2026, 5, 1), QDate(2026, 5, 5), QDate(2026, 5, 5), false, true);
    // With the filter on, the past day 4 May drops Jan's name day but keeps the task. Today's
    // birthday stays.
    EXPECT_EQ(l.lines,
              lines({"Nalezená výročí a úkoly:", "1. května  (před 4 dny)  - Svátek práce - státní svátek",
                     "4. května  (včera)  -  Úkol: Vždy", "5. května  (DNES)  - Jan Novák - narozeniny (1 rok)", ""}));
    // Nothing in the range.
    l = list(QDate(2026, 6, 2), QDate(2026, 6, 3), QDate(2026, 5, 5), false);
    // The range lies wholly after today and holds no event, giving a blank line and the notice.
    EXPECT_EQ(l.lines, lines({"", "Ve zvoleném období nebyla nalezena žádná výročí ani úkoly."}));
    // Grouping by kind gives the same two lines when nothing is found.
    l = list(QDate(2026, 6, 2), QDate(2026, 6, 3), QDate(2026, 5, 5), true);
    EXPECT_EQ(l.lines, lines({"", "Ve zvoleném období nebyla nalezena žádná výročí ani úkoly."}));
}

TEST_F(Listing, SingleDayInDetail) {
    data("[pocet]\npocet=3\n"
         "[1]\njm=Adam\npr=Kos\nds=24\nms=12\ndn=24\nmn=12\nrn=999\n"
         "[2]\njm=Eva\npr=Kosová\ndn=24\nmn=12\nrn=2022\ndp=24\nmp=12\nrp=2000\ndj2=24\nmj2=12\nud2=Křest\n"
         "[3]\njm=Ota\npr=Sup\ndx=24\nmx=12\n"
         "[jine]\njine=3\n"
         "[j1]\ndd=24\nmm=12\nyy=2026\nch=9\ncm=5\ntx=Devátá\n"
         "[j2]\ndd=1\nmm=1\nyy=2026\ndd1=24\nmm1=12\nyy1=2026\nch=8\ncm=30\ntx=Osmá\n"
         "[j3]\ndd=24\nmm=12\nyy=999\ntx=Bez času\n");
    // A single day gets the single-day header: 24 December is 9 days after 15 December, and the
    // header ends with a blank.
    const DayListing l = list(QDate(2026, 12, 24), QDate(2026, 12, 24), QDate(2026, 12, 15));
    EXPECT_EQ(l.header, QString::fromUtf8("Vybraný den: čtvrtek 24. prosince 2026 (za 9 dnů) "));
    // Tasks come in time order with the untimed one first. j2 appears through its dd1/mm1/yy1 date
    // even though its first date is 1 January. Ota's dx/mx date is listed as a death anniversary
    // with no year count.
    EXPECT_EQ(l.lines, lines({"Státní svátek: Štědrý den", "Svátek slaví Adam, Eva  (Adam Kos)",
                              " Nalezené narozeniny:", "Adam Kos", "Eva Kosová - 4 roky", "", "Nalezená výročí:",
                              "Eva Kosová (Křest)", "Eva Kosová (výročí svatby) - 26 let", "Ota Sup (výročí úmrtí)", "",
                              "Nalezené úkoly:", "Bez času", "(8:30) Osmá", "(9:05) Devátá"}));
    // These fifteen lines need a scroll bar. A single day turns off both the order button and the
    // past-filter button.
    EXPECT_TRUE(l.needsScrollBar());
    EXPECT_FALSE(l.states.order);
    EXPECT_FALSE(l.states.pastFilter);
}

// The reminders announce an anniversary of 29 February on 1 March in a common
// year: the calendar marks it, lists it for the day and in a range on that day.
TEST_F(Listing, ALeapDayEventIsShownOnTheDayTheRemindersAnnounceIt) {
    data("[pocet]\npocet=3\n"
         "[1]\njm=Leo\npr=Skok\ndn=29\nmn=2\nrn=1948\nnn=1\nun=7\n"
         "[2]\njm=Ema\npr=Hájková\ndp=29\nmp=2\nrp=1992\npp=1\nup=7\n"
         "[3]\njm=Ota\npr=Sup\ndj=29\nmj=2\nrj=2000\nud=Promoce\njj=1\nuj=7\n"
         "[jine]\njine=1\n[j1]\ndd=29\nmm=2\nyy=999\npr=0\ntx=Přestupný den\npe=0\n");
    // Events are keyed as the engine's rows are, by task flag and number. shown is the text
    // searched for in the listings.
    const struct {
        const char *what;
        bool task;
        int number;
        const char *shown; // as the listing writes it
    } events[] = {
        {"birthday", false, 1, "Leo Skok"},
        {"wedding", false, 2, "Ema Hájková"},
        {"other anniversary", false, 3, "Ota Sup"},
        {"task of every year", true, 1, "Přestupný den"},
    };
    // 2026 is a common year and 2028 a leap year, so both placements are checked.
    for (int year : {2026, 2028}) {
        // The days the reminders say "today", February and March through.
        std::map<std::pair<bool, int>, std::set<QDate>> announced;
        // Runs the reminder engine with each day of February and March as today. It records the
        // days on which an event's row is zero days away.
        for (QDate today(year, 2, 1); today <= QDate(year, 3, 31); today = today.addDays(1)) {
            EngineInput in;
            in.doc = &doc;
            in.today = today;
            for (const EventRow &row : runEngine(in).rows)
                if (row.days == 0)
                    announced[{row.isTask(), row.number}].insert(today);
        }
        // A by-date listing of both months seen from 15 January, so each line begins with its
        // date.
        const DayListing range = list(QDate(year, 2, 1), QDate(year, 3, 31), QDate(year, 1, 15), false);
        MarkedDayTable marks;
        marks.build(doc);
        for (const auto &e : events) {
            const std::set<QDate> &days = announced[{e.task, e.number}];
            // Each event must be announced on exactly one day of the two months.
            ASSERT_EQ(days.size(), 1u) << e.what << " " << year;
            const QDate day = *days.begin();
            // In 2028 that day is 29 February; in 2026, which has no 29th, it is 1 March.
            EXPECT_EQ(day, QDate::isLeapYear(year) ? QDate(year, 2, 29) : QDate(year, 3, 1)) << e.what;
            const QString name = QString::fromUtf8(e.shown);
            for (QDate d(year, 2, 1); d <= QDate(year, 3, 31); d = d.addDays(1)) {
                // Each single-day listing must mention the name on the announced day and on no
                // other.
                const DayListing one = list(d, d, QDate(year, 1, 15));
                EXPECT_EQ(one.lines.join(QLatin1Char('\n')).contains(name), d == day)
                    << e.what << " in the listing of " << d.toString("d.M.yyyy").toStdString();
            }
            QStringList rangeLines;
            for (const QString &l : range.lines)
                if (l.contains(name))
                    rangeLines << l;
            // The range lists the event once. The line starts with the day, a dot, a blank and the
            // month word, for example "1. března" in 2026.
            ASSERT_EQ(rangeLines.size(), 1) << e.what << " " << year;
            EXPECT_TRUE(rangeLines[0].startsWith(QString::number(day.day()) + QStringLiteral(". ") +
                                                 textsState().mesice2pad[day.month()]))
                << rangeLines[0].toStdString();
        }
        // The calendar's bold marks agree: day 29 in February only in the leap year, and day 1 in
        // March only in the common year.
        const std::vector<int> february = marks.boldDays(year, 2), march = marks.boldDays(year, 3);
        EXPECT_EQ(std::count(february.begin(), february.end(), 29), QDate::isLeapYear(year) ? 1 : 0) << year;
        EXPECT_EQ(std::count(march.begin(), march.end(), 1), QDate::isLeapYear(year) ? 0 : 1) << year;
    }
}

TEST_F(Listing, SingleDayWithAHolidayAloneAndAnyNumberOfTasks) {
    data("");
    // A holiday alone on a day is followed by a blank line and the no-events notice.
    DayListing l = list(QDate(2026, 1, 1), QDate(2026, 1, 1), QDate(2026, 1, 1));
    EXPECT_EQ(l.lines, lines({"Státní svátek: Nový rok", "", "Pro tento den nebyla nalezena žádná výročí ani úkoly."}));
    // Twenty-five tasks on 2 January, task n at hour 25 − n: t25 falls at 0:00 and t1 at 24:00.
    QString ini = "[jine]\njine=25\n";
    for (int n = 1; n <= 25; ++n)
        ini += QStringLiteral("[j%1]\ndd=2\nmm=1\nyy=2026\nch=%2\ncm=0\ntx=t%1\n").arg(n).arg(25 - n);
    // This data is all ASCII, so its UTF-8 bytes are parsed without the CP1250 step.
    doc.parse(ini.toUtf8());
    l = list(QDate(2026, 1, 2), QDate(2026, 1, 2), QDate(2026, 1, 1));
    // Three lines come before the tasks and one after, with each of the 25 tasks on its own line.
    ASSERT_EQ(l.lines.size(), 1 + 2 + 25 + 1);
    // Time order puts 0:00 at index 3, the first task line, and 24:00 at index 27, the last.
    EXPECT_EQ(l.lines[3], QStringLiteral("(0:00) t25"));
    EXPECT_EQ(l.lines[27], QStringLiteral("(24:00) t1"));
}

TEST_F(Listing, YearWordsAndButtonStates) {
    // Year word by count: 1 gives rok, 2 to 4 and −3 give roky, and 0 and 5 give let.
    EXPECT_EQ(slovoroky(1), "rok");
    for (int n : {-3, 2, 4})
        EXPECT_EQ(slovoroky(n), "roky") << n;
    for (int n : {0, 5})
        EXPECT_EQ(slovoroky(n), "let") << n;

    DayListingRequest r;
    r.today = QDate(2026, 12, 1);
    r.latest = QDate(2027, 12, 1);
    r.start = QDate(2026, 11, 20);
    r.end = QDate(2026, 12, 2);
    // The range runs from 20 November to 2 December, with today on 1 December and latest a year
    // later.
    DayListingStates s = dayListingStates(r);
    EXPECT_TRUE(s.order);
    EXPECT_TRUE(s.pastFilter); // begins before today
    EXPECT_TRUE(s.nextWeek);
    EXPECT_TRUE(s.nextMonth);
    // A range that already ends at latest offers neither next week nor next month. Starting after
    // today, it offers no past filter.
    r.start = QDate(2027, 11, 25);
    r.end = r.latest;
    s = dayListingStates(r);
    EXPECT_FALSE(s.nextWeek);
    EXPECT_FALSE(s.nextMonth);
    EXPECT_FALSE(s.pastFilter);
}

TEST_F(Listing, PrintTitleAndWorkingNotice) {
    // One day gives the lower-case title with the date in brackets. A range gives the range header
    // with the opening bracket right after its colon.
    EXPECT_EQ(listingPrintTitle(QDate(2026, 12, 24), QDate(2026, 12, 24)),
              QString::fromUtf8("výpis výročí a úkolů (čtvrtek 24. prosince 2026)"));
    EXPECT_EQ(listingPrintTitle(QDate(2026, 12, 20), QDate(2027, 1, 5)),
              QString::fromUtf8("Vybrané období:( od neděle 20. prosince 2026 do úterý 5. ledna 2027)"));
    // The working notice holds ten entries, and the second is "Pracuji...".
    EXPECT_EQ(workingNotice().size(), 10);
    EXPECT_EQ(workingNotice().at(1), QStringLiteral("Pracuji..."));
}

// Lang 1 must give the Czech heading with its leading blank. The other languages must show no line
// containing the Czech word "Nalezen".
TEST_F(ListingInLanguages, TheBirthdayHeadingOfADayIsTheLanguagesOwn) {
    const struct {
        const char *lang;
        const char8_t *heading;
    } cases[] = {{"1", u8" Nalezené narozeniny:"}, {"2", u8"Nájdené narodeniny:"}, {"5", u8"Znalezione urodziny:"}};
    for (const auto &c : cases) {
        language(c.lang);
        const DayListing l = list("[pocet]\npocet=1\n[1]\njm=Jana\npr=Nová\ndn=12\nmn=3\nrn=1990\n", QDate(2026, 3, 12),
                                  QDate(2026, 3, 12));
        EXPECT_TRUE(l.lines.contains(QString::fromUtf8(c.heading))) << c.lang << l.lines.join('|').toStdString();
        if (QLatin1String(c.lang) != QLatin1String("1"))
            for (const QString &line : l.lines)
                EXPECT_FALSE(line.contains(QStringLiteral("Nalezen"))) << c.lang << line.toStdString();
    }
}

// Over 10 to 14 March, the heading is plural or singular by the number of tasks found. Here two
// tasks share one day and one line.
TEST_F(ListingInLanguages, TheTaskHeadingOfARangeCountsTasksNotDays) {
    // Two tasks on one day make one line of the listing but are two tasks.
    const char *twoOnOneDay = "[jine]\njine=2\n[j1]\ndd=12\nmm=3\nyy=2026\ntx=Jedna\n"
                              "[j2]\ndd=12\nmm=3\nyy=2026\ntx=Dva\n";
    const char *one = "[jine]\njine=1\n[j1]\ndd=12\nmm=3\nyy=2026\ntx=Jedna\n";
    const struct {
        const char *lang, *data;
        const char8_t *heading;
    } cases[] = {
        {"1", twoOnOneDay, u8"Nalezené úkoly:"},
        {"2", twoOnOneDay, u8"Nájdené úlohy:"},
        {"5", twoOnOneDay, u8"Znalezione zadania:"},
        {"1", one, u8"Nalezený úkol:"},
        {"2", one, u8"Nájdená úloha:"},
        {"5", one, u8"Znalezione zadanie:"},
    };
    for (const auto &c : cases) {
        language(c.lang);
        const DayListing l = list(c.data, QDate(2026, 3, 10), QDate(2026, 3, 14));
        EXPECT_TRUE(l.lines.contains(QString::fromUtf8(c.heading))) << c.lang << l.lines.join('|').toStdString();
    }
}

// Only 1 January of the two days is a holiday, so the first line of each listing is the singular
// heading.
TEST_F(ListingInLanguages, OnlyCzechPutsABlankBeforeTheColonOfASingleHoliday) {
    const struct {
        const char *lang;
        const char8_t *heading;
    } cases[] = {{"1", u8"Nalezený státní svátek :"},
                 {"2", u8"Nájdený štátny sviatok:"},
                 {"5", u8"Znalezione święto państwowe:"}};
    for (const auto &c : cases) {
        language(c.lang);
        const DayListing l = list("", QDate(2027, 1, 1), QDate(2027, 1, 2));
        ASSERT_FALSE(l.lines.isEmpty());
        EXPECT_EQ(l.lines[0], QString::fromUtf8(c.heading)) << c.lang;
    }
}

TEST_F(ListingInLanguages, SlovakAndPolishLinesHaveOneBlankBetweenTheirPartsAndNoneAtTheirEnds) {
    // A name day celebrated by a record, a birthday, an anniversary and a task on
    // 12 March; Czech joins their pieces with blanks of their own on either side.
    const char *data = "[pocet]\npocet=2\n"
                       "[1]\njm=Jana\npr=Nová\nds=12\nms=3\ndn=12\nmn=3\nrn=1990\n"
                       "[2]\njm=Ota\npr=Sup\ndj=12\nmj=3\nrj=2000\nud=Promoce\n"
                       "[jine]\njine=1\n[j1]\ndd=12\nmm=3\nyy=2026\nch=9\ncm=5\ntx=Porada\n";
    // The expected lines for each language. 12 March is 11 days after 1 March, Jana (born 1990) is
    // 36, and Ota's anniversary from 2000 is 26.
    const struct {
        const char *lang;
        const char8_t *single, *byKind, *byDate;
    } cases[] = {
        {"1", u8"Svátek slaví Řehoř  (Jana Nová)", u8"12. března  (za 11 dnů)  - Jana Nová (36 let)",
         u8"12. března  (za 11 dnů)  - Jana Nová - svátek, Jana Nová - narozeniny (36 let), Ota Sup - Promoce (26 "
         u8"let),  Úkol: (9:05) Porada"},
        {"2", u8"Meniny má Řehoř (Jana Nová)", u8"12. marca (za 11 dní) - Jana Nová (36 rokov)",
         u8"12. marca (za 11 dní) - Jana Nová - meniny, Jana Nová - narodeniny (36 rokov), Ota Sup - Promoce (26 "
         u8"rokov), Úloha: (9:05) Porada"},
        {"5", u8"Imieniny obchodzą Řehoř (Jana Nová)", u8"12 marca (za 11 dni) - Jana Nová (36 lat)",
         u8"12 marca (za 11 dni) - Jana Nová - imieniny, Jana Nová - urodziny (36 lat), Ota Sup - Promoce (26 lat), "
         u8"Zadanie: (9:05) Porada"},
    };
    for (const auto &c : cases) {
        language(c.lang);
        const DayListing single = list(data, QDate(2026, 3, 12), QDate(2026, 3, 12));
        EXPECT_TRUE(single.lines.contains(QString::fromUtf8(c.single)))
            << c.lang << single.lines.join('|').toStdString();
        const DayListing byKind = list(data, QDate(2026, 3, 11), QDate(2026, 3, 13));
        EXPECT_TRUE(byKind.lines.contains(QString::fromUtf8(c.byKind)))
            << c.lang << byKind.lines.join('|').toStdString();
        // Built by hand to set byKind to false. It reuses doc, which still holds the data parsed
        // by the list calls above.
        DayListingRequest r;
        r.start = QDate(2026, 3, 11);
        r.end = QDate(2026, 3, 13);
        r.today = QDate(2026, 3, 1);
        r.latest = r.today.addDays(365);
        r.byKind = false;
        const DayListing byDate = MonthCalendar2Click(doc, r);
        EXPECT_TRUE(byDate.lines.contains(QString::fromUtf8(c.byDate)))
            << c.lang << byDate.lines.join('|').toStdString();
        if (QLatin1String(c.lang) == QLatin1String("1"))
            continue;
        // Apart from Czech, no line of the three listings may contain two blanks in a row or begin
        // or end with a blank.
        for (const DayListing *l : {&single, &byKind, &byDate})
            for (const QString &line : l->lines)
                EXPECT_TRUE(!line.contains(QLatin1String("  ")) && line == line.trimmed())
                    << c.lang << " [" << line.toStdString() << "]";
    }
}

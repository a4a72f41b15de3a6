// The week planner's rules: the week fill, captions, week label, statistics,
// the data file's entries, the [kalendar] settings, the note dialog's time and
// the month printout's data packet.
#include "views/week_planner.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/namedays.h"
#include "texts/ui_texts.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace kx;

namespace {

// Fixture: each test starts with the Czech interface texts and the built-in name-day table loaded,
// so the day names, month names and name-day lookups in the expected strings come out in Czech.
class Planner : public ::testing::Test {
protected:
    void SetUp() override {
        assignCzechTexts();
        fillBuiltinNamedays();
    }
};

// Builds an in-memory INI document from UTF-8 source text by encoding it to CP1250 first, so the
// parser sees the same byte form as a stored data file.
IniDocument docOf(const char *utf8) {
    IniDocument doc;
    doc.parse(cp1250::encode(QString::fromUtf8(utf8)));
    return doc;
}

// A note at hour h and minute m of day d, with its timed flag set.
std::unique_ptr<cZaznamvkalendari> timed(const char *text, QDate d, int h, int m) {
    return std::make_unique<cZaznamvkalendari>(QString::fromUtf8(text), dateTimeValue(d, h, m), true);
}
// A note without a time: the day's value plus kNoTimeFraction and the flag false, the same
// fraction noteTime yields for an unusable hour or minute in NoteDialogTimes.
std::unique_ptr<cZaznamvkalendari> untimed(const char *text, QDate d) {
    return std::make_unique<cZaznamvkalendari>(QString::fromUtf8(text), dateTimeValue(d) + kNoTimeFraction, false);
}

// Reduces a day's items to their display texts so that a whole day list is compared in one
// assertion.
QStringList texts(const QList<DayItem> &items) {
    QStringList t;
    for (const DayItem &i : items)
        t << i.text;
    return t;
}

} // namespace

// The second line of the label gives the week number within the ISO week-year and that year's week
// count. So a December Monday can already be week 1 of the following year, and a 1 January can
// still be week 53 of the year before.
TEST_F(Planner, WeekLabelUsesTheIsoWeekYear) {
    EXPECT_EQ(weekLabel(QDate(2026, 12, 31)),
              QString::fromUtf8("Čtvrtek 31. prosince 2026\n       53. týden z 53 týdnů v roce 2026"));
    EXPECT_EQ(weekLabel(QDate(2025, 12, 29)),
              QString::fromUtf8("Pondělí 29. prosince 2025\n       1. týden z 53 týdnů v roce 2026"));
    EXPECT_EQ(weekLabel(QDate(2027, 1, 1)),
              QString::fromUtf8("Pátek 1. ledna 2027\n       53. týden z 53 týdnů v roce 2026"));
    // A 52-week year, in contrast to the 53 weeks expected for the following year.
    EXPECT_EQ(isoWeeksInYear(2025), 52);
    // The caption carries the year only when the day's year differs from the reference date's
    // year. In the same year it ends in a trailing space instead, and both forms start with a
    // space.
    EXPECT_EQ(dayCaption(QDate(2027, 1, 1), QDate(2026, 12, 15)), QString::fromUtf8(" Pátek 1. ledna 2027"));
    EXPECT_EQ(dayCaption(QDate(2026, 12, 24), QDate(2026, 12, 15)), QString::fromUtf8(" Čtvrtek 24. prosince "));
    EXPECT_EQ(napissvatek(QDate(2026, 12, 24)), QString::fromUtf8("Adam, Eva"));
    // Converts Monday-first numbers 1..7 to Sunday-first ones: Monday 1 becomes 2 and Sunday 7
    // becomes 1. mondayFirstWeekday does the reverse, so 1 becomes 7 and 2 becomes 1.
    EXPECT_EQ(sundayFirstWeekday(1), 2);
    EXPECT_EQ(sundayFirstWeekday(7), 1);
    EXPECT_EQ(mondayFirstWeekday(1), 7);
    EXPECT_EQ(mondayFirstWeekday(2), 1);
}

// KalendarSelChange reports which parts of the selection changed. On a fresh view the first
// selection reports all four.
TEST_F(Planner, AWeekChangeIsToldByItsMonday) {
    PlannerView v;
    PlannerChanges c = KalendarSelChange(v, QDate(2025, 1, 1), false);
    EXPECT_TRUE(c.week && c.year && c.month && c.day);
    // 29.12.2025 is in ISO week 1 of 2026, as 1.1.2025 was in week 1 of 2025.
    c = KalendarSelChange(v, QDate(2025, 12, 29), false);
    // The week flag follows the Monday of the selected date, which is stored in pondelityden.
    EXPECT_TRUE(c.week);
    EXPECT_EQ(v.pondelityden, QDate(2025, 12, 29));
    const cSeznamZaznamu none;
    const cSeznamExternich noExt;
    // With no notes and no external entries, each day's list still ends in a single filler item "
    // ".
    const WeekLists w = naplntyden(none, noExt, v.pondelityden, 0, {});
    EXPECT_EQ(texts(w[6]), QStringList{" "});
    // The week's Sunday lies in the next year, so its caption carries the year, measured against a
    // reference date in the earlier year.
    EXPECT_EQ(dayCaption(v.pondelityden.addDays(6), QDate(2025, 1, 1)), QString::fromUtf8(" Neděle 4. ledna 2026"));
    // Into the next year within the week: the year changes, the week does not.
    c = KalendarSelChange(v, QDate(2026, 1, 2), false);
    // A later day inside the same Monday-to-Sunday week leaves the week flag false even though the
    // year changes.
    EXPECT_FALSE(c.week);
    EXPECT_TRUE(c.year);
    // Selecting the same date again with the third argument true still reports a day change, but
    // not a month change.
    c = KalendarSelChange(v, QDate(2026, 1, 2), true);
    EXPECT_TRUE(c.day);
    EXPECT_FALSE(c.month);
}

// The month flag is raised for the same month number in another year, so the month is compared
// together with its year.
TEST_F(Planner, TheSameMonthOfAnotherYearCountsItsMonthAgain) {
    PlannerView v;
    KalendarSelChange(v, QDate(2028, 2, 10), false);
    const PlannerChanges c = KalendarSelChange(v, QDate(2026, 2, 10), false);
    EXPECT_TRUE(c.year);
    EXPECT_TRUE(c.month);
}

// Days run from Monday at index 0 to Sunday at index 6. Notes on the day before Monday and on the
// Monday after are left out of this week.
TEST_F(Planner, WeekFillOrderAndItemTexts) {
    cSeznamZaznamu notes;
    const QDate mon(2026, 5, 4);
    notes.push_back(timed("before", mon.addDays(-1), 10, 0));
    notes.push_back(timed("ráno", mon, 9, 5));
    notes.push_back(untimed("a\r\nb", mon));
    notes.push_back(timed("neděle", mon.addDays(6), 14, 30));
    notes.push_back(timed("next", mon.addDays(7), 0, 1));
    cSeznamExternich ext;
    ext.push_back(std::make_unique<cExterniZaznamvkalendari>("svátek: Jan", dateTimeValue(mon), false, 1, 1));
    // With the first option false, each entry text ends in "\n\r". The hour is padded to two
    // places ("  9:05"), so it lines up with "14:30".
    WeekLists w = naplntyden(notes, ext, mon, 0, {false, true});
    EXPECT_EQ(texts(w[0]), (QStringList{QString::fromUtf8("  9:05 > ráno\n\r"), "a\r\nb\n\r", "svátek: Jan\n\r", " "}));
    // The external flag marks items taken from the external list. The closing filler item carries
    // no entry pointer.
    EXPECT_TRUE(w[0][2].external);
    EXPECT_EQ(w[0][3].entry, nullptr);
    EXPECT_EQ(texts(w[6]), (QStringList{QString::fromUtf8("14:30 > neděle\n\r"), " "}));
    // With 7 as the fourth argument, Monday's list holds only the filler while Sunday keeps its
    // note. With the first option true, the trailing "\n\r" is dropped.
    w = naplntyden(notes, ext, mon, 7, {true, true});
    EXPECT_EQ(texts(w[0]), QStringList{" "});
    EXPECT_EQ(texts(w[6]), (QStringList{QString::fromUtf8("14:30 > neděle"), " "}));
    // With the second option false, the line break inside the untimed note is removed, so "a\r\nb"
    // becomes "ab".
    w = naplntyden(notes, ext, mon, 0, {true, false});
    EXPECT_EQ(w[0][1].text, "ab");
    // Gives the set of days in the range that carry any note or external entry. The external entry
    // falls on Monday, so it adds no new day.
    EXPECT_EQ(daysWithEntries(notes, ext, QDate(2026, 5, 1), QDate(2026, 5, 31)),
              (std::set<QDate>{QDate(2026, 5, 3), mon, mon.addDays(6), mon.addDays(7)}));
}

// A month's days split into workdays, Saturdays and Sundays that always add up to its total; the
// leap February has 29.
TEST_F(Planner, StatisticsOfMonthAndYear) {
    const MonthDays feb = spocitejdnymesice(2028, 2);
    EXPECT_EQ(feb.total, 29);
    EXPECT_EQ(feb.workdays + feb.saturdays + feb.sundays, 29);
    const MonthDays may = spocitejdnymesice(2026, 5);
    // Total, workdays, Saturdays and Sundays, one per line. This 31-day month starts on a Friday,
    // so it has five each of Fridays, Saturdays and Sundays, which leaves 31 − 10 = 21 workdays.
    EXPECT_EQ(statisticsNumbers(may), "31\n21\n5\n5");
    EXPECT_EQ(yearDays(2026).total, 365);
    EXPECT_EQ(yearDays(2028).total, 366);
    // The captions follow the same four lines as statisticsNumbers, so the two texts line up side
    // by side.
    EXPECT_EQ(statisticsCaptions(), QString::fromUtf8("celkem: \nPo-Pá: \nSo: \nNe: "));
}

TEST_F(Planner, AnniversariesOfEveryYearShownAndTasksWithOccurrences) {
    // In this data, person sections follow the count in [pocet], and tasks in [j1].. follow the
    // count in [jine]. A person's date pairs give different anniversary kinds, and a pair with an
    // empty ud2 gives an empty kind before ": ". The "\n" in a task text shows as a space.
    const IniDocument doc = docOf("[pocet]\npocet=3\n[1]\njm=Jan\npr=Novák\ndn=2\nmn=1\n"
                                  "[2]\njm=Eva\npr=Malá\ndn=29\nmn=2\ndj=5\nmj=1\n"
                                  "[3]\njm=Ota\npr=Sup\ndj2=5\nmj2=1\nud2=\n"
                                  "[jine]\njine=2\n[j1]\ndd=30\nmm=12\nyy=2026\ndd1=6\nmm1=1\nyy1=2027\ntx=a\\nb\n"
                                  "[j2]\ndd=31\nmm=2\nyy=2026\ndd1=1\nmm1=1\nyy1=2027\ntx=x\n");
    // The years built for this date are the ones named in the comment below. The first task spans
    // the year end and shows up on its end date, 6 January.
    const cSeznamExternich ext = nacti_ext_seznam(doc, anniversaryYears(QDate(2026, 12, 31)), true, true);
    QStringList jan2027;
    for (const auto &e : ext)
        if (e->rok() == 2027 && e->mesic() == 1)
            jan2027 << QStringLiteral("%1 %2").arg(e->den()).arg(e->dejobsah(true));
    EXPECT_EQ(jan2027, (QStringList{"2 narozeniny: Jan Novák", QString::fromUtf8("5 jiné výročí: Eva Malá"),
                                    QString::fromUtf8("5 : Ota Sup"), QString::fromUtf8("6 úkol: a b")}));
    // 29 February only in the leap year 2028? None of 2025..2027 has one.
    for (const auto &e : ext)
        EXPECT_FALSE(e->mesic() == 2 && e->den() == 29);
    // Built for a leap year alone and with the fourth flag false, the 29 February anniversary is
    // present.
    const cSeznamExternich leap = nacti_ext_seznam(doc, {2028}, true, false);
    EXPECT_TRUE(std::any_of(leap.begin(), leap.end(), [](const auto &e) { return e->mesic() == 2 && e->den() == 29; }));
    // The task with an invalid own date contributes nothing; entries carry their source.
    int tasks = 0;
    for (const auto &e : ext)
        if (e->druh == 2) {
            ++tasks;
            EXPECT_EQ(e->cislozdroje, 1);
        }
    EXPECT_EQ(tasks, 2);
    // With both flags false, nothing is built, not even tasks.
    EXPECT_TRUE(nacti_ext_seznam(doc, {2026}, false, false).empty());
    // Sorted by date.
    for (size_t i = 1; i < ext.size(); ++i)
        EXPECT_LE(ext[i - 1]->datum(), ext[i]->datum());
}

// ExternalEntries must return, for any week, exactly the entries of the full list on that week's
// days and in the same order.
TEST_F(Planner, AWeeksEntriesAreThoseOfTheWholeListOnItsDaysInItsOrder) {
    // Two people on one day, a person with two events that day, a task twice on a
    // day and one across the year end.
    const IniDocument doc = docOf("[pocet]\npocet=3\n[1]\njm=Jan\npr=Novák\ndn=2\nmn=1\nds=2\nms=1\n"
                                  "[2]\njm=Eva\npr=Malá\ndn=2\nmn=1\ndp=29\nmp=12\n"
                                  "[3]\njm=Ota\npr=Sup\ndx=4\nmx=1\n"
                                  "[jine]\njine=2\n[j1]\ndd=2\nmm=1\nyy=2027\ndd1=2\nmm1=1\nyy1=2027\ntx=dvakrát\n"
                                  "[j2]\ndd=28\nmm=12\nyy=2026\ndd1=4\nmm1=1\nyy1=2027\ntx=t\n");
    const QList<int> years = anniversaryYears(QDate(2026, 12, 31));
    const cSeznamExternich all = nacti_ext_seznam(doc, years, true, true);
    // Built from the same document, years and flags as the full list, so the two can be compared
    // entry by entry.
    const ExternalEntries entries(doc, years, true, true);
    // Renders each entry in the range with its date, text, druh and cislozdroje, so source and
    // order are compared along with the text.
    auto describe = [](const cSeznamExternich &list, const QDate &from, const QDate &to) {
        QStringList out;
        for (const auto &e : list)
            if (e->day() >= from && e->day() <= to)
                out << QStringLiteral("%1 %2 %3/%4")
                           .arg(e->day().toString(Qt::ISODate), e->dejobsah(true))
                           .arg(e->druh)
                           .arg(e->cislozdroje);
        return out;
    };
    // The weeks chosen are the one spanning the year end, the one after it, a week at the start of
    // the earliest built year, and a week in a year outside the built ones.
    for (const QDate &monday : {QDate(2026, 12, 28), QDate(2027, 1, 4), QDate(2025, 12, 29), QDate(2028, 1, 3)}) {
        const QDate sunday = monday.addDays(6);
        EXPECT_EQ(describe(entries.between(monday, sunday), monday, sunday), describe(all, monday, sunday))
            << monday.toString(Qt::ISODate).toStdString();
        std::set<QDate> days;
        // addDays must add exactly the days on which the full list has entries.
        entries.addDays(monday, sunday, days);
        std::set<QDate> expected;
        for (const auto &e : all)
            if (e->day() >= monday && e->day() <= sunday)
                expected.insert(e->day());
        EXPECT_EQ(days, expected);
    }
    const QStringList week =
        describe(entries.between(QDate(2026, 12, 28), QDate(2027, 1, 3)), QDate(2026, 12, 28), QDate(2027, 1, 3));
    // Several entries on one day keep the full list's order. A task whose start and end dates are
    // equal appears twice. A person's name-day and wedding pairs give "svátek" and "výročí svatby"
    // entries of druh 1.
    EXPECT_EQ(week, (QStringList{"2026-12-28 úkol: t 2/2", "2026-12-29 výročí svatby: Eva Malá 1/2",
                                 "2027-01-02 narozeniny: Jan Novák 1/1", "2027-01-02 svátek: Jan Novák 1/1",
                                 "2027-01-02 narozeniny: Eva Malá 1/2", "2027-01-02 úkol: dvakrát 2/1",
                                 "2027-01-02 úkol: dvakrát 2/1"}));
    // Outside the years the anniversaries are built for, only tasks.
    EXPECT_TRUE(entries.between(QDate(2028, 1, 1), QDate(2028, 1, 7)).empty());
}

TEST_F(Planner, SettingsOfTheKalendarSection) {
    // An empty document gives the defaults: spaces, statistics, anniversaries and tasks on;
    // one-line mode, geometry and the info flag off.
    PlannerSettings s = readPlannerSettings(docOf(""));
    EXPECT_TRUE(s.statistics && s.anniversaries && s.tasks && s.mezery);
    EXPECT_FALSE(s.jedenradek || s.hasGeometry || s.infoShown);
    // vn1=2 does not switch on one-line mode, but zv=5 still reads as true. Without a t key, the
    // top edge comes out as 50.
    s = readPlannerSettings(docOf("[kalendar]\nvn1=2\nmz=0\ns=0\nzv=5\nm=1\nl=10\nshown=1\n"));
    EXPECT_FALSE(s.jedenradek); // only 1 counts
    EXPECT_FALSE(s.mezery);
    EXPECT_FALSE(s.statistics);
    EXPECT_TRUE(s.anniversaries);
    EXPECT_TRUE(s.tasks);
    EXPECT_TRUE(s.maximized);
    EXPECT_EQ(s.left, 10);
    EXPECT_EQ(s.top, 50);
    EXPECT_TRUE(s.infoShown);
    IniDocument doc;
    s.maximized = false;
    s.width = 700;
    // The written section lists its keys in a fixed order, including h=50 for the height. The
    // serialized text ends with an empty line, which shows as the final "||".
    writePlannerSettings(doc, s, true);
    EXPECT_EQ(QString::fromLatin1(doc.serialize()).replace("\r\n", "|"),
              QStringLiteral("[kalendar]|vn1=0|s=0|zv=1|zu=1|mz=0|m=0|l=10|t=50|w=700|h=50|shown=1||"));
}

TEST_F(Planner, NoteDialogTimes) {
    struct Case {
        const char *h, *m;
        bool timed;
        int minutes;
    };
    // "0":"00" is stored as minute 1, not 0. An hour of 24, a minute of 60 and the non-numeric
    // placeholder texts all give an untimed note with kNoTimeFraction. A one-digit minute such as
    // "7" is accepted.
    const Case cases[] = {{"0", "00", true, 1},   {"9", "05", true, 545},       {"23", "7", true, 23 * 60 + 7},
                          {"24", "00", false, 0}, {"Neurčeno", "10", false, 0}, {"Hodina", "Minuta", false, 0},
                          {"5", "60", false, 0}};
    for (const Case &c : cases) {
        const NoteTime t = noteTime(QString::fromUtf8(c.h), QString::fromUtf8(c.m));
        EXPECT_EQ(t.casurcen, c.timed) << c.h << ":" << c.m;
        if (c.timed)
            EXPECT_EQ(minuteOfDay(t.fraction), c.minutes) << c.h << ":" << c.m;
        else
            EXPECT_EQ(t.fraction, kNoTimeFraction);
    }
    const cZaznamvkalendari n("x", dateTimeValue(QDate(2026, 5, 3)) + noteTime("0", "00").fraction, true);
    // So a note entered at midnight is displayed as 0:01.
    EXPECT_EQ(itemText(n, {true, false}), "  0:01 > x");
    // A "\n" counts as two characters, matching the stored "\r\n" form: the 5 characters of
    // "ab\ncd" give 6.
    EXPECT_EQ(noteTextLength("ab\ncd"), 6);
    EXPECT_EQ(noteFromEditor("ab\ncd"), "ab\r\ncd");
    EXPECT_EQ(noteToEditor("ab\r\ncd"), "ab\ncd");
}

TEST_F(Planner, MonthPrintoutDataPacket) {
    cSeznamZaznamu notes;
    notes.push_back(timed("Stará", QDate(2025, 5, 3), 8, 0));
    notes.push_back(timed("Porada", QDate(2026, 5, 3), 9, 5));
    notes.push_back(untimed("Nákup & <pošta>", QDate(2026, 5, 3)));
    notes.push_back(timed("Řekl \"ano\"\r\nhned\x01", QDate(2026, 5, 7), 14, 30));
    notes.push_back(untimed("červen", QDate(2026, 6, 1)));
    // Only notes of the given year and month become rows. The note from the same month a year
    // earlier and the one in the next month are left out.
    const QList<PrintRow> rows = printRows(notes, 2026, 5);
    const QString xml = cp1250::decode(kalendarXml(rows));
    // The date appears only on a day's first row. An untimed row gets ten spaces as its hour. &, <
    // and > are escaped, double quotes become apostrophes, "\r\n" is removed and the control
    // character becomes a space.
    const QString expected =
        QString::fromUtf8("<?xml version=\"1.0\" standalone=\"yes\"?>\r\n"
                          "<DATAPACKET Version=\"2.0\">\r\n"
                          "<METADATA>\r\n"
                          "<FIELDS>\r\n"
                          "<FIELD attrname=\"Datum\" fieldtype=\"string\" WIDTH=\"20\"/>\r\n"
                          "<FIELD attrname=\"Hodina\" fieldtype=\"string\" WIDTH=\"20\"/>\r\n"
                          "<FIELD attrname=\"Txt\" fieldtype=\"string\" WIDTH=\"255\"/>\r\n"
                          "</FIELDS>\r\n"
                          "</METADATA>\r\n"
                          "<ROWDATA>\r\n"
                          "<ROW Datum=\"3. 5. 2026\" Hodina=\"(  9:05)\" Txt=\"Porada\"/>\r\n"
                          "<ROW Datum=\"\" Hodina=\"          \" Txt=\"Nákup &amp; &lt;pošta&gt;\"/>\r\n"
                          "<ROW Datum=\"7. 5. 2026\" Hodina=\"(14:30)\" Txt=\"Řekl 'ano'hned \"/>\r\n"
                          "</ROWDATA></DATAPACKET>\r\n");
    EXPECT_EQ(xml, expected);
    EXPECT_EQ(printLines(rows).first(), "3. 5. 2026");
    EXPECT_EQ(printLines(rows).at(1), "     (  9:05)      Porada");
    // Two date lines plus three note lines give 5 lines. Each note line is indented five spaces
    // before the bracketed hour.
    EXPECT_EQ(printLines(rows).size(), 5);
    // A long text keeps its first 255 characters and the row stays whole.
    cSeznamZaznamu longNote;
    longNote.push_back(timed(QString(300, QLatin1Char('a')).toUtf8().constData(), QDate(2026, 5, 3), 9, 0));
    // 255 is the Txt field's WIDTH declared in the packet's metadata.
    EXPECT_EQ(printRows(longNote, 2026, 5).first().txt.size(), 255);
    // An empty month still yields the whole packet, with an empty ROWDATA.
    EXPECT_TRUE(cp1250::decode(kalendarXml(printRows(cSeznamZaznamu{}, 2026, 5)))
                    .endsWith("<ROWDATA>\r\n</ROWDATA></DATAPACKET>\r\n"));
}

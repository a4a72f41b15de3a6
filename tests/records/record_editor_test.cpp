/*
 * Tests the record editor's form logic on IniDocument data: writing a RecordForm into a numbered
 * section and reading it back, the stored form of notes, when a date row ticks itself, dates taken
 * from the lists, proposed signs, lead digits, the year list and the duplicate check. Pure
 * functions run as plain TESTs on documents built by docOf. Tests that need the fixture's
 * settings, clock and language texts derive from EditorFixture. The duplicate tests hold
 * findDuplicate to the result of a direct scan by readString, so the two must agree case by case.
 */
#include "records/record_editor.h"

#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/records.h"
#include "texts/settings.h"

#include "records/record_editor_fixture.h"

#include <algorithm>

#include <gtest/gtest.h>

using kx::DateRow;
using kx::RecordForm;

namespace {

// Both free-named rows carry namePlaceholder() rather than an empty name; the first test's
// expected empty ud= and ud2= show the placeholder is stored as no name.
RecordForm onlyFirstName(const char *jm = "Jan") {
    RecordForm f;
    f.jm = QString::fromUtf8(jm);
    for (int r : {kx::RowOther, kx::RowOther2})
        f.rows[size_t(r)].name = kx::namePlaceholder();
    return f;
}

// Turns "\n" into CR LF and encodes to cp1250 before parsing, so the document sees the same bytes
// a data file on disk would hold.
kx::IniDocument docOf(const char *lines) {
    kx::IniDocument doc;
    QString text = QString::fromUtf8(lines);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    doc.parse(kx::cp1250::encode(text));
    return doc;
}

// Each value comes through readString, so the list shows what a reader of the key gets rather than
// the raw line.
QStringList linesOf(const kx::IniDocument &doc, const QString &section) {
    QStringList out;
    for (const QString &k : doc.readSection(section))
        out.append(k + QLatin1Char('=') + doc.readString(section, k));
    return out;
}

} // namespace

class RecordWrite : public kx::test::EditorFixture {};

// The comparison is exact and ordered: every editor key is written even when empty, each yearless
// row writes 999, and the tick and flag keys write 0.
TEST_F(RecordWrite, AFirstNameAloneWritesEveryEditorKeyInTheEditorsOrder) {
    kx::IniDocument doc;
    kx::writeRecordForm(doc, 1, onlyFirstName());
    EXPECT_EQ(linesOf(doc, QStringLiteral("1")),
              QString::fromUtf8("jm=Jan pr= ni= em= e2= tl= t2= mo= fa= zv=0 au= am= ap= ti= ka=0 pz= jn=0 "
                                "dn= mn= rn=999 ds= ms= dp= mp= rp=999 dx= mx= rx=999 dj= mj= ud= rj=999 "
                                "dj2= mj2= ud2= rj2=999 nn=0 ss=0 pp=0 xx=0 jj=0 jj2=0")
                  .split(QLatin1Char(' ')));
}

// Existing un=21 and us=5 show which lead is replaced: the ticked name-day row writes ss=1 and its
// lead index 9 as us=30, while the unticked birthday row writes nn=0 and leaves un at 21 although
// its own lead index is 2.
TEST_F(RecordWrite, ATickedBoxWritesItsLeadInDaysAndAnUntickedOneKeepsTheOldLead) {
    kx::IniDocument doc = docOf("[1]\nun=21\nus=5\n");
    RecordForm f = onlyFirstName();
    f.rows[kx::RowNameDay] = {24, 6, {}, true, 9, {}};
    f.rows[kx::RowBirthday] = {3, 5, QStringLiteral("1990"), false, 2, {}};
    kx::writeRecordForm(doc, 1, f);
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("ss")), QStringLiteral("1"));
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("us")), QStringLiteral("30"));
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("nn")), QStringLiteral("0"));
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("un")), QStringLiteral("21"));
    EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("rn")), QStringLiteral("1990"));
}

// Only the first before.size() lines of the result are compared, so editor keys appended after
// them do not matter. The jm key is in that range and is rewritten with the same value, so it must
// stay first.
TEST_F(RecordWrite, KeysTheEditorDoesNotKnowStayAsTheyWere) {
    kx::IniDocument doc = docOf("[1]\njm=Eva\nx2=1\ny2=15.12.2026\nft=eva.jpg\naosl=Milá Evo\nti2=Ph.D.\nas=Slovensko\n"
                                "z_importu=42\n");
    const QStringList before = linesOf(doc, QStringLiteral("1"));
    kx::writeRecordForm(doc, 1, onlyFirstName("Eva"));
    const QStringList after = linesOf(doc, QStringLiteral("1"));
    // The unknown keys keep their values and their places ahead of the new ones.
    EXPECT_EQ(after.mid(0, before.size()), before);
}

// The stored mark is the two characters backslash and n after each line; typed text uses real line
// breaks.
TEST(RecordNotes, ParagraphsAndStoredMarksMatch) {
    struct Case {
        const char *typed, *stored;
    } cases[] = {
        {"", ""},
        {"a", "a\\n"},
        {"a\n\nb", "a\\n\\nb\\n"},
        {"a\n\n\n\nb", "a\\n"}, // a run of three empty lines ends the note
        {"a\n\n", "a\\n"},      // empty lines at the end go
        {"a\n\nb\n\n", "a\\n\\nb\\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kx::notesToStored(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;
    // Reading back drops the last mark and turns the others into line breaks, so "a", empty line,
    // "b" round-trips unchanged.
    EXPECT_EQ(kx::notesFromStored(QStringLiteral("a\\n\\nb\\n")), QStringLiteral("a\n\nb"));
    EXPECT_EQ(kx::notesFromStored(QString()), QString());
}

// The second check shows the round trip adds the missing closing mark instead of keeping the
// stored text byte for byte.
TEST(RecordNotes, ALastLineWithoutItsMarkIsShownNotLost) {
    EXPECT_EQ(kx::notesFromStored(QStringLiteral("a\\nb")), QStringLiteral("a\nb"));
    EXPECT_EQ(kx::notesToStored(kx::notesFromStored(QStringLiteral("a\\nb"))), QStringLiteral("a\\nb\\n"));
}

// A list change ticks the box only when day and month are both nonzero afterwards. A year change
// ticks the wedding-like rows' counterpart RowOther2 but never the birthday row, as the cases
// show.
TEST(RecordTicks, ABoxTicksItselfOnlyOnceItsRowHasDayAndMonth) {
    struct Case {
        int row;
        kx::RowList changed;
        int day, month;
        bool year, ticks;
    } cases[] = {
        {kx::RowWedding, kx::RowList::Month, 0, 5, false, false}, // day still "Den"
        {kx::RowWedding, kx::RowList::Day, 3, 5, false, true},
        {kx::RowBirthday, kx::RowList::Day, 0, 5, false, false}, // the day put back to "Den"
        {kx::RowBirthday, kx::RowList::Year, 3, 5, true, false}, // through the date field only
        {kx::RowOther2, kx::RowList::Year, 3, 5, true, true},
        {kx::RowOther2, kx::RowList::Year, 0, 5, true, false},
        {kx::RowDeath, kx::RowList::Month, 1, 1, false, true},
    };
    for (const Case &c : cases) {
        DateRow r;
        r.day = c.day;
        r.month = c.month;
        r.year = c.year ? QStringLiteral("1990") : QString();
        EXPECT_EQ(kx::ticksOnListChange(c.row, c.changed, r), c.ticks) << c.row << " " << c.day << "." << c.month;
    }
    // Through the date field, a day alone ticks the name-day row but not the wedding row.
    DateRow onlyDay;
    onlyDay.day = 12;
    EXPECT_TRUE(kx::ticksOnDateChange(kx::RowNameDay, onlyDay));
    EXPECT_FALSE(kx::ticksOnDateChange(kx::RowWedding, onlyDay));
}

// Any missing part comes from today: no year with 21.3 gives 21.3.2026, and no day or month with
// 1990 gives 10.2.1990. A date that does not exist, such as 31 April or 29 February 2023, yields
// today as a whole, not a corrected day.
TEST(RecordDateField, TheListsGiveTheirDateAndTodayFillsTheGaps) {
    const QDate today(2026, 2, 10);
    auto row = [](int d, int m, const char *y) {
        DateRow r;
        r.day = d;
        r.month = m;
        r.year = QString::fromLatin1(y);
        return r;
    };
    EXPECT_EQ(kx::dateFromLists(row(21, 3, ""), today), QDate(2026, 3, 21));
    EXPECT_EQ(kx::dateFromLists(row(0, 0, "1990"), today), QDate(1990, 2, 10));
    EXPECT_EQ(kx::dateFromLists(row(31, 4, "1990"), today), today); // no such day
    EXPECT_EQ(kx::dateFromLists(row(29, 2, "2023"), today), today);
}

// The 21.3 and 20.3 results put a sign boundary between those two days; day 0 proposes 0.
TEST(RecordSigns, TheBirthdayProposesItsSigns) {
    DateRow b;
    b.day = 21;
    b.month = 3;
    EXPECT_EQ(kx::proposedZodiac(b), 1); // Beran
    b.day = 20;
    EXPECT_EQ(kx::proposedZodiac(b), 12); // Ryby
    b.day = 0;
    EXPECT_EQ(kx::proposedZodiac(b), 0);
}

// Uses the fixture so that sign names come from the texts loaded by zjistijazyk.
class RecordSignTexts : public kx::test::EditorFixture {};

// March 2000 gives a name, while 1900 and an empty year both give "---", so the year must be
// present and inside the sign table.
TEST_F(RecordSignTexts, TheChineseSignNeedsTheWholeDateInsideTheTable) {
    DateRow b;
    b.day = 5;
    b.month = 3;
    b.year = QStringLiteral("2000");
    EXPECT_EQ(kx::chineseSignText(b), QStringLiteral("Drak"));
    b.year = QStringLiteral("1900");
    EXPECT_EQ(kx::chineseSignText(b), QStringLiteral("---"));
    b.year.clear();
    EXPECT_EQ(kx::chineseSignText(b), QStringLiteral("---"));
}

// Five digits gain a sixth, here 3; empty or seven-digit input falls back to 676633. In the loop,
// ofEventKind takes kinds 1 to 6, and each row's index equals the digit it reads, so "012349"
// exposes which digit serves which kind.
TEST(RecordLeads, TheStandardLeadsComeFromSixDigits) {
    EXPECT_EQ(kx::standardNoticesFrom(QStringLiteral("676633")).text(), QStringLiteral("676633"));
    EXPECT_EQ(kx::standardNoticesFrom(QStringLiteral("12345")).text(), QStringLiteral("123453"));
    EXPECT_EQ(kx::standardNoticesFrom(QString()).text(), QStringLiteral("676633"));
    EXPECT_EQ(kx::standardNoticesFrom(QStringLiteral("1234567")).text(), QStringLiteral("676633"));
    const kx::StandardNotices leads = kx::standardNoticesFrom(QStringLiteral("012349"));
    const int expected[] = {0, 1, 2, 3, 4, 3}; // by row; both other anniversaries share the fourth digit
    for (int row = 0; row < kx::kEditorRows; ++row)
        EXPECT_EQ(leads.ofEventKind(row + 1).index, expected[row]) << row;
}

// From 1880 to 2026 inclusive gives 147 items, newest first when the flag is false and oldest
// first when it is true. An empty or non-numeric Startyear behaves like 1880, and a Startyear
// after this year gives an empty list.
TEST(RecordYears, TheYearListRunsFromStartyearToThisYear) {
    const QDate today(2026, 2, 10);
    const QStringList down = kx::yearItems(QStringLiteral("1880"), false, today);
    EXPECT_EQ(down.size(), 2026 - 1880 + 1);
    EXPECT_EQ(down.first(), QStringLiteral("2026"));
    EXPECT_EQ(down.last(), QStringLiteral("1880"));
    EXPECT_EQ(kx::yearItems(QString(), true, today).first(), QStringLiteral("1880"));
    EXPECT_EQ(kx::yearItems(QStringLiteral("abc"), false, today).size(), down.size());
    EXPECT_TRUE(kx::yearItems(QStringLiteral("2030"), false, today).isEmpty());
    // A year missing from the list goes where its order puts it.
    EXPECT_EQ(kx::yearInsertPosition(down, 1850, false), int(down.size()));
    EXPECT_EQ(kx::yearInsertPosition(down, 2030, false), 0);
    QStringList up = down;
    std::reverse(up.begin(), up.end());
    EXPECT_EQ(kx::yearInsertPosition(up, 1850, true), 0);
}

// "1" passes while "999", the stored no-year value, and "12345" fail, so the rule is more than a
// digit count; signs, letters and empty text fail too.
TEST(RecordYears, OnlyRealYearsAreKept) {
    for (const char *y : {"1850", "2026", "1"})
        EXPECT_TRUE(kx::isRealYear(QString::fromLatin1(y))) << y;
    for (const char *y : {"999", "0", "", "abc", "19a0", "12345", "-5"})
        EXPECT_FALSE(kx::isRealYear(QString::fromLatin1(y))) << y;
}

// The reader maps stored keys to rows: dn, mn and rn to the birthday row, rp=999 to an empty
// wedding year, and dx=45 to day 0. Leads come back as list positions: up=14 gives 7, un=0 gives
// -1, and us=60, which has no item, shows the standard index 10. Stored note marks become line
// breaks.
TEST(RecordReading, StoredValuesComeBackInTheEditorsTerms) {
    const kx::IniDocument doc = docOf("[1]\njm=Jan\ndn=21\nmn=3\nrn=1850\nus=60\nun=0\nup=14\nss=1\nrp=999\n"
                                      "dx=45\npz=a\\nb\\n\nka=2\n");
    const RecordForm f = kx::readRecordForm(doc, 1);
    EXPECT_EQ(f.rows[kx::RowBirthday].day, 21);
    EXPECT_EQ(f.rows[kx::RowBirthday].month, 3);
    EXPECT_EQ(f.rows[kx::RowBirthday].year, QStringLiteral("1850"));
    EXPECT_EQ(f.rows[kx::RowWedding].year, QString());
    EXPECT_EQ(f.rows[kx::RowNameDay].lead, 10); // 60 days: no list item, the standard is shown
    EXPECT_EQ(f.rows[kx::RowBirthday].lead, -1);
    EXPECT_EQ(f.rows[kx::RowWedding].lead, 7);
    EXPECT_TRUE(f.rows[kx::RowNameDay].ticked);
    EXPECT_EQ(f.rows[kx::RowDeath].day, 0); // no 45th day
    EXPECT_EQ(f.notes, QStringLiteral("a\nb"));
    EXPECT_EQ(f.ka, 2);
}

namespace {

// findDuplicate finds the record a reading of every record by readString finds
// (jm, pr and rn alike; no year stands for 999), and that is the one expected.
void expectFoundAsReadStringFindsIt(const kx::IniDocument &doc, const char *jm, const char *pr, const char *year,
                                    int found) {
    RecordForm f = onlyFirstName(jm);
    f.pr = QString::fromUtf8(pr);
    f.rows[kx::RowBirthday].year = QString::fromLatin1(year);
    // An empty year is compared as 999, the value a yearless row is stored with.
    const QString rn = f.rows[kx::RowBirthday].year.isEmpty() ? QStringLiteral("999") : f.rows[kx::RowBirthday].year;
    int byReadString = 0;
    // The scan stops at the first match, so the lowest-numbered matching section wins, and it
    // stops at recordCount, so sections past the count are never read.
    for (int r = 1; r <= kx::recordCount(doc) && !byReadString; ++r)
        if (doc.readString(kx::recordSection(r), QStringLiteral("pr")) == f.pr &&
            doc.readString(kx::recordSection(r), QStringLiteral("jm")) == f.jm &&
            doc.readString(kx::recordSection(r), QStringLiteral("rn")) == rn)
            byReadString = r;
    EXPECT_EQ(byReadString, found) << jm << " " << pr << " " << year;
    EXPECT_EQ(kx::findDuplicate(doc, f), found) << jm << " " << pr << " " << year;
}

} // namespace

// Section 1's capital keys still match, and the blanks in section 2 are trimmed. Of section 3's
// two jm keys only the first, Petr, counts. A name in letters outside the code page does not match
// section 4's question marks. Section 5 without pr matches an empty surname, but section 6 without
// rn does not count as 999.
TEST(RecordDuplicates, TheCheckFindsTheNamesAndYearsThatReadStringReads) {
    // Keys in capitals, blanks around the values, a key standing twice, question
    // marks for letters the code page lacks, missing keys, a count beyond the
    // sections, and a value written since the load.
    kx::IniDocument doc = docOf("[pocet]\npocet=9\n[1]\nJM=Jan\nPR=Novák\nRN=1970\n[2]\njm = Eva \npr=  Malá\nrn= 999\n"
                                "[3]\njm=Petr\njm=Pavel\npr=Dvořák\nrn=999\n[4]\njm=??\npr=Ivanov\nrn=999\n"
                                "[5]\njm=Ota\nrn=999\n[6]\njm=Ema\npr=Jílková\n[7]\njm=Iva\npr=Malá\nrn=999\n");
    // The value written after parsing replaces the loaded one: Veselá finds record 7, and Malá no
    // longer does.
    doc.writeString(QStringLiteral("7"), QStringLiteral("pr"), QString::fromUtf8("Veselá"));
    struct Case {
        const char *jm, *pr, *year;
        int found;
    } cases[] = {
        {"Jan", "Novák", "1970", 1}, {"Eva", "Malá", "", 2},   {"Petr", "Dvořák", "", 3},
        {"Pavel", "Dvořák", "", 0},  {"Ян", "Ivanov", "", 0},  {"Ota", "", "", 5},
        {"Ema", "Jílková", "", 0},   {"Iva", "Veselá", "", 7}, {"Iva", "Malá", "", 0},
    };
    for (const Case &c : cases)
        expectFoundAsReadStringFindsIt(doc, c.jm, c.pr, c.year, c.found);
}

TEST(RecordDuplicates, RecordsWhoseTextHoldsTheNameElsewhereOrWasWrittenSinceAreReadRight) {
    // The check reads only records whose text holds the name's bytes or that were
    // written since the load: names inside other keys' values, swapped, as
    // prefixes of others, written beside a text or in place of its value, in a new
    // section, deleted, in a section that stands twice, and at the text's very end.
    kx::IniDocument doc = docOf("[pocet]\npocet=12\n[1]\njm=Alenka\npr=Nová\nrn=999\n"
                                "[2]\njm=Eva\nni=Alena\npr=Nová\nrn=999\n[3]\njm=Nová\npr=Alena\nrn=999\n"
                                "[4]\npr=Nová\nrn=999\n[5]\njm=Eva\npr=Nová\nrn=999\n"
                                "[7]\njm=Alena\npr=Nová\nrn=1955\n[8]\njm=Ida\n[9]\njm=Alena\npr=Nová\nrn=1970\n"
                                "[8]\npr=Malá\nrn=999\n[10]\njm=Alena\npr=Nová\nrn=999\n"
                                "[11]\njm=Alena\npr=Nováková\nrn=999\n[12]\njm=Olga\nrn=999\npr=Krátká");
    // Values go through writeString after the parse, so these sections are read from the written
    // state rather than from the text.
    const auto write = [&doc](const char *section, const char *key, const char *value) {
        doc.writeString(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromUtf8(value));
    };
    write("4", "jm", "Alena");                                                    // beside the text
    write("5", "JM", "Alena");                                                    // in place of the stored value
    write("5", "pr", "Malá");                                                     //
    write("6", "jm", "Jana"), write("6", "pr", "Nová"), write("6", "rn", "1980"); // a new section
    // With jm deleted, record 7 has an empty first name: only the case with an empty jm and year
    // 1955 finds it, not Alena.
    doc.deleteKey(QStringLiteral("7"), QStringLiteral("jm"));
    struct Case {
        const char *jm, *pr, *year;
        int found;
    } cases[] = {
        {"Alena", "Nová", "", 4},      {"Alena", "Nová", "1970", 9}, {"Eva", "Nová", "", 2},
        {"Alena", "Malá", "", 5},      {"Jana", "Nová", "1980", 6},  {"Ida", "Malá", "", 8},
        {"Alenka", "Nová", "", 1},     {"Alen", "Nová", "", 0},      {"Nová", "Alena", "", 3},
        {"Alena", "Nováková", "", 11}, {"Alena", "Nov", "", 0},      {"Alena", "Nová", "1955", 0},
        {"", "Nová", "1955", 7},       {"Olga", "Krátká", "", 12},   {"Eva", "Alena", "", 0},
    };
    for (const Case &c : cases)
        expectFoundAsReadStringFindsIt(doc, c.jm, c.pr, c.year, c.found);
}

// The match is exact on jm, pr and the year: a lower-case surname, a different year or an empty
// surname finds nothing.
TEST(RecordDuplicates, TheSameSurnameFirstNameAndBirthYearAreADuplicate) {
    const kx::IniDocument doc = docOf("[pocet]\npocet=3\n[1]\njm=Eva\npr=Malá\nrn=999\n[2]\njm=Jan\npr=Novák\nrn=999\n"
                                      "[3]\njm=Jan\npr=Novák\nrn=1970\n");
    struct Case {
        const char *jm, *pr, *year;
        int found;
    } cases[] = {
        {"Jan", "Novák", "", 2},     {"Jan", "Novák", "1970", 3}, {"Jan", "novák", "", 0}, // letter case counts
        {"Jan", "Novák", "1980", 0}, {"Eva", "", "", 0},
    };
    for (const Case &c : cases) {
        RecordForm f = onlyFirstName(c.jm);
        f.pr = QString::fromUtf8(c.pr);
        f.rows[kx::RowBirthday].year = QString::fromLatin1(c.year);
        EXPECT_EQ(kx::findDuplicate(doc, f), c.found) << c.jm << " " << c.pr << " " << c.year;
    }
}

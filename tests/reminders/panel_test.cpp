// The nearest-events panel as plain data: counts of the data file, the five rows
// and their rotation lists.
#include "reminders/panel.h"

#include "platform/cp1250.h"
#include "platform/ini.h"

#include <gtest/gtest.h>

#include <cstdlib>

using kx::PanelEvent;
using kx::RotationEntry;

namespace {

kx::PanelTexts czechTexts() {
    kx::PanelTexts t;
    t.rowText = {QStringLiteral("Nejbližší narozeniny"), QStringLiteral("Nejbližší svátek"),
                 QStringLiteral("Nejbližší výročí svatby"), QStringLiteral("Nejbližší jiné výročí"),
                 QStringLiteral("Nejbližší úkol")};
    t.yearOne = QStringLiteral("rok");
    t.yearsFew = QStringLiteral("roky");
    t.yearsMany = QStringLiteral("let");
    return t;
}

// One event-table row: kind code, days left, name, age, record or task number.
PanelEvent ev(const char *code, int days, const char *name, const char *age = "", const char *number = "1",
              const char *kindText = "§ narozeniny") {
    PanelEvent e;
    e.name = QString::fromUtf8(name);
    e.date = QStringLiteral("v pátek 18. 12.");
    e.kindText = QString::fromUtf8(kindText);
    e.due = QStringLiteral(" (za %1 dnů) ").arg(days);
    e.number = QString::fromLatin1(number);
    e.kind = kx::RowKind(std::atoi(code));
    e.daysLeft = QString::number(days);
    e.age = QString::fromLatin1(age);
    return e;
}

QStringList labels(const kx::RotationList &list) {
    QStringList out;
    for (const RotationEntry &e : list)
        out << e.label + QLatin1Char('|') + e.name;
    return out;
}

} // namespace

TEST(NearestRows, ThreeBirthdaysOnTheNearestDayAreNumberedAndShownInTurn) {
    const auto rows = kx::nearestRows({ev("2", 5, "Anna", "30", "1"), ev("2", 5, "Bára", "31", "2"),
                                       ev("2", 5, "Cyril", "32", "3"), ev("2", 9, "Dan", "33", "4")},
                                      czechTexts());
    EXPECT_EQ(labels(rows[kx::BirthdayRow]),
              (QStringList{"Nejbližší narozeniny: (1/3) : |Anna", "Nejbližší narozeniny: (2/3) : |Bára",
                           "Nejbližší narozeniny: (3/3) : |Cyril"}));
    EXPECT_EQ(rows[kx::BirthdayRow][1].number, "2");
    // The rotation walks 1, 2, 3 and starts again.
    int pos = 1;
    QList<int> seen;
    for (int tick = 0; tick < 4; ++tick) {
        pos = kx::nextRotationPosition(rows[kx::BirthdayRow], pos);
        seen << pos;
    }
    EXPECT_EQ(seen, (QList<int>{2, 3, 1, 2}));
}

TEST(NearestRows, OnlyTheNearestDayCountsAndOtherKindsInBetweenDoNotEndTheGroup) {
    // Birthday today and tomorrow: only today's, without numbering.
    auto rows = kx::nearestRows({ev("2", 0, "Anna", "30"), ev("2", 1, "Bára", "40")}, czechTexts());
    EXPECT_EQ(labels(rows[kx::BirthdayRow]), QStringList{"Nejbližší narozeniny: |Anna"});

    // Two name days in 3 days with a birthday of the same day between them.
    rows = kx::nearestRows({ev("1", 3, "Ivo"), ev("2", 3, "Jan", "20"), ev("1", 3, "Iva")}, czechTexts());
    EXPECT_EQ(labels(rows[kx::NameDayRow]),
              (QStringList{"Nejbližší svátek: (1/2) : |Ivo", "Nejbližší svátek: (2/2) : |Iva"}));
    EXPECT_EQ(labels(rows[kx::BirthdayRow]), QStringList{"Nejbližší narozeniny: |Jan"});
}

TEST(NearestRows, CzechPutsAColonBeforeAndAfterTheCountTheOtherLanguagesOneAfterIt) {
    kx::PanelTexts slovak = czechTexts();
    slovak.rowText[kx::NameDayRow] = QString::fromUtf8(u8"Najbližšie meniny");
    slovak.language = 2;
    auto rows = kx::nearestRows({ev("1", 3, "Ivo"), ev("1", 3, "Iva")}, slovak);
    EXPECT_EQ(labels(rows[kx::NameDayRow]), (QStringList{QString::fromUtf8(u8"Najbližšie meniny (1/2): |Ivo"),
                                                         QString::fromUtf8(u8"Najbližšie meniny (2/2): |Iva")}));
    // One event alone keeps the colon after the row's text.
    rows = kx::nearestRows({ev("1", 3, "Ivo")}, slovak);
    EXPECT_EQ(labels(rows[kx::NameDayRow]), QStringList{QString::fromUtf8(u8"Najbližšie meniny: |Ivo")});
}

TEST(NearestRows, SlovakAndPolishDetailsHaveOneBlankBetweenTheirPartsAndADashBeforeTheAge) {
    struct Case {
        const char *code;
        const char *age;
        const char *kindText;
        int row;
        const char *details;
    } cases[] = {
        {"2", "40", "§ narodeniny", kx::BirthdayRow, " – 40 let (za 2 dnů) "},
        {"2", "", "§ narodeniny", kx::BirthdayRow, " (za 2 dnů) "}, // no year of birth: no age part
        {"3", "25", "§ výročie sobáša", kx::WeddingRow, " – 25 let (za 2 dnů) "},
        {"1", "", "§ meniny", kx::NameDayRow, " (za 2 dnů) "},
        {"4", "22", "§ Jubileum firmy - 22 rokov", kx::AnniversaryRow, ", Jubileum firmy – 22 rokov (za 2 dnů) "},
        // The name's own hyphen stays; the one before the age is the engine's.
        {"4", "3", "§ Ples - Praha - 3 roky", kx::AnniversaryRow, ", Ples - Praha – 3 roky (za 2 dnů) "},
        {"4", "", "§ Promócia", kx::AnniversaryRow, ", Promócia (za 2 dnů) "},
        {"5", "", "", kx::TaskRow, " (za 2 dnů) "},
        {"6", "", "", kx::TaskRow, " (za 2 dnů) "},
    };
    for (int language : {2, 3}) {
        kx::PanelTexts texts = czechTexts();
        texts.language = language;
        for (const Case &c : cases) {
            const auto rows = kx::nearestRows({ev(c.code, 2, "X", c.age, "1", c.kindText)}, texts);
            EXPECT_EQ(rows[size_t(c.row)][0].details, QString::fromUtf8(c.details))
                << language << " " << c.code << " " << c.kindText;
        }
    }
}

// The task editor saves a task's text with a blank at its end: the row reads
// "Skúška (DNES)", one blank before the bracket, in each language that joins so.
TEST(NearestRows, ATaskTextEndingInABlankHasOneBlankBeforeItsDueText) {
    const struct {
        int language;
        const char *row, *name, *due, *shown;
    } cases[] = {
        {2, "Najbližšia úloha", "Skúška ", " (DNES) ", "Najbližšia úloha: Skúška (DNES) "},
        {3, "Najbliższe zadanie", "Egzamin ", " (DZIŚ) ", "Najbliższe zadanie: Egzamin (DZIŚ) "},
        {2, "Najbližšia úloha", "Skúška", " (ZAJTRA) ", "Najbližšia úloha: Skúška (ZAJTRA) "},
    };
    for (const auto &c : cases) {
        kx::PanelTexts texts = czechTexts();
        texts.rowText[kx::TaskRow] = QString::fromUtf8(c.row);
        texts.language = c.language;
        PanelEvent e = ev("5", 0, c.name, "", "1", "");
        e.due = QString::fromUtf8(c.due);
        const RotationEntry row = kx::nearestRows({e}, texts)[kx::TaskRow][0];
        EXPECT_EQ(row.label + row.name + row.details, QString::fromUtf8(c.shown)) << c.name;
    }
}

TEST(NearestRows, DetailsOfEachKind) {
    struct Case {
        const char *code;
        const char *age;
        const char *kindText;
        int row;
        const char *details;
    } cases[] = {
        {"2", "1", "§ narozeniny", kx::BirthdayRow, " - 1 rok  (za 2 dnů) "},
        {"2", "0", "§ narozeniny", kx::BirthdayRow, " - 0 let  (za 2 dnů) "},
        {"2", "4", "§ narozeniny", kx::BirthdayRow, " - 4 roky  (za 2 dnů) "},
        {"2", "5", "§ narozeniny", kx::BirthdayRow, " - 5 let  (za 2 dnů) "},
        {"2", "", "§ narozeniny", kx::BirthdayRow, "  (za 2 dnů) "}, // no year of birth: no age part
        {"3", "25", "§ výročí svatby", kx::WeddingRow, " - 25 let  (za 2 dnů) "},
        {"1", "", "§ svátek", kx::NameDayRow, " (za 2 dnů) "},
        {"4", "10", "§ Promoce - 10 let", kx::AnniversaryRow, ",  Promoce - 10 let  (za 2 dnů) "},
        {"5", "", "", kx::TaskRow, "  (za 2 dnů) "},
        {"6", "", "", kx::TaskRow, "  (za 2 dnů) "},
    };
    for (const Case &c : cases) {
        const auto rows = kx::nearestRows({ev(c.code, 2, "X", c.age, "1", c.kindText)}, czechTexts());
        EXPECT_EQ(rows[size_t(c.row)][0].details, QString::fromUtf8(c.details)) << c.code << " age " << c.age;
    }
}

TEST(NearestRows, RowsWithoutEventsKeepTheirDashAndOverdueTasksArePassedOver) {
    const auto rows = kx::nearestRows({ev("5", -3, "Late"), ev("7", 1, "Death", "5")}, czechTexts());
    EXPECT_EQ(labels(rows[kx::TaskRow]), QStringList{"Nejbližší úkol: --|"});
    EXPECT_EQ(rows[kx::TaskRow][0].number, "");
    // A death anniversary has no row of its own.
    for (int r = 0; r < kx::PanelRowCount; ++r)
        EXPECT_EQ(rows[size_t(r)].size(), 1) << r;
    EXPECT_EQ(rows[kx::BirthdayRow][0].label, "Nejbližší narozeniny: --");
}

TEST(NearestRows, AnEmptyTableRowEndsTheScan) {
    PanelEvent end;
    end.kind = kx::RowKind::Birthday;
    const auto rows = kx::nearestRows({end, ev("2", 1, "After")}, czechTexts());
    EXPECT_EQ(rows[kx::BirthdayRow][0].label, "Nejbližší narozeniny: --");
}

TEST(PanelCounts, RecordsSwitchedOnRemindersGreetingsAndTasks) {
    kx::IniDocument doc;
    doc.parse(kx::cp1250::encode(QStringLiteral("[pocet]\npocet=3\n"
                                                "[1]\nss=1\nnn=1\nxx=1\njj2=1\n"
                                                "[2]\nJJ=1\njj=0\npp= 1\nnn=0\n" // the first of two, in any case
                                                "[3]\nxx=1\n"
                                                "[4]\nss=1\n" // beyond the count
                                                "[blahoprani]\npocet=abc\n"
                                                "[jine]\njine=7\n")));
    const kx::PanelCounts c = kx::panelCounts(doc);
    EXPECT_EQ(c.records, 3);
    // Name day, birthday, other anniversary and wedding; death and the second other anniversary are not counted.
    EXPECT_EQ(c.reminders, 4);
    EXPECT_EQ(c.greetings, "abc"); // shown as stored
    EXPECT_EQ(c.tasks, "7");

    // Shared by threads, the walk counts the same, with records missing or standing twice.
    QString many = QStringLiteral("[pocet]\npocet=5000\n");
    int on = 0;
    for (int n = 1; n <= 5000; ++n) {
        if (n % 101 == 0)
            continue;
        many += QStringLiteral("[%1]\nss=%2\nnn=%3\nxx=1\n").arg(n).arg(n % 3 ? 1 : 0).arg(n % 7 ? 0 : 1);
        on += (n % 3 ? 1 : 0) + (n % 7 ? 0 : 1);
        if (n % 499 == 0)
            many += QStringLiteral("[%1]\npp=1\nss=1\n").arg(n - 1), on += (n - 1) % 101 ? 1 : 0;
    }
    kx::IniDocument large;
    large.parse(kx::cp1250::encode(many));
    for (int threads : {1, 0, 3, 6})
        EXPECT_EQ(kx::panelCounts(large, threads).reminders, on) << threads;

    // An engine run counts the same as it reads the records, in every mode and on any
    // number of threads, so the statistics can take its count.
    for (const kx::IniDocument *d : {&doc, &large}) {
        const int expected = kx::panelCounts(*d).reminders;
        for (kx::EngineMode mode : {kx::EngineMode::CurrentReminders, kx::EngineMode::Silent, kx::EngineMode::List})
            for (int threads : {1, 0, 3}) {
                kx::EngineInput in;
                in.doc = d;
                in.today = QDate(2026, 12, 15);
                in.mode = mode;
                in.threads = threads;
                const int switchedOn = kx::runEngine(in).switchedOn;
                EXPECT_EQ(switchedOn, expected) << int(mode) << " " << threads;
                EXPECT_EQ(kx::panelCountsAfterRun(*d, switchedOn).reminders, expected);
                EXPECT_EQ(kx::panelCountsAfterRun(*d, switchedOn).tasks, kx::panelCounts(*d).tasks);
            }
    }

    kx::IniDocument empty;
    const kx::PanelCounts none = kx::panelCounts(empty);
    EXPECT_EQ(none.records, 0);
    EXPECT_EQ(none.reminders, 0);
    EXPECT_EQ(none.greetings, "0");
    EXPECT_EQ(none.tasks, "0");
}

// A silent run's table: two past task occurrences, today's two rows, then later ones.
TEST(TableHead, ThePanelStartsAfterPastTaskRowsAndTheKeptHeadHoldsTodaysRows) {
    auto row = [](int days, bool task) {
        kx::EventRow r;
        r.name = QStringLiteral("x");
        r.days = days;
        r.eventKind = task ? 0 : 2;
        return r;
    };
    kx::EventTable table{row(-7, true), row(-1, true), row(0, false), row(0, true), row(3, false), row(9, false)};
    ASSERT_EQ(kx::firstUpcomingRow(table), 2u);
    // The panel read only the first of today's rows: the other one of today stays too.
    EXPECT_TRUE(kx::keepTableHead(table, 2, 3));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].days, 0);
    EXPECT_EQ(table[1].days, 0);
    // A table that is all head is left as it is.
    EXPECT_FALSE(kx::keepTableHead(table, 0, 2));
}

// The reminder engine: which events are due, their texts and order, and the
// dismissal keys it writes.
#include "platform/cp1250.h"
#include "platform/ini.h"
#include "records/dates.h"
#include "records/tasks.h"
#include "reminders/engine.h"
#include "reminders/fixture_data.h"
#include "reminders/panel.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QDate>

#include <random>
#include <thread>

using kx::EngineInput;
using kx::EngineMode;
using kx::EventRow;
using kx::IniDocument;

namespace {

// The five records and two tasks around 15.12.2026 that the window tests use too.
using mwtest::kFixture;

class Engine : public kx::test::Fixture {
protected:
    void SetUp() override { kx::zjistijazyk(); }

    void load(const char *text) { doc.parse(kx::cp1250::encode(QString::fromUtf8(text))); }

    kx::EngineResult run(const QDate &today, EngineMode mode = EngineMode::CurrentReminders, bool autostart = false,
                         int upz = 1) {
        EngineInput in;
        in.doc = &doc;
        in.today = today;
        in.mode = mode;
        in.autostartPhase = autostart;
        in.settings.upz = upz;
        in.filter = filter;
        return kx::runEngine(in);
    }
    // Runs and writes the keys back, as every run of the program does.
    kx::EngineResult runAndApply(const QDate &today, EngineMode mode = EngineMode::CurrentReminders,
                                 bool autostart = false, int upz = 1) {
        auto r = run(today, mode, autostart, upz);
        kx::applyWrites(doc, r.writes);
        return r;
    }
    static QStringList lines(const kx::EngineResult &r) {
        QStringList out;
        for (const EventRow &row : r.rows)
            out << kx::reminderLine(row, false);
        return out;
    }
    static bool lists(const kx::EngineResult &r, const QString &name) {
        for (const EventRow &row : r.rows)
            if (row.name == name)
                return true;
        return false;
    }
    QStringList xyKeys(int record) const {
        QStringList keys;
        for (const QString &k : doc.readSection(QString::number(record)))
            if (k.size() == 2 && (k[0] == 'x' || k[0] == 'y') && k[1].isDigit())
                keys << k + "=" + doc.readString(QString::number(record), k);
        return keys;
    }

    IniDocument doc;
    kx::ListFilter filter;
};

TEST_F(Engine, CurrentRemindersOfTheFixtureAreListedByDaysLeftWithTodaysTasksByTime) {
    load(kFixture);
    const auto r = runAndApply(QDate(2026, 12, 15));
    const QStringList expected = {
        "Radana Malá bude mít v úterý 15. 12. ( !!! DNES !!! ) § svátek",
        "Úkol na úterý 15. 12. (DNES) : Koupit dárky ",
        "Úkol na úterý 15. 12. (DNES v 10:30) : Zubař",
        "Josef Dvořák by měl(a) ve středu 16. 12. (ZÍTRA) § 90. narozeniny",
        "Petr Svoboda (Péťa) bude mít ve čtvrtek 17. 12. (POZÍTŘÍ) § 25. výročí svatby (stříbrná svatba)",
        "Jana Nováková bude mít v sobotu 19. 12. (za 4 dny) § 40. narozeniny",
        "Eva Černá bude mít v neděli 20. 12. (za 5 dnů) § Promoce - 10 let",
    };
    EXPECT_EQ(lines(r), expected);

    // Only the death anniversary, far beyond its lead, had its state reset.
    EXPECT_EQ(xyKeys(3), QStringList({"x5=-1", "y5=0"}));
    for (int n : {1, 2, 4, 5})
        EXPECT_TRUE(xyKeys(n).isEmpty()) << n;

    // Each record row keeps its own event kind and the twelve columns, typed.
    const EventRow &josef = r.rows[3];
    EXPECT_EQ(josef.eventKind, 2);
    EXPECT_EQ(josef.number, 3);
    EXPECT_EQ(josef.kind, kx::RowKind::Birthday);
    EXPECT_EQ(josef.days, 1);
    EXPECT_EQ(kx::shortDate(josef.date), "16.12.2026");
    EXPECT_EQ(josef.age, 90);
    EXPECT_FALSE(josef.isTask());
    EXPECT_TRUE(josef.deceased);
    const EventRow &zubar = r.rows[2];
    EXPECT_EQ(zubar.minutes, 630);
    EXPECT_EQ(zubar.number, 1);
    EXPECT_EQ(zubar.kind, kx::RowKind::Task);
    EXPECT_TRUE(zubar.isTask());
    EXPECT_EQ(r.rows[0].age, -1); // a name day has no age
}

TEST_F(Engine, TheSilentRebuildListsEveryFlaggedEventWhateverItsDistance) {
    load(kFixture);
    const auto r = run(QDate(2026, 12, 15), EngineMode::Silent);
    ASSERT_EQ(r.rows.size(), 8u);
    const EventRow &death = r.rows.back();
    EXPECT_EQ(death.eventKind, 5);
    EXPECT_EQ(death.kind, kx::RowKind::Death);
    EXPECT_EQ(death.days, 19);
    EXPECT_EQ(kx::shortDate(death.date), "3.1.2027");
    EXPECT_EQ(death.age, 7);
    EXPECT_EQ(death.kindText, "§ 7. výročí úmrtí");
}

TEST_F(Engine, AStopAtAnAutostartHoldsTheEventBackAtAutostartsUntilItsDayThenResets) {
    load(kFixture);
    const QString jana = "Jana Nováková";
    auto r = runAndApply(QDate(2026, 12, 15), EngineMode::CurrentReminders, true);
    ASSERT_TRUE(lists(r, jana));
    // The user stops Jana's birthday at this autostart: 4 days were left.
    kx::writeReminderState(doc, 2, 1, 4, 1);
    EXPECT_EQ(doc.readString("1", "y2"), "4");

    EXPECT_FALSE(lists(runAndApply(QDate(2026, 12, 16), EngineMode::CurrentReminders, true), jana));
    EXPECT_TRUE(lists(runAndApply(QDate(2026, 12, 16)), jana)); // after opening the program
    EXPECT_FALSE(lists(runAndApply(QDate(2026, 12, 18), EngineMode::CurrentReminders, true), jana));
    EXPECT_TRUE(lists(runAndApply(QDate(2026, 12, 19), EngineMode::CurrentReminders, true), jana));
    EXPECT_EQ(doc.readString("1", "y2"), "4");
    runAndApply(QDate(2026, 12, 20), EngineMode::CurrentReminders, true);
    EXPECT_EQ(doc.readString("1", "x2"), "-1");
    EXPECT_EQ(doc.readString("1", "y2"), "0");
}

TEST_F(Engine, WithRemindOnceEveryShownRecordEventDismissesItselfAtAnAutostart) {
    load(kFixture);
    const auto r = run(QDate(2026, 12, 15), EngineMode::CurrentReminders, true, 2);
    std::vector<kx::KeyWrite> expected = {
        {3, 'x', 5, -1}, {3, 'y', 5, 0}, // the reset of the far death anniversary
        {4, 'y', 1, 0},  {3, 'y', 2, 1}, {2, 'y', 3, 2}, {1, 'y', 2, 4}, {5, 'y', 4, 5},
    };
    EXPECT_EQ(r.writes, expected);
    kx::applyWrites(doc, r.writes);
    const auto next = run(QDate(2026, 12, 16), EngineMode::CurrentReminders, true, 2);
    // Only what falls due today comes back at the next autostart, and the tasks.
    QStringList names;
    for (const EventRow &row : next.rows)
        names << row.name;
    EXPECT_EQ(names, QStringList({"Josef Dvořák"}));
    // Outside the autostart nothing dismisses itself (and the stored reset is not written again).
    EXPECT_TRUE(run(QDate(2026, 12, 15), EngineMode::CurrentReminders, false, 2).writes.empty());
}

TEST_F(Engine, ABirthdayOn29FebruaryWithoutAYearFallsOn1MarchInCommonYears) {
    load("[pocet]\npocet=1\n[1]\njm=Leo\npr=Skok\ndn=29\nmn=2\nrn=999\nnn=1\nun=7\n");
    const struct {
        QDate today;
        bool due;
        const char *due_text, *date;
    } cases[] = {
        {QDate(2028, 2, 28), true, " (ZÍTRA) ", "29.2.2028"},
        {QDate(2028, 2, 29), true, " ( !!! DNES !!! ) ", "29.2.2028"},
        {QDate(2028, 3, 1), false, "", ""},
        {QDate(2026, 2, 28), true, " (ZÍTRA) ", "1.3.2026"},
        {QDate(2026, 3, 1), true, " ( !!! DNES !!! ) ", "1.3.2026"},
        {QDate(2027, 2, 22), true, " (za 7 dnů) ", "1.3.2027"},
    };
    for (const auto &c : cases) {
        const auto r = run(c.today);
        ASSERT_EQ(r.rows.size(), c.due ? 1u : 0u) << c.today.toString().toStdString();
        if (c.due) {
            EXPECT_EQ(r.rows[0].dueText, QString::fromUtf8(c.due_text));
            EXPECT_EQ(kx::shortDate(r.rows[0].date), c.date);
            EXPECT_EQ(r.rows[0].age, -1);
        }
    }
    const auto all = run(QDate(2026, 2, 10), EngineMode::Silent);
    ASSERT_EQ(all.rows.size(), 1u);
    EXPECT_EQ(all.rows[0].dueText, " (za 19 dnů) ");
    EXPECT_EQ(kx::shortDate(all.rows[0].date), "1.3.2026");
    EXPECT_EQ(run(QDate(2028, 2, 10), EngineMode::Silent).rows[0].days, 19);
}

TEST_F(Engine, DaysAgeAndDateComeFromTheSameNextOccurrenceAcrossLeapYears) {
    load("[pocet]\npocet=3\n"
         "[1]\njm=A\npr=A\ndn=1\nmn=3\nrn=2000\nnn=1\n"
         "[2]\njm=B\npr=B\ndn=29\nmn=2\nrn=2004\nnn=1\n"
         "[3]\njm=C\npr=C\ndn=10\nmn=3\nrn=0\nnn=1\n");
    const struct {
        QDate today;
        int record;
        int days;
        const char *date, *age;
    } cases[] = {
        {QDate(2027, 3, 15), 1, 352, "1.3.2028", "28"}, // next year is a leap year
        {QDate(2028, 3, 15), 1, 351, "1.3.2029", "29"}, // this year is one
        {QDate(2028, 3, 1), 2, 365, "1.3.2029", "25"},  // 29.2. already passed: not "today" again
        {QDate(2027, 3, 2), 2, 364, "29.2.2028", "24"},
        {QDate(2028, 3, 11), 3, 364, "10.3.2029", ""}, // a stored year 0 is no year
    };
    for (const auto &c : cases) {
        const auto r = run(c.today, EngineMode::Silent);
        const EventRow *row = nullptr;
        for (const EventRow &x : r.rows)
            if (x.number == c.record)
                row = &x;
        ASSERT_TRUE(row) << c.record;
        EXPECT_EQ(row->days, c.days) << c.today.toString().toStdString() << " record " << c.record;
        EXPECT_EQ(kx::shortDate(row->date), c.date);
        EXPECT_EQ(row->age >= 0 ? QString::number(row->age) : QString(), c.age);
    }
}

TEST_F(Engine, AStoredDayThatIsNoDateIsPassedOver) {
    load("[pocet]\npocet=2\n[1]\njm=A\npr=A\ndn=31\nmn=4\nrn=1990\nnn=1\nds=30\nms=2\nss=1\nss=1\n"
         "dp=0\nmp=0\npp=1\n[2]\njm=B\npr=B\ndn=15\nmn=12\nrn=1990\nnn=1\n"
         "[jine]\njine=1\n[j1]\ndd=31\nmm=4\nyy=2026\npr=30\ntx=x\npe=0\n");
    const auto r = run(QDate(2026, 12, 15), EngineMode::Silent);
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].name, "B B");
    EXPECT_TRUE(r.writes.empty());
}

TEST_F(Engine, AYearlyTaskShowsEachDateOnceAndNothingAfterItsEnd) {
    // Rolled over: the base date and its later years; all map to the coming date.
    load("[jine]\njine=2\n"
         "[j1]\ndd=20\nmm=12\nyy=2024\npr=7\ntx=Pojistka\npe=1\ntp=4\ned=\n"
         "dd1=20\nmm1=12\nyy1=2025\ndd2=20\nmm2=12\nyy2=2026\ndd3=20\nmm3=12\nyy3=2027\n"
         "[j2]\ndd=20\nmm=12\nyy=2023\npr=7\ntx=Konec\npe=1\ntp=4\ned=20.12.2025\n"
         "dd1=20\nmm1=12\nyy1=2024\ndd2=20\nmm2=12\nyy2=2025\n");
    const auto due = run(QDate(2026, 12, 15));
    ASSERT_EQ(due.rows.size(), 1u);
    EXPECT_EQ(due.rows[0].name, "Pojistka");
    EXPECT_EQ(due.rows[0].kind, kx::RowKind::RecurringTask);
    EXPECT_EQ(due.rows[0].dueText, " (za 5 dnů) ");
    const auto all = run(QDate(2026, 12, 15), EngineMode::Silent);
    ASSERT_EQ(all.rows.size(), 1u);
}

TEST_F(Engine, EveryOccurrenceOfARepeatingTaskIsDueWithinTheTasksOwnNotice) {
    // As the task editor saves them; the roll-over then writes only dd<k>, mm<k>, yy<k>.
    // j3 comes from an older version that kept a notice of its own for occurrence 2.
    load("[jine]\njine=3\n"
         "[j1]\ndd=9\nmm=6\nyy=2026\npr=3\ntx=Zalít\npe=1\ned=\ntp=1\n"
         "[j2]\ndd=15\nmm=5\nyy=2026\npr=3\ntx=Nájem\npe=1\ned=\ntp=2\n"
         "[j3]\ndd=9\nmm=6\nyy=2026\npr=3\ntx=Kytky\npe=1\ned=\ntp=1\npr2=1\n");
    kx::rollOverTasks(doc, 0, QDateTime(QDate(2026, 6, 9), QTime(12, 0)));
    ASSERT_EQ(doc.readString("j1", "dd1"), "16");
    ASSERT_EQ(doc.readString("j1", "pr1"), ""); // the roll-over writes no notice
    ASSERT_EQ(doc.readString("j2", "dd1"), "15");
    ASSERT_EQ(doc.readString("j2", "mm1"), "6");
    const struct {
        QDate today;
        const char *task;
        const char *due; // the row's due text, nullptr: no row
    } cases[] = {
        {{2026, 6, 12}, "Zalít", nullptr},                                               // 16.6 is 4 days off
        {{2026, 6, 13}, "Zalít", " (za 3 dny) "},                                        // occurrence 1, within pr=3
        {{2026, 6, 14}, "Zalít", " (POZÍTŘÍ) "},  {{2026, 6, 15}, "Zalít", " (ZÍTRA) "}, // and 23.6 not yet
        {{2026, 6, 16}, "Zalít", " (DNES) "},     {{2026, 6, 19}, "Zalít", nullptr},
        {{2026, 6, 20}, "Zalít", " (za 3 dny) "},                                           // occurrence 2
        {{2026, 6, 12}, "Nájem", " (za 3 dny) "},                                           // monthly: 15.6
        {{2026, 6, 11}, "Nájem", nullptr},        {{2026, 6, 13}, "Kytky", " (za 3 dny) "}, // occurrence 1 takes pr
        {{2026, 6, 20}, "Kytky", nullptr}, // occurrence 2 keeps its pr2=1
        {{2026, 6, 22}, "Kytky", " (ZÍTRA) "},
    };
    for (const auto &c : cases) {
        const auto r = run(c.today);
        QStringList due;
        for (const EventRow &row : r.rows)
            if (row.name == QString::fromUtf8(c.task))
                due << row.dueText;
        EXPECT_EQ(due, c.due ? QStringList{QString::fromUtf8(c.due)} : QStringList())
            << c.task << " " << c.today.toString().toStdString();
    }
    // The task reader gives every view the same notices.
    const kx::Task weekly = kx::readTask(doc, 1), older = kx::readTask(doc, 3);
    ASSERT_GT(weekly.dates.size(), 2u);
    EXPECT_EQ(weekly.dates[1].lead.value, 3);
    EXPECT_EQ(weekly.dates[2].lead.value, 3);
    EXPECT_EQ(older.dates[1].lead.value, 3);
    EXPECT_EQ(older.dates[2].lead.value, 1);
}

TEST_F(Engine, TaskOccurrencesOfTheSilentRebuildIncludePastOnesWithTheYearWhenNotThisOne) {
    load("[jine]\njine=1\n[j1]\ndd=1\nmm=12\nyy=2026\npr=0\ntx=Týdně\npe=1\ntp=1\ned=\n"
         "dd1=8\nmm1=12\nyy1=2026\ndd2=15\nmm2=12\nyy2=2026\ndd3=22\nmm3=12\nyy3=2026\n"
         "dd4=29\nmm4=12\nyy4=2026\ndd5=5\nmm5=1\nyy5=2027\n");
    const auto r = run(QDate(2026, 12, 15), EngineMode::Silent);
    QStringList days, words;
    for (const EventRow &row : r.rows)
        days << QString::number(row.days), words << row.dayText;
    EXPECT_EQ(days, QStringList({"-14", "-7", "0", "7", "14", "21"}));
    EXPECT_EQ(words.last(), "úterý 5. 1. 2027");
    EXPECT_EQ(r.rows[0].dueText, " (před 14 dny) ");
    // The current reminders hold only today's.
    ASSERT_EQ(run(QDate(2026, 12, 15)).rows.size(), 1u);
}

TEST_F(Engine, TheListModeFollowsItsKindAndCategoryFilters) {
    load("[pocet]\npocet=2\n[kat]\n1=Rodina\n"
         "[1]\njm=A\npr=A\nka=1\ndn=1\nmn=5\nrn=1990\nnn=0\nds=2\nms=5\nss=1\n"
         "[2]\njm=B\npr=B\nka=7\ndn=3\nmn=5\nrn=1990\nnn=1\n");
    filter.categories = {{"*" + kx::uiText(545), true}, {"Rodina", true}};
    auto r = run(QDate(2026, 12, 15), EngineMode::List);
    ASSERT_EQ(r.rows.size(), 3u); // a flag "0" with a date is listed too
    EXPECT_EQ(r.rows[0].category, "Rodina");
    filter.nameDays = false;
    EXPECT_EQ(run(QDate(2026, 12, 15), EngineMode::List).rows.size(), 2u);
    filter.categories = {{"*" + kx::uiText(545), false}, {"Rodina", true}};
    r = run(QDate(2026, 12, 15), EngineMode::List);
    ASSERT_EQ(r.rows.size(), 1u); // record 2's category is gone: it counts as none
    EXPECT_EQ(r.rows[0].name, "A A");
}

TEST_F(Engine, TheListModeShowsARecurringTaskOnceOrAnEndedSeriesByItsLastDate) {
    load("[jine]\njine=2\n[j1]\ndd=1\nmm=12\nyy=2026\npr=0\ntx=Běží\npe=1\ntp=1\ned=\n"
         "dd1=8\nmm1=12\nyy1=2026\ndd2=22\nmm2=12\nyy2=2026\ndd3=29\nmm3=12\nyy3=2026\n"
         "[j2]\ndd=1\nmm=11\nyy=2026\npr=0\ntx=Skončil\npe=1\ntp=1\ned=15.11.2026\n"
         "dd1=8\nmm1=11\nyy1=2026\ndd2=15\nmm2=11\nyy2=2026\n");
    filter.recurringOnce = true;
    const auto r = run(QDate(2026, 12, 15), EngineMode::List);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].name, "Skončil");
    EXPECT_EQ(kx::shortDate(r.rows[0].date), "15.11.2026");
    EXPECT_EQ(r.rows[1].name, "Běží");
    EXPECT_EQ(kx::shortDate(r.rows[1].date), "22.12.2026");
    filter.tasks = false;
    EXPECT_TRUE(run(QDate(2026, 12, 15), EngineMode::List).rows.empty());
}

TEST_F(Engine, KindTextsNameTheWeddingAndCountTheYears) {
    load("[pocet]\npocet=1\n[1]\njm=A\npr=A\ndp=1\nmp=6\npp=1\ndj=1\nmj=6\njj=1\nud=\ndj2=1\nmj2=6\njj2=1\nud2=Byt\n");
    const struct {
        const char *year;
        const char *wedding, *other2;
    } cases[] = {
        {"2025", "§ 1. výročí svatby (bavlněná svatba)", "§ Byt - 1 rok"},
        {"2023", "§ 3. výročí svatby (kožená svatba)", "§ Byt - 3 roky"},
        {"2009", "§ 17. výročí svatby", "§ Byt - 17 let"},
        {"1956", "§ 70. výročí svatby (platinová svatba)", "§ Byt - 70 let"},
        {"1951", "§ 75. výročí svatby", "§ Byt - 75 let"},
        {"999", "§ výročí svatby", "§ Byt"},
    };
    for (const auto &c : cases) {
        for (const char *k : {"rp", "rj", "rj2"})
            doc.writeString("1", k, c.year);
        const auto r = run(QDate(2026, 5, 1), EngineMode::Silent);
        ASSERT_EQ(r.rows.size(), 3u);
        EXPECT_EQ(r.rows[0].kindText, QString::fromUtf8(c.wedding)) << c.year;
        EXPECT_EQ(r.rows[2].kindText, QString::fromUtf8(c.other2)) << c.year;
        if (QByteArray(c.year) == "999")
            EXPECT_EQ(r.rows[1].kindText, "§ "); // no name, no year: the mark alone
    }
}

TEST_F(Engine, RecordLinesShowTheCategoryWhenAskedAndTheNicknameAlone) {
    load("[pocet]\npocet=1\n[kat]\n1=Práce\n[1]\njm=Adam\npr=Novák\nni=Áda\njn=1\nka=1\ndn=15\nmn=12\nrn=999\nnn=1\n");
    const auto r = run(QDate(2026, 12, 15));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(kx::reminderLine(r.rows[0], true), "Áda °[Práce] bude mít v úterý 15. 12. ( !!! DNES !!! ) § narozeniny");
    EXPECT_EQ(kx::reminderLine(r.rows[0], false), "Áda bude mít v úterý 15. 12. ( !!! DNES !!! ) § narozeniny");
}

TEST_F(Engine, WithinADayRecordsComeFirstThenTasksByTimeWithoutATimeFirst) {
    const char *data = "[pocet]\npocet=1\n[1]\njm=A\npr=A\ndn=16\nmn=12\nrn=999\nnn=1\n"
                       "[jine]\njine=4\n"
                       "[j1]\ndd=16\nmm=12\nyy=2026\npr=3\nch=14\ncm=0\ntx=odpoledne\npe=0\n"
                       "[j2]\ndd=16\nmm=12\nyy=2026\npr=3\nch=9\ncm=0\ntx=ráno\npe=0\n"
                       "[j3]\ndd=16\nmm=12\nyy=2026\npr=3\ntx=kdykoli\npe=0\n"
                       "[j4]\ndd=1\nmm=1\nyy=%1\npr=0\ntx=dávno\npe=0\n";
    // A usual span of days, and one so wide that the rows are sorted by comparison.
    for (const char *oldYear : {"2020", "1"}) {
        load(QString::fromUtf8(data).arg(oldYear).toUtf8().constData());
        const auto r = run(QDate(2026, 12, 15), EngineMode::Silent);
        QStringList order;
        for (const EventRow &row : r.rows)
            order << row.name;
        EXPECT_EQ(order, QStringList({"dávno", "A A", "kdykoli", "ráno", "odpoledne"})) << oldYear;
    }
}

TEST_F(Engine, AMissingOrZeroLeadIsTheStandardLeadOfItsKind) {
    const auto lead = [](const char *stored, int kind) {
        return kx::standardNoticesFrom(QString::fromLatin1(stored)).ofEventKind(kind).days;
    };
    EXPECT_EQ(lead("676633", 1), 7);
    EXPECT_EQ(lead("676633", 2), 14);
    EXPECT_EQ(lead("676633", 4), 7);
    EXPECT_EQ(lead("676633", 5), 4);
    EXPECT_EQ(lead("679933", 6), 30);
    EXPECT_EQ(lead("", 2), 14);
    load("[pocet]\npocet=1\n[1]\njm=A\npr=A\ndn=29\nmn=12\nrn=999\nnn=1\nun=0\n");
    EXPECT_EQ(run(QDate(2026, 12, 15)).rows.size(), 1u); // 14 days, the standard lead of birthdays
    EXPECT_EQ(run(QDate(2026, 12, 14)).rows.size(), 0u);
}

} // namespace

namespace {

// A file of many people with the kinds of events each row of the panel shows, and
// weekly tasks whose past occurrences lead a silent run's table. Without weddings
// when asked: a kind the panel finds nowhere.
QString panelFile(bool weddings) {
    std::mt19937 rnd(11);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
    QString t = QStringLiteral("[pocet]\npocet=300\n[kat]\n1=Rodina\n");
    const char *kinds[6][4] = {{"ds", "ms", nullptr, "ss"}, {"dn", "mn", "rn", "nn"}, {"dp", "mp", "rp", "pp"},
                               {"dj", "mj", "rj", "jj"},    {"dx", "mx", "rx", "xx"}, {"dj2", "mj2", "rj2", "jj2"}};
    for (int n = 1; n <= 300; ++n) {
        t += QStringLiteral("[%1]\njm=Osoba\npr=Číslo %1\nka=%2\nud=Promoce\nud2=Stěhování\n").arg(n).arg(n % 2);
        for (int k = 0; k < 6; ++k) {
            if ((k == 2 && !weddings) || pick(0, 2) == 0)
                continue;
            t += QStringLiteral("%1=%2\n%3=%4\n%5=1\n")
                     .arg(QLatin1String(kinds[k][0]))
                     .arg(pick(1, 28))
                     .arg(QLatin1String(kinds[k][1]))
                     .arg(pick(1, 12))
                     .arg(QLatin1String(kinds[k][3]));
            if (kinds[k][2])
                t += QStringLiteral("%1=%2\n").arg(QLatin1String(kinds[k][2])).arg(pick(1930, 2020));
        }
    }
    t += QStringLiteral("[jine]\njine=6\n");
    for (int j = 1; j <= 6; ++j) {
        const bool weekly = j % 2;
        t += QStringLiteral("[j%1]\ndd=%2\nmm=%3\nyy=2026\npr=3\ntx=Úkol %1\\n\npe=%4\n")
                 .arg(j)
                 .arg(pick(1, 28))
                 .arg(weekly ? 7 : 12)
                 .arg(weekly ? 1 : 0);
        if (j == 3)
            t += QStringLiteral("ch=9\ncm=15\n");
        if (weekly) {
            t += QStringLiteral("tp=1\ned=31.12.2027\n");
            QDate d(2026, 7, 3 + j);
            for (int k = 1; d <= QDate(2027, 12, 31); ++k, d = d.addDays(7))
                t += QStringLiteral("dd%1=%2\nmm%1=%3\nyy%1=%4\n").arg(k).arg(d.day()).arg(d.month()).arg(d.year());
        }
    }
    return t;
}

bool sameRow(const EventRow &a, const EventRow &b) {
    return a.name == b.name && a.dayText == b.dayText && a.kindText == b.kindText && a.dueText == b.dueText &&
           a.category == b.category && a.date == b.date && a.number == b.number && a.days == b.days && a.age == b.age &&
           a.minutes == b.minutes && a.eventKind == b.eventKind && a.kind == b.kind && a.deceased == b.deceased;
}

} // namespace

// The main window's refresh makes only the head of the silent table that its panel
// reads; the panel shows what it shows from the whole table, the window keeps the
// same rows (today's among them, for the task pop-ups), and every key is written.
TEST_F(Engine, TheSilentRunOfTheMainWindowMakesOnlyThePanelsHead) {
    const kx::PanelTexts texts = kx::panelTextsFromUi();
    for (const bool weddings : {true, false}) {
        doc = IniDocument();
        doc.parse(kx::cp1250::encode(panelFile(weddings)));
        for (const QDate &today : {QDate(2026, 12, 15), QDate(2027, 2, 28), QDate(2027, 6, 30)}) {
            SCOPED_TRACE(today.toString(Qt::ISODate).toStdString() + (weddings ? " with weddings" : " without"));
            EngineInput in;
            in.doc = &doc;
            in.today = today;
            in.mode = EngineMode::Silent;
            kx::EngineResult whole = kx::runEngine(in);
            const size_t wholeRows = whole.rows.size();
            size_t read = 0;
            const kx::NearestRows fromWhole = kx::nearestRowsOfTable(whole.rows, read, texts);
            const size_t first = kx::firstUpcomingRow(whole.rows);
            ASSERT_GT(first, 0u); // past task occurrences lead the table
            kx::keepTableHead(whole.rows, first, first + read);

            in.choose = kx::panelHead;
            kx::EngineResult head = kx::runEngine(in);
            EXPECT_LT(head.rows.size() * 4, wholeRows);
            EXPECT_TRUE(head.writes == whole.writes);
            EXPECT_EQ(kx::firstUpcomingRow(head.rows), 0u);
            EXPECT_EQ(kx::nearestRowsOfTable(head.rows, read, texts), fromWhole);
            EXPECT_LE(read, head.rows.size());
            // The same rows as the whole table's kept head; where a kind is found
            // nowhere, that head ran to the table's end and this one is its start.
            ASSERT_LE(head.rows.size(), whole.rows.size());
            if (weddings)
                EXPECT_EQ(head.rows.size(), whole.rows.size());
            for (size_t i = 0; i < head.rows.size(); ++i)
                EXPECT_TRUE(sameRow(head.rows[i], whole.rows[i])) << i << " " << head.rows[i].name.toStdString();
            ASSERT_FALSE(head.rows.empty());
            EXPECT_EQ(head.rows.front().days, 0);
        }
    }
}

// Record n is the section named n: a missing number shows nothing, a section that
// stands twice is one record (the first of a key wins), a name with a leading zero
// is no record, and a record written anew after its section was erased is found.
TEST_F(Engine, RecordsAreTheSectionsOfTheirNumbersMissingRepeatedOrWrittenAnew) {
    load("[pocet]\npocet=6\n"
         "[1]\njm=Anna\npr=První\ndn=16\nmn=12\nrn=1990\nnn=1\n"
         "[3]\njm=Trojka\npr=Dvakrát\ndn=17\nnn=1\n"
         "[4]\njm=Čtyřka\npr=Nula\nds=18\nms=12\nss=1\n"
         "[04]\njm=Špatně\npr=Nula\nds=16\nms=12\nss=1\n"
         "[3]\nmn=12\nrn=1980\ndn=20\n"
         "[5]\njm=Stará\npr=Pátá\ndn=19\nmn=12\nrn=2000\nnn=1\n"
         "[6]\njm=Šestá\npr=Konec\ndp=21\nmp=12\nrp=2010\npp=1\n");
    doc.eraseSection("5");
    doc.writeString("5", "jm", "Nová");
    doc.writeString("5", "pr", "Pátá");
    doc.writeString("5", "dn", "20");
    doc.writeString("5", "mn", "12");
    doc.writeString("5", "nn", "1");
    const QStringList expected = {
        "Anna První bude mít ve středu 16. 12. (ZÍTRA) § 36. narozeniny",
        "Trojka Dvakrát bude mít ve čtvrtek 17. 12. (POZÍTŘÍ) § 46. narozeniny",
        "Čtyřka Nula bude mít v pátek 18. 12. (za 3 dny) § svátek",
        "Nová Pátá bude mít v neděli 20. 12. (za 5 dnů) § narozeniny",
        "Šestá Konec bude mít v pondělí 21. 12. (za 6 dnů) § 16. výročí svatby",
    };
    EXPECT_EQ(lines(run(QDate(2026, 12, 15))), expected);
}

namespace {

// Some thousands of people with every kind of event, stops and dismissals in
// every state, own leads, categories (one not in the list), nicknames, records
// missing, standing twice or with a key twice, and a name with a leading zero.
QString manyPeopleFile(int people) {
    std::mt19937 rnd(30);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd); };
    QString t = QStringLiteral("[pocet]\npocet=%1\n[kat]\n0=Bez\n1=Rodina\n2=Práce\n").arg(people);
    const char *kinds[6][5] = {{"ds", "ms", nullptr, "ss", "us"}, {"dn", "mn", "rn", "nn", "un"},
                               {"dp", "mp", "rp", "pp", "up"},    {"dj", "mj", "rj", "jj", "uj"},
                               {"dx", "mx", "rx", "xx", "ux"},    {"dj2", "mj2", "rj2", "jj2", "uj2"}};
    QString repeated;
    for (int n = 1; n <= people; ++n) {
        if (n % 97 == 0)
            continue; // no such record
        QString s = QStringLiteral("[%1]\njm=Osoba%1\npr=Příjmení\n").arg(n);
        if (n % 5 == 0)
            s += QStringLiteral("ni=Přezdívka\njn=%1\n").arg(n % 2);
        if (n % 4)
            s += QStringLiteral("ka=%1\n").arg(n % 4 == 3 ? 7 : n % 3);
        s += QStringLiteral("ud=Promoce\nud2=Stěhování\n");
        for (int k = 0; k < 6; ++k) {
            if (pick(0, 3) == 0)
                continue;
            s += QStringLiteral("%1=%2\n%3=%4\n%5=%6\n")
                     .arg(QLatin1String(kinds[k][0]))
                     .arg(pick(0, 31))
                     .arg(QLatin1String(kinds[k][1]))
                     .arg(pick(1, 12))
                     .arg(QLatin1String(kinds[k][3]))
                     .arg(pick(0, 5) ? 1 : 0);
            if (kinds[k][2] && pick(0, 4))
                s += QStringLiteral("%1=%2\n").arg(QLatin1String(kinds[k][2])).arg(pick(0, 3) ? pick(1920, 2025) : 999);
            if (pick(0, 3) == 0)
                s += QStringLiteral("%1=%2\n").arg(QLatin1String(kinds[k][4])).arg(pick(0, 30));
            if (pick(0, 2))
                s += QStringLiteral("x%1=%2\ny%1=%3\n").arg(k + 1).arg(pick(-1, 20)).arg(pick(-1, 20));
        }
        if (n % 211 == 0)
            s += QStringLiteral("dn=1\nmn=1\nnn=1\n"); // a key twice: the first counts
        t += s;
        if (n % 331 == 0)
            repeated += QStringLiteral("[%1]\nds=%2\nms=12\nss=1\njm=Znovu\n").arg(n).arg(pick(1, 28));
    }
    t += repeated + QStringLiteral("[0100]\njm=Nula\nds=16\nms=12\nss=1\n");
    t += QStringLiteral("[jine]\njine=8\n");
    for (int j = 1; j <= 4; ++j)
        t += QStringLiteral("[j%1]\ndd=%2\nmm=12\nyy=2026\npr=3\ntx=Úkol %1\npe=0\n").arg(j).arg(10 + j);
    // Weekly tasks with their occurrences, one named in capitals and one standing twice.
    for (int j = 5; j <= 8; ++j) {
        t += QStringLiteral("[%1%2]\ndd=1\nmm=12\nyy=2026\npr=2\nch=%3\ncm=0\ntx=Týdně %2\npe=1\ntp=1\n")
                 .arg(QLatin1String(j == 6 ? "J" : "j"))
                 .arg(j)
                 .arg(j);
        for (int k = 1; k <= 60; ++k) {
            const QDate d = QDate(2026, 12, 1).addDays(7 * k);
            t += QStringLiteral("dd%1=%2\nmm%1=%3\nyy%1=%4\n").arg(k).arg(d.day()).arg(d.month()).arg(d.year());
        }
    }
    t += QStringLiteral("[j7]\npr=9\ndd61=9\nmm61=2\nyy61=2028\n");
    return t;
}

} // namespace

// A run keeps its large working buffers for the next one on its thread: a run
// after a larger file's, or after one of another mode, gives the rows and writes
// of the same run on a thread that never ran the engine.
TEST_F(Engine, ARunAfterALargerOneGivesTheRowsOfAFreshRun) {
    IniDocument large, small;
    large.parse(kx::cp1250::encode(manyPeopleFile(8000)));
    small.parse(kx::cp1250::encode(manyPeopleFile(5000)));
    small.eraseSection("7"); // a gap: the parts hold other records than before
    struct Case {
        const char *name;
        EngineMode mode;
        bool head;
    } cases[] = {
        {"silent head", EngineMode::Silent, true},
        {"silent", EngineMode::Silent, false},
        {"current", EngineMode::CurrentReminders, false},
        {"list", EngineMode::List, false},
    };
    auto input = [](IniDocument &d, const Case &c) {
        EngineInput in;
        in.doc = &d;
        in.today = QDate(2026, 12, 15);
        in.mode = c.mode;
        in.threads = 3;
        if (c.head)
            in.choose = kx::panelHead;
        return in;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        kx::EngineResult fresh;
        std::thread([&] { fresh = kx::runEngine(input(small, c)); }).join();
        ASSERT_GT(fresh.rows.size(), 0u);
        if (c.mode == EngineMode::Silent && !c.head)
            ASSERT_GT(fresh.rows.size(), 16384u); // the head's outline of them is kept between runs
        // The larger file first, in this mode and in the one that makes every row.
        (void)kx::runEngine(input(large, c));
        (void)kx::runEngine(input(large, cases[1]));
        (void)kx::runEngine(input(large, cases[0]));
        const kx::EngineResult after = kx::runEngine(input(small, c));
        ASSERT_EQ(after.rows.size(), fresh.rows.size());
        for (size_t i = 0; i < fresh.rows.size(); ++i)
            ASSERT_TRUE(sameRow(after.rows[i], fresh.rows[i])) << "row " << i;
        EXPECT_TRUE(after.writes == fresh.writes);
    }
}

// A large file is read by several threads; the rows, their order and the key
// writes are those of one thread, in every mode and on a document partly written.
TEST_F(Engine, SeveralThreadsGiveExactlyTheResultOfOne) {
    doc.parse(kx::cp1250::encode(manyPeopleFile(5000)));
    // Some records written (their sections taken apart) and one erased and written anew.
    for (int n = 3; n <= 5000; n += 7)
        doc.writeString(QString::number(n), "x2", "-1");
    doc.eraseSection("12");
    doc.writeString("12", "jm", "Nový");
    doc.writeString("12", "ds", "20");
    doc.writeString("12", "ms", "12");
    doc.writeString("12", "ss", "1");
    doc.writeString("13", "ka", "2"); // a written category
    doc.writeString("j5", "pr", "5"); // a task written since the load

    struct Case {
        const char *name;
        EngineMode mode;
        bool autostart;
        int upz;
        bool head;
    } cases[] = {
        {"current", EngineMode::CurrentReminders, false, 1, false},
        {"autostart once", EngineMode::CurrentReminders, true, 2, false},
        {"silent", EngineMode::Silent, false, 1, false},
        {"silent head", EngineMode::Silent, false, 1, true},
        {"list", EngineMode::List, false, 1, false},
    };
    kx::ListFilter someCategories;
    someCategories.birthdays = false;
    someCategories.categories = {{"Rodina", true}, {"Práce", false}, {"*" + kx::uiText(545), true}};
    for (const QDate &today : {QDate(2026, 12, 15), QDate(2028, 2, 29)}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + today.toString(Qt::ISODate).toStdString());
            EngineInput in;
            in.doc = &doc;
            in.today = today;
            in.mode = c.mode;
            in.autostartPhase = c.autostart;
            in.settings.upz = c.upz;
            in.filter = someCategories;
            if (c.head)
                in.choose = kx::panelHead;
            in.threads = 1;
            const kx::EngineResult one = kx::runEngine(in);
            ASSERT_GT(one.rows.size(), 20u);
            if (c.mode != EngineMode::List)
                ASSERT_GT(one.writes.size(), 1000u);
            for (int threads : {0, 2, 3, 7}) {
                in.threads = threads;
                const kx::EngineResult many = kx::runEngine(in);
                ASSERT_EQ(many.rows.size(), one.rows.size()) << threads;
                for (size_t i = 0; i < one.rows.size(); ++i)
                    ASSERT_TRUE(sameRow(many.rows[i], one.rows[i])) << threads << " row " << i;
                EXPECT_TRUE(many.writes == one.writes) << threads;
            }
        }
        kx::applyWrites(doc, kx::runEngine(EngineInput{&doc, today}).writes);
    }
}

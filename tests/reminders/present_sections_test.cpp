// Counts that reach far beyond the sections of the file (a hand-edited or damaged
// pocet or jine): every walk over the records and tasks goes over the sections
// that are there, and finds what they hold.
#include "platform/ini.h"
#include "records/leads.h"
#include "records/records.h"
#include "records/tasks.h"
#include "reminders/engine.h"
#include "reminders/panel.h"
#include "support/testenv.h"
#include "texts/language.h"
#include "texts/settings.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

namespace {

class PresentSections : public kx::test::Fixture {
protected:
    void SetUp() override { kx::zjistijazyk(); }
    static kx::IniDocument docOf(const char *text) {
        kx::IniDocument doc;
        doc.parse(QByteArray(text));
        return doc;
    }
    static std::vector<int> numbers(const std::vector<kx::NumberedPlace> &present) {
        std::vector<int> out;
        for (const kx::NumberedPlace &p : present)
            out.push_back(p.number);
        return out;
    }
};

// The highest number a count can name, with the one section it names.
const char kFarCounts[] = "[pocet]\npocet=2147483647\n"
                          "[2147483647]\njm=Jana\npr=Nova\nnn=1\ndn=16\nmn=6\nrn=1990\n"
                          "[jine]\njine=2147483647\n"
                          "[j2147483647]\ndd=9\nmm=6\nyy=2026\npr=3\ntx=Zalit\npe=1\ned=\ntp=1\n";

TEST_F(PresentSections, TheNumbersWalkedAreTheSectionsThereWithinTheCount) {
    const struct {
        const char *text;
        std::vector<int> records, tasks;
        bool placed; // the places were found in one walk
    } cases[] = {
        {kFarCounts, {2147483647}, {2147483647}, false},
        {"[pocet]\npocet=5\n[1]\n[3]\n[5]\n[7]\n[jine]\njine=2\n[j2]\n", {1, 3, 5}, {2}, true},
        {"[pocet]\npocet=1000000\n[1]\n[999999]\n[01]\n[2x]\n", {1, 999999}, {}, false},
        {"[pocet]\npocet=3\n[3]\n[3]\n[1]\n", {1, 3}, {}, true}, // a name that stands twice is one record
        {"", {}, {}, true},
    };
    for (const auto &c : cases) {
        const kx::IniDocument doc = docOf(c.text);
        const auto records = kx::presentRecords(doc), tasks = kx::presentTasks(doc);
        EXPECT_EQ(numbers(records), c.records) << c.text;
        EXPECT_EQ(numbers(tasks), c.tasks) << c.text;
        for (const kx::NumberedPlace &p : records)
            EXPECT_EQ(p.place >= 0, c.placed) << c.text;
    }
}

TEST_F(PresentSections, TheEngineAndThePanelFindTheOneRecordAndTaskOfAFarCount) {
    kx::IniDocument doc = docOf(kFarCounts);
    kx::rollOverTasks(doc, 0, QDateTime(QDate(2026, 6, 9), QTime(12, 0)));
    EXPECT_EQ(doc.readString("j2147483647", "dd1"), "16");
    EXPECT_EQ(kx::taskOccurrences(doc, 2147483647).size(), 52); // weekly up to 370 days ahead

    for (int threads : {1, 4}) {
        kx::EngineInput in;
        in.doc = &doc;
        in.today = QDate(2026, 6, 13);
        in.threads = threads;
        const kx::EngineResult due = kx::runEngine(in);
        ASSERT_EQ(due.rows.size(), 2u) << threads;
        EXPECT_EQ(due.rows[0].name, "Jana Nova");
        EXPECT_EQ(due.rows[0].number, 2147483647);
        EXPECT_EQ(due.rows[1].name, "Zalit");
        EXPECT_EQ(due.rows[1].number, 2147483647);
        EXPECT_EQ(due.rows[1].days, 3);
        EXPECT_EQ(due.switchedOn, 1);
        in.mode = kx::EngineMode::Silent;
        // The record's birthday and every occurrence of the task, past ones included.
        EXPECT_EQ(kx::runEngine(in).rows.size(), 1u + 53u) << threads;
        EXPECT_EQ(kx::panelCounts(doc, threads).reminders, 1) << threads;
    }

    // The standard's rewrite and the daily mode's reset reach that record and task alone.
    const auto rewrite =
        kx::leadRewrite(doc, kx::standardNoticesFrom(QStringLiteral("676633")), kx::standardNoticesFrom("696637"));
    EXPECT_EQ(rewrite, (std::vector<kx::LeadWrite>{{"j2147483647", "pr", "7"}}));
    EXPECT_EQ(kx::dismissalReset(doc).size(), 6u);
}

TEST_F(PresentSections, GapsBelowACountReadAsEmptyRecordsWithAndWithoutThreads) {
    // Records 1, 3 and 5 of 5; every one with a birthday in three days.
    QByteArray text = "[pocet]\npocet=5\n";
    for (int n : {1, 3, 5})
        text += "[" + QByteArray::number(n) + "]\njm=R" + QByteArray::number(n) + "\nnn=1\ndn=16\nmn=6\n";
    kx::IniDocument doc;
    doc.parse(text);
    for (int threads : {1, 3}) {
        kx::EngineInput in;
        in.doc = &doc;
        in.today = QDate(2026, 6, 13);
        in.threads = threads;
        const kx::EngineResult due = kx::runEngine(in);
        std::vector<int> rows;
        for (const kx::EventRow &row : due.rows)
            rows.push_back(row.number);
        EXPECT_EQ(rows, (std::vector<int>{1, 3, 5})) << threads;
    }
}

} // namespace

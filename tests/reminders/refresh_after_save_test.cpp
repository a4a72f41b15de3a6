// The main window's refresh after a save: the document in memory stands for the
// file just written, so the event table and the file's bytes are those a full
// reading of the file gives.
#include "platform/ini.h"
#include "records/datafile.h"
#include "records/record_editor.h"
#include "records/records.h"
#include "records/state.h"
#include "reminders/engine.h"
#include "reminders/fixture_data.h"
#include "support/testenv.h"
#include "texts/language.h"

#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

kx::EngineResult silentRun(const kx::IniDocument &doc) {
    kx::EngineInput in;
    in.doc = &doc;
    in.today = mwtest::kToday;
    in.mode = kx::EngineMode::Silent;
    return kx::runEngine(in);
}

// Every field of every row, in the table's order.
QStringList rowsOf(const kx::EngineResult &r) {
    QStringList out;
    for (const kx::EventRow &row : r.rows)
        out << QStringList{row.name,
                           row.dayText,
                           row.kindText,
                           row.dueText,
                           row.category,
                           row.date.toString(Qt::ISODate),
                           QString::number(row.number),
                           QString::number(row.days),
                           QString::number(row.age),
                           QString::number(row.minutes),
                           QString::number(row.eventKind),
                           QString::number(int(row.kind)),
                           QString::number(row.deceased)}
                   .join(QLatin1Char('|'));
    return out;
}

class RefreshAfterSave : public kx::test::Fixture {
protected:
    void SetUp() override { zjistijazyk(); }
};

TEST_F(RefreshAfterSave, TheTableAndTheFileAreThoseOfAFullReading) {
    struct Case {
        const char *first, *surname, *notes;
    } cases[] = {
        {"Alena", "Přidaná", ""},          // every text reads back as written
        {"Ωmega", "Nová", ""},             // a letter the code page lacks
        {"Alena", "Nová", "první\ndruhý"}, // a note of two paragraphs
        {" Alena ", "Nová", "a=b"},        // blanks the reading trims, "=" in a value
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(mwtest::kFixture));
        kx::recordsState().dataini.reset();
        otevridata();
        kx::IniDocument &doc = *kx::recordsState().dataini;
        // The start's run writes the engine's keys and saves them.
        kx::applyWrites(doc, silentRun(doc).writes);
        ASSERT_TRUE(ulozdata(nullptr, kx::SaveKind::Background));

        // A new record with a birthday in three days, saved as the record editor saves it.
        kx::RecordForm f;
        f.jm = QString::fromUtf8(c.first);
        f.pr = QString::fromUtf8(c.surname);
        f.notes = QString::fromUtf8(c.notes);
        for (int r : {kx::RowOther, kx::RowOther2})
            f.rows[size_t(r)].name = kx::namePlaceholder();
        f.rows[kx::RowBirthday] = {18, 12, QStringLiteral("1990"), true, -1, {}};
        const int n = kx::recordCount(doc) + 1;
        kx::writeRecordForm(doc, n, f);
        doc.writeString(kx::kCountSection, kx::kCountSection, QString::number(n));
        ASSERT_TRUE(ulozdata());

        const QByteArray saved = home.readProgramFile(QStringLiteral("data.ini"));

        // The refresh, beside a reading of the same file afresh.
        otevridata();
        const kx::EngineResult refreshed = silentRun(*kx::recordsState().dataini);
        kx::IniDocument fresh;
        ASSERT_EQ(fresh.load(dataFilePath()), kx::IniDocument::LoadResult::Ok);
        const kx::EngineResult reread = silentRun(fresh);
        EXPECT_TRUE(std::any_of(refreshed.rows.begin(), refreshed.rows.end(),
                                [n](const kx::EventRow &row) { return !row.isTask() && row.number == n; }));
        EXPECT_EQ(rowsOf(refreshed), rowsOf(reread));
        EXPECT_EQ(refreshed.writes, reread.writes);
        EXPECT_EQ(refreshed.switchedOn, reread.switchedOn);

        // Its writes saved, the file holds what the fresh reading's run would leave:
        // its save, or the file as it was when the run wrote nothing.
        kx::applyWrites(*kx::recordsState().dataini, refreshed.writes);
        kx::applyWrites(fresh, reread.writes);
        ASSERT_TRUE(ulozdata(nullptr, kx::SaveKind::Background));
        EXPECT_EQ(home.readProgramFile(QStringLiteral("data.ini")), reread.writes.empty() ? saved : fresh.serialize());
        EXPECT_EQ(kx::recordsState().dataini->serialize(), fresh.serialize());
    }
}

} // namespace

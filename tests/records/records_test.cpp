/*
 * Tests record deletion on an in-memory IniDocument, the data file's life on disk and
 * readRecordFields, the shared reader of a record's dated keys and names. The deletion tests
 * compare keys and serialized bytes before and after deleteRecord. The DataFile tests work in the
 * test environment's home: they open with otevridata, change or delete through
 * recordsState().dataini, posun and ulozdata, then read the file back from disk. The reader tests
 * build documents from cp1250 bytes in mixed key case, with doubled keys and near-miss keys, and
 * check every field per event kind.
 */
#include "platform/cp1250.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/records.h"

#include "records/state.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Five records; record 5 carries keys the record editor does not write.
const char *kFiveRecords = "[pocet]\r\npocet=5\r\n"
                           "[1]\r\njm=Adam\r\n"
                           "[2]\r\njm=Bára\r\npr=Dvořáková\r\nx2=1\r\n"
                           "[3]\r\njm=Cyril\r\n"
                           "[4]\r\njm=Dana\r\n"
                           "[5]\r\njm=Eva\r\npr=Malá\r\ny2=15.12.2026\r\nft=eva.jpg\r\naosl=Milá Evo\r\nneznamy=42\r\n"
                           "[jine]\r\njine=0\r\n";

// The text already uses CR LF, so it is only encoded to cp1250 before parsing.
kx::IniDocument fiveRecords() {
    kx::IniDocument doc;
    doc.parse(kx::cp1250::encode(QString::fromUtf8(kFiveRecords)));
    return doc;
}

} // namespace

// Deleting record 2 of five moves section 5 into slot 2 with all its keys in their order,
// including keys the editor never writes. Record 2's own x2 vanishes, so the slot is replaced
// rather than merged, and pocet drops to 4.
TEST(RecordDeletion, TheLastRecordMovesIntoTheGapWithEveryKey) {
    kx::IniDocument doc = fiveRecords();
    kx::deleteRecord(doc, 2);
    EXPECT_EQ(kx::recordCount(doc), 4);
    EXPECT_FALSE(doc.sectionExists(QStringLiteral("5")));
    EXPECT_EQ(doc.readSection(QStringLiteral("2")),
              (QStringList{QStringLiteral("jm"), QStringLiteral("pr"), QStringLiteral("y2"), QStringLiteral("ft"),
                           QStringLiteral("aosl"), QStringLiteral("neznamy")}));
    EXPECT_EQ(doc.readString(QStringLiteral("2"), QStringLiteral("jm")), QStringLiteral("Eva"));
    EXPECT_EQ(doc.readString(QStringLiteral("2"), QStringLiteral("neznamy")), QStringLiteral("42"));
    // Nothing of the deleted record survives.
    EXPECT_FALSE(doc.valueExists(QStringLiteral("2"), QStringLiteral("x2")));
    EXPECT_EQ(doc.readString(QStringLiteral("pocet"), QStringLiteral("pocet")), QStringLiteral("4"));
}

// When the deleted record is the last one, its section just goes, and records 1 to 4 keep their
// names.
TEST(RecordDeletion, TheLastRecordIsErasedAndNothingMoves) {
    kx::IniDocument doc = fiveRecords();
    kx::deleteRecord(doc, 5);
    EXPECT_EQ(kx::recordCount(doc), 4);
    EXPECT_FALSE(doc.sectionExists(QStringLiteral("5")));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(doc.readString(QString::number(n), QStringLiteral("jm")),
                  QStringList({QStringLiteral("Adam"), QStringLiteral("Bára"), QStringLiteral("Cyril"),
                               QStringLiteral("Dana")})[n - 1]);
}

// Zero, negative numbers and numbers past the count leave the serialized bytes identical. On an
// empty document, deleteRecord adds no section, not even a count.
TEST(RecordDeletion, ANumberOutsideTheRecordsChangesNothing) {
    for (int n : {0, -1, 6, 100}) {
        kx::IniDocument doc = fiveRecords();
        const QByteArray before = doc.serialize();
        kx::deleteRecord(doc, n);
        EXPECT_EQ(doc.serialize(), before) << n;
    }
    kx::IniDocument empty;
    kx::deleteRecord(empty, 1);
    EXPECT_TRUE(empty.sections().isEmpty());
}

// A plain Fixture: unlike EditorFixture it writes no data.ini, so each test starts without one
// unless it writes its own.
class DataFile : public kx::test::Fixture {
protected:
};

// Opening without a file still gives a document, and both counts read 0. The file is not created
// by opening.
TEST_F(DataFile, WithoutAFileEveryCountIsZero) {
    kx::otevridata();
    ASSERT_NE(kx::recordsState().dataini, nullptr);
    EXPECT_EQ(kx::recordCount(*kx::recordsState().dataini), 0);
    EXPECT_EQ(kx::taskCount(*kx::recordsState().dataini), 0);
    EXPECT_EQ(kx::dataFilePath(), home.dataHome() + QStringLiteral("/kalvorix/data.ini"));
    EXPECT_FALSE(QFile::exists(kx::dataFilePath())); // only the first write-back creates it
}

// posun(2) deletes record 2 and writes the whole document straight away. The file on disk then has
// 4 records with the former record 5 in slot 2, and the in-memory document is no longer marked
// modified.
TEST_F(DataFile, DeletingARecordSavesTheWholeFileAtOnce) {
    home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(kFiveRecords));
    kx::otevridata();
    kx::posun(2);
    kx::IniDocument onDisk;
    ASSERT_EQ(onDisk.load(kx::dataFilePath()), kx::IniDocument::LoadResult::Ok);
    EXPECT_EQ(kx::recordCount(onDisk), 4);
    EXPECT_EQ(onDisk.readString(QStringLiteral("2"), QStringLiteral("ft")), QStringLiteral("eva.jpg"));
    EXPECT_FALSE(kx::recordsState().dataini->isModified());
    // Windows-1250 with CR LF on disk.
    EXPECT_TRUE(home.readProgramFile(QStringLiteral("data.ini")).contains("[2]\r\njm=Eva\r\npr=Mal\xE1\r\n"));
}

// The bytes are written raw to the data path. Two opens show that the damage is reported by one
// error box, not one per read. After a pending change, both ulozdata and posun leave the file byte
// for byte as it was.
TEST_F(DataFile, ADamagedFileIsReportedOnceAndNeverOverwritten) {
    QByteArray garbage("\x7f"
                       "ELF\x02\x01\x01",
                       7);
    // Adds 64 zero bytes after the leading bytes.
    garbage.append(QByteArray(64, '\0'));
    {
        QFile f(kx::dataFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    kx::otevridata();
    kx::otevridata(); // every refresh re-reads the file
    int reports = 0;
    for (const auto &shown : kx::MessageBoxes::log())
        reports += shown.kind == kx::MessageBoxes::Kind::Error;
    EXPECT_EQ(reports, 1);
    kx::recordsState().dataini->writeString(QStringLiteral("pocet"), QStringLiteral("pocet"), QStringLiteral("1"));
    EXPECT_FALSE(kx::ulozdata());
    kx::posun(1);
    EXPECT_EQ(home.readProgramFile(QStringLiteral("data.ini")), garbage);
}

// A directory at dataFilePath()/blocker turns the data path into a directory, so the save must
// fail. The log is cleared first so only the save's own boxes are counted: exactly one error.
TEST_F(DataFile, AFailedSaveIsReported) {
    kx::otevridata();
    kx::recordsState().dataini->writeString(QStringLiteral("pocet"), QStringLiteral("pocet"), QStringLiteral("1"));
    ASSERT_TRUE(QDir().mkpath(kx::dataFilePath() + QStringLiteral("/blocker")));
    kx::MessageBoxes::clearLog();
    EXPECT_FALSE(kx::ulozdata());
    ASSERT_EQ(kx::MessageBoxes::log().size(), 1);
    EXPECT_EQ(kx::MessageBoxes::log().front().kind, kx::MessageBoxes::Kind::Error);
    EXPECT_TRUE(kx::recordsState().dataini->isModified()); // the change is still pending
}

// The one reader of a record's dated and name fields, shared by the engine, the lists and the calendars.
TEST(RecordReading, OneSectionGivesEveryEventItsNumbersAndTheNamesUndecoded) {
    // Record 1 mixes key case (JM, DN) and gives each event kind different gaps. Kind 1 has no
    // year key, kind 3 has no keys at all, and kind 4's rj is not a number. Record 2 has jm, ni
    // and jn=1.
    kx::IniDocument doc;
    doc.parse(kx::cp1250::encode(QString::fromUtf8(
        "[pocet]\npocet=2\n[1]\nJM=Jan\npr=Novák\nni=Honza\nds=24\nms=06\nDN=5\nmn=5\nrn=1980\nnn=1\nun=3\n"
        "dj=1\nmj=2\nrj=x\nud=Křest\nud2=\ndx=7\nmx=1\nrx=2020\nx2=4\ny2=\n"
        "[2]\njm=Eva\nni=Evička\njn=1\n")));
    const kx::RecordFields r = kx::readRecordFields(doc, 1);
    const struct {
        int kind, day, month, year, flag, lead;
        bool plainDay, plainMonth;
    } cases[] = {
        {1, 24, 6, kx::kNoYear, 0, 0, true, false}, // "06": a number, but not in the program's own form
        {2, 5, 5, 1980, 1, 3, true, true},          {3, 0, 0, kx::kNoYear, 0, 0, false, false},
        {4, 1, 2, kx::kNoYear, 0, 0, true, true}, // a year that is no number: none
        {5, 7, 1, 2020, 0, 0, true, true},
    };
    for (const auto &c : cases) {
        const int i = c.kind - 1;
        EXPECT_EQ(r.day[i], c.day) << c.kind;
        EXPECT_EQ(r.month[i], c.month) << c.kind;
        EXPECT_EQ(r.year[i], c.year) << c.kind;
        EXPECT_EQ(r.flag[i], c.flag) << c.kind;
        EXPECT_EQ(r.lead[i], c.lead) << c.kind;
        EXPECT_EQ(r.plainDay[i], c.plainDay) << c.kind;
        EXPECT_EQ(r.plainMonth[i], c.plainMonth) << c.kind;
    }
    // x2=4 is kind 2's threshold; y2 exists but is empty, so hasDismissal is set while dismissal
    // reads -1.
    EXPECT_EQ(r.threshold[1], 4);
    EXPECT_TRUE(r.hasDismissal[1]); // there, though empty: nothing to write again
    EXPECT_EQ(r.dismissal[1], -1);
    EXPECT_FALSE(r.hasThreshold[0]);
    EXPECT_EQ(r.ownName[0].toString(), QString::fromUtf8("Křest"));
    EXPECT_TRUE(r.hasOwnName[1]);
    EXPECT_TRUE(r.ownName[1].toString().isEmpty());
    EXPECT_FALSE(r.hasCategory);
    EXPECT_TRUE(r.deceased());
    // The shown name joins jm, pr and ni in parentheses. Record 2 shows only its ni, and a missing
    // record gives a single blank.
    EXPECT_EQ(r.shownName(), QString::fromUtf8("Jan Novák (Honza)"));

    const kx::RecordFields nickOnly = kx::readRecordFields(doc, 2);
    EXPECT_EQ(nickOnly.shownName(), QString::fromUtf8("Evička"));
    EXPECT_FALSE(nickOnly.deceased());
    EXPECT_FALSE(nickOnly.hasOwnName[0]);
    EXPECT_EQ(kx::readRecordFields(doc, 9).shownName(), QStringLiteral(" ")); // no such record: no names
}

// A key that stands twice in a record is read as the file's first, as readString
// finds it, whether the section is read straight from the text or was written to;
// the stops and dismissals the engine writes ("-1") read as numbers.
TEST(RecordReading, TheFirstOfAKeyThatStandsTwiceIsTheOneRead) {
    // Each pass parses the same text. The second pass writes ka before reading, so the section is
    // read from its written state. Both passes must take the first of each doubled key: DN=5 over
    // dn=9, nn=1 over NN=0, x2=-1 over X2=7. hasCategory follows ka, which exists only in the
    // written pass.
    const QByteArray text = kx::cp1250::encode(
        QString::fromUtf8("[pocet]\npocet=1\n[1]\njm=Jan\nDN=5\nmn=5\ndn=9\nJM=Petr\nnn=1\nNN=0\nx2=-1\nX2=7\ny2=-12\n"
                          "ud=Křest\nUD=Promoce\nzz=1\nzz=2\n"));
    for (const bool written : {false, true}) {
        kx::IniDocument doc;
        doc.parse(text);
        if (written)
            doc.writeString(QStringLiteral("1"), QStringLiteral("ka"), QStringLiteral("1"));
        const kx::RecordFields r = kx::readRecordFields(doc, 1);
        EXPECT_EQ(r.day[1], 5) << written;
        EXPECT_EQ(r.flag[1], 1) << written;
        EXPECT_EQ(r.threshold[1], -1) << written;
        EXPECT_EQ(r.dismissal[1], -12) << written;
        EXPECT_EQ(r.firstName.toString(), QStringLiteral("Jan")) << written;
        EXPECT_EQ(r.ownName[0].toString(), QString::fromUtf8("Křest")) << written;
        EXPECT_EQ(r.hasCategory, written);
    }
}

// Every key the record reader knows reads in any case; keys that only come near
// one (a byte more or less, a blank inside, an accented byte whose low seven
// bits are a letter's) leave the fields as a record without them.
// The dated keys of the six event kinds as users' files hold them.
struct StoredEventKeys {
    int kind;
    const char *day, *month, *year, *name, *flag, *lead;
};
constexpr StoredEventKeys kStoredEventKeys[] = {
    {1, "ds", "ms", nullptr, nullptr, "ss", "us"}, {2, "dn", "mn", "rn", nullptr, "nn", "un"},
    {3, "dp", "mp", "rp", nullptr, "pp", "up"},    {4, "dj", "mj", "rj", "ud", "jj", "uj"},
    {5, "dx", "mx", "rx", nullptr, "xx", "ux"},    {6, "dj2", "mj2", "rj2", "ud2", "jj2", "uj2"},
};

// Record 1 holds every known key, with values distinct per field so that a key read into the wrong
// field shows: day k, month 10+k, year 1900+k, flag k%2, lead 20+k, threshold 30+k, dismissal
// 40+k. Record 2 holds only near-miss keys, and each of its fields must read as if absent.
TEST(RecordReading, EveryKnownKeyReadsInAnyCaseAndNoKeyNearOne) {
    QByteArray known = "[1]\r\n";
    // Odd kinds get the whole key upper-cased, even kinds only the first letter.
    auto cased = [](const char *key, int k) {
        QByteArray b(key);
        return k % 2 ? b.toUpper() : b.left(1).toUpper() + b.mid(1); // "DN", "Dp", ...
    };
    for (const StoredEventKeys &e : kStoredEventKeys) {
        const int k = e.kind;
        known += cased(e.day, k) + "=" + QByteArray::number(k) + "\r\n";
        known += cased(e.month, k) + "=" + QByteArray::number(10 + k) + "\r\n";
        if (e.year)
            known += cased(e.year, k) + "=" + QByteArray::number(1900 + k) + "\r\n";
        known += cased(e.flag, k) + "=" + QByteArray::number(k % 2) + "\r\n";
        known += cased(e.lead, k) + "=" + QByteArray::number(20 + k) + "\r\n";
        // Thresholds are x plus the kind number and dismissals y plus it, with the letter's case
        // alternating opposite to each other.
        known += (k % 2 ? "X" : "x") + QByteArray::number(k) + "=" + QByteArray::number(30 + k) + "\r\n";
        known += (k % 2 ? "y" : "Y") + QByteArray::number(k) + "=" + QByteArray::number(40 + k) + "\r\n";
        if (e.name)
            known += cased(e.name, k) + "=name" + QByteArray::number(k) + "\r\n";
    }
    known += "Jm=Jan\r\nPR=Novak\r\nnI=Honza\r\nJN=0\r\nkA=3\r\n";
    // The keys miss a known one by a letter dropped (d, n), added (dnn), a digit appended (dn2,
    // DS0), kind numbers outside 1 to 6 (x0, x7, x11), high-bit bytes, an inner blank (j m), a
    // third name key (ud3) or a doubled letter (jmm).
    const QByteArray near = "[2]\r\nd=1\r\nn=1\r\ndnn=1\r\ndn2=1\r\nDS0=1\r\nx0=1\r\nx7=1\r\nx11=1\r\n"
                            "\xc4n=1\r\n\xe4n=1\r\nd\xce=1\r\nud3=1\r\nj m=Jan\r\n"
                            "jmm=Jan\r\n";
    kx::IniDocument doc;
    doc.parse(known + near);
    const kx::RecordFields r = kx::readRecordFields(doc, 1), none = kx::readRecordFields(doc, 2);
    for (const StoredEventKeys &e : kStoredEventKeys) {
        const int k = e.kind, i = k - 1;
        EXPECT_EQ(r.day[i], k) << k;
        EXPECT_TRUE(r.plainDay[i]) << k;
        EXPECT_EQ(r.month[i], 10 + k) << k;
        EXPECT_TRUE(r.plainMonth[i]) << k;
        EXPECT_EQ(r.year[i], e.year ? 1900 + k : kx::kNoYear) << k;
        EXPECT_EQ(r.flag[i], k % 2) << k;
        EXPECT_EQ(r.lead[i], 20 + k) << k;
        EXPECT_EQ(r.threshold[i], 30 + k) << k;
        EXPECT_EQ(r.dismissal[i], 40 + k) << k;
        EXPECT_TRUE(r.hasThreshold[i] && r.hasDismissal[i]) << k;

        EXPECT_EQ(none.day[i], 0) << k;
        EXPECT_EQ(none.month[i], 0) << k;
        EXPECT_EQ(none.year[i], kx::kNoYear) << k;
        EXPECT_EQ(none.flag[i], 0) << k;
        EXPECT_EQ(none.lead[i], 0) << k;
        EXPECT_FALSE(none.hasThreshold[i] || none.hasDismissal[i]) << k;
    }
    EXPECT_EQ(r.ownName[0].toString(), QStringLiteral("name4"));
    EXPECT_EQ(r.ownName[1].toString(), QStringLiteral("name6"));
    // The mixed-case Jm, PR and nI are read, and with JN=0 all three parts show.
    EXPECT_EQ(r.shownName(), QStringLiteral("Jan Novak (Honza)"));
    EXPECT_TRUE(r.hasCategory);
    EXPECT_EQ(r.category.toString(), QStringLiteral("3"));
    EXPECT_FALSE(none.hasOwnName[0] || none.hasOwnName[1] || none.hasCategory);
    EXPECT_EQ(none.shownName(), QStringLiteral(" "));
}

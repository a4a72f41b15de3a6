// Planner notes: their fields and order, and the note file byte for byte,
// damaged files and failed saves.
#include "views/planner_notes.h"

#include "support/testenv.h"

#include <QDir>
#include <QFile>

#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <unistd.h>

using namespace kx;

namespace {

// Turns hex text into bytes, so stored bytes can be compared without writing them as escapes.
QByteArray hex(const char *h) { return QByteArray::fromHex(h); }

// A timed note stores the date and time from dateTimeValue. An untimed one stores the day plus
// kNoTimeFraction with the flag false, so it reads as the day's last minute.
std::unique_ptr<cZaznamvkalendari> note(const QString &text, QDate d, int h, int m, bool timed = true) {
    return std::make_unique<cZaznamvkalendari>(
        text, timed ? dateTimeValue(d, h, m) : dateTimeValue(d) + kNoTimeFraction, timed);
}

// Builds one raw record in the file's layout: the value in the first 8 bytes in host byte order,
// the text length in byte 8, the text from byte 9, the timed flag in byte 264 and zeros elsewhere.
// The length takes one byte, so the texts given here must stay short.
QByteArray record(double v, const QByteArray &text, char timed) {
    QByteArray r(kNoteRecordSize, '\0');
    std::memcpy(r.data(), &v, 8);
    r[8] = char(text.size());
    std::memcpy(r.data() + 9, text.constData(), size_t(text.size()));
    r[264] = timed;
    return r;
}

// Tests run in the fixture's home; its program folder holds kalendar.klv, the note file written
// through noteFilePath.
class NoteFile : public test::Fixture {};

} // namespace

TEST(PlannerNote, FieldsOfATimedAndAnUntimedNote) {
    const auto a = note(QStringLiteral("ab\r\ncd"), QDate(2026, 5, 3), 9, 5);
    // 3 May 2026 is a Sunday and denvtydnu gives 7, so Monday counts as 1. The hour text is padded
    // to three characters, the minute to two digits, and dejobsah(false) drops the CR LF.
    EXPECT_EQ(a->den(), 3);
    EXPECT_EQ(a->mesic(), 5);
    EXPECT_EQ(a->rok(), 2026);
    EXPECT_EQ(a->denvtydnu(), 7); // a Sunday
    EXPECT_EQ(a->hodinatext(), QStringLiteral("  9"));
    EXPECT_EQ(a->minutatext(), QStringLiteral("05"));
    EXPECT_EQ(a->dejobsah(true), QStringLiteral("ab\r\ncd"));
    EXPECT_EQ(a->dejobsah(false), QStringLiteral("abcd"));
    const auto b = note(QStringLiteral("x"), QDate(2026, 5, 3), 0, 0, false);
    EXPECT_EQ(b->casdne(), 23 * 60 + 59); // 0.99999 is 23:59:59, the minute counts
    EXPECT_EQ(note(QString(), QDate(2026, 5, 3), 14, 30)->casdne(), 14 * 60 + 30);
}

// setridseznam orders by stored value and keeps equal values in their order: the untimed notes of
// 3 May sit after 7:00 and before the next day, with u1 still before u2. vlozdoseznamu puts a new
// note after every note of equal value, so early2 follows early and u3 follows u2.
TEST(PlannerNote, SortsAreStableAndNewNotesGoAfterEqualTimes) {
    cSeznamZaznamu list;
    list.push_back(note("late", QDate(2026, 5, 4), 8, 0));
    list.push_back(note("u1", QDate(2026, 5, 3), 0, 0, false));
    list.push_back(note("u2", QDate(2026, 5, 3), 0, 0, false));
    list.push_back(note("early", QDate(2026, 5, 3), 7, 0));
    setridseznam(list);
    auto texts = [&] {
        QStringList t;
        for (const auto &n : list)
            t << n->dejobsah(true);
        return t;
    };
    EXPECT_EQ(texts(), (QStringList{"early", "u1", "u2", "late"}));
    vlozdoseznamu(list, note("u3", QDate(2026, 5, 3), 0, 0, false));
    vlozdoseznamu(list, note("early2", QDate(2026, 5, 3), 7, 0));
    EXPECT_EQ(texts(), (QStringList{"early", "early2", "u1", "u2", "u3", "late"}));
}

// One note with 12 bytes of text gives a 272-byte file: 8 value bytes, the length 0x0c, the text,
// zeros up to byte 264, the timed flag 1 and 7 trailing zeros. Reading it back gives Ok with the
// same text, flag and 14:30.
TEST_F(NoteFile, ARecordByteForByteAndBack) {
    cSeznamZaznamu list;
    list.push_back(note(QStringLiteral("abcde\r\nfghij"), QDate(2026, 5, 3), 14, 30));
    const QString path = noteFilePath();
    ASSERT_TRUE(ulozkalendardosouboru(list, path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.size(), 272);
    EXPECT_EQ(b.left(8), hex("55555555 3388e640"));
    EXPECT_EQ(b.at(8), char(0x0c));
    EXPECT_EQ(b.mid(9, 12), QByteArray("abcde\r\nfghij"));
    EXPECT_EQ(b.mid(21, 243), QByteArray(243, '\0'));
    EXPECT_EQ(b.at(264), char(1));
    EXPECT_EQ(b.mid(265), QByteArray(7, '\0'));

    cSeznamZaznamu back;
    EXPECT_EQ(nactikalendarzesouboru(back, path), NoteFileRead::Ok);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->dejobsah(true), QStringLiteral("abcde\r\nfghij"));
    EXPECT_TRUE(back[0]->jecasurcen());
    EXPECT_EQ(back[0]->casdne(), 14 * 60 + 30);
}

// Between a valid untimed record and a valid record with flag 7 stand three records whose values
// parseNoteRecords rejects, and the data ends with 100 bytes, too few for a record. The skipped
// count of 4 covers the three rejected records and the incomplete end, while the kept two stay in
// file order with čas second.
TEST_F(NoteFile, DamagedRecordsAndAnIncompleteEndAreSkipped) {
    const double day = dateTimeValue(QDate(2026, 5, 3));
    QByteArray bytes = record(day + kNoTimeFraction, "a", 0);
    QByteArray nan = record(0, "bad", 1);
    std::memcpy(nan.data(), hex("ffffffffffffff7f").constData(), 8);
    bytes += nan;
    bytes += record(1e300, "far", 1);                             // beyond 31.12.9999
    bytes += record(-5.0, "before", 1);                           // before 1900
    bytes += record(day + 0.5, QByteArray("\xe8\x61\x73", 3), 7); // "čas"; any byte but 1 is untimed
    bytes += QByteArray(100, 'x');
    int skipped = 0;
    const cSeznamZaznamu list = parseNoteRecords(bytes, &skipped);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(skipped, 4);
    EXPECT_EQ(list[1]->dejobsah(true), QString::fromUtf8("čas"));
    EXPECT_FALSE(list[1]->jecasurcen());

    // Read from the file: the same two, put in order.
    QFile f(noteFilePath());
    // The same bytes are written as the note file, so the file read can be checked against
    // parseNoteRecords.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    cSeznamZaznamu read;
    // Read, but not as a whole file: the planner tells the user before a save drops the rest.
    EXPECT_EQ(nactikalendarzesouboru(read, noteFilePath()), NoteFileRead::Damaged);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->dejobsah(true), QString::fromUtf8("čas")); // 12:00 before the untimed note
}

// Reading gives Missing when there is no file and Failed when the path is a folder, which rmdir
// removes again before the saves.
TEST_F(NoteFile, MissingUnreadableAndUnwritable) {
    cSeznamZaznamu list;
    const QString path = noteFilePath();
    EXPECT_EQ(nactikalendarzesouboru(list, path), NoteFileRead::Missing);
    QDir().mkpath(path); // a folder of that name cannot be read
    EXPECT_EQ(nactikalendarzesouboru(list, path), NoteFileRead::Failed);
    QDir().rmdir(path);

    list.push_back(note("a", QDate(2026, 5, 3), 10, 0));
    ASSERT_TRUE(ulozkalendardosouboru(list, path));
    // The saved bytes are kept to show that a failed save leaves the file as it was.
    const QByteArray before = home.readProgramFile("kalendar.klv");
    list.push_back(note("b", QDate(2026, 5, 4), 10, 0));
    QString error;
    if (::geteuid() != 0) { // the superuser writes into read-only folders
        const QString folder = home.programFolder();
        // The program folder is made read-only for its owner, then given write access back before
        // the check that kalendar.klv still holds the earlier bytes.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(ulozkalendardosouboru(list, path, &error));
        EXPECT_FALSE(error.isEmpty());
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(home.readProgramFile("kalendar.klv"), before);
    }
    // A save that cannot replace what stands there fails and says why.
    const QString blocked = home.programFolder() + QStringLiteral("/blocked");
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
    error.clear();
    EXPECT_FALSE(ulozkalendardosouboru(list, blocked, &error));
    EXPECT_FALSE(error.isEmpty());
    // The failed save leaves the folder and its subfolder where they were.
    EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/inside")).isDir());

    // Deleting the last note writes an empty file.
    ASSERT_TRUE(ulozkalendardosouboru(cSeznamZaznamu{}, path));
    EXPECT_EQ(QFile(path).size(), 0);
}

// The 300-character text comes back at 255 bytes, the limit of the one-byte length. The three
// untimed notes of equal value keep the order they were serialized in, not an alphabetic one.
TEST_F(NoteFile, LongTextsAreCutTo255BytesAndUntimedOrderSurvives) {
    cSeznamZaznamu list;
    list.push_back(note(QString(300, QLatin1Char('z')), QDate(2026, 5, 3), 0, 0, false));
    list.push_back(note("second", QDate(2026, 5, 3), 0, 0, false));
    list.push_back(note("first", QDate(2026, 5, 3), 0, 0, false));
    const cSeznamZaznamu back = parseNoteRecords(serializeNoteRecords(list));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0]->dejobsah(true).size(), 255);
    EXPECT_EQ(back[1]->dejobsah(true), "second");
    EXPECT_EQ(back[2]->dejobsah(true), "first");
}

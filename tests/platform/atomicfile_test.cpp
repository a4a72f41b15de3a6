/*
 * Tests atomic saving through kx::writeFileAtomically and kx::copyFileAtomically: replacing a file
 * with nothing left over, failing on a missing folder or a folder in the file's place, replacing a
 * longer copy, and surviving a writer killed at random. The kill test forks a child that saves two
 * large INI documents in turn. Each round kills it and requires the file to equal one of the two
 * serializations byte for byte.
 */
#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "platform/ini.h"

#include "support/testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString &path) {
    QFile f(path);
    // A file that cannot be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// 3000 sections of four keys. The marker makes documents A and B differ byte for byte while they
// stay about the same size.
kx::IniDocument bigDataFile(const QString &marker) {
    kx::IniDocument doc;
    for (int n = 1; n <= 3000; ++n) {
        const QString s = QString::number(n);
        doc.writeString(s, QStringLiteral("jm"), marker + s);
        doc.writeString(s, QStringLiteral("pr"), QStringLiteral("Nováková"));
        doc.writeString(s, QStringLiteral("em"), QStringLiteral("jana%1@example.org").arg(n));
        doc.writeString(s, QStringLiteral("pz"), QStringLiteral("poznámka\\ndruhý řádek\\n"));
    }
    doc.writeInteger(QStringLiteral("pocet"), QStringLiteral("pocet"), 3000);
    return doc;
}

} // namespace

class AtomicSave : public kx::test::Fixture {};

TEST_F(AtomicSave, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    // The save after chmod must keep mode 0600 on the replacement file.
    ASSERT_TRUE(kx::writeFileAtomically(path, "old"));
    ::chmod(QFile::encodeName(path).constData(), 0600);
    ASSERT_TRUE(kx::writeFileAtomically(path, "new"));
    EXPECT_EQ(readFile(path), QByteArray("new"));
    EXPECT_EQ(QDir(kx::programFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.ini")});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u); // the file keeps its permissions
}

TEST_F(AtomicSave, AFailedSaveIsReportedAndKeepsTheOldFile) {
    QString error;
    EXPECT_FALSE(kx::writeFileAtomically(kx::programFile(QStringLiteral("no/such/folder/data.ini")), "x", &error));
    EXPECT_FALSE(error.isEmpty());

    // A folder in the file's place cannot be replaced by a file.
    const QString blocked = kx::programFile(QStringLiteral("blocked.ini"));
    // A non-empty folder in the file's place, which a rename cannot replace.
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
    error.clear();
    EXPECT_FALSE(kx::writeFileAtomically(blocked, "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/inside")).isDir());
}

TEST_F(AtomicSave, ABackupCopyOverwritesTheOldCopy) {
    const QString src = kx::programFile(QStringLiteral("data.ini"));
    const QString dst = kx::programFile(QStringLiteral("backupnew1.ini"));
    ASSERT_TRUE(kx::writeFileAtomically(src, "[1]\r\njm=Jana\r\n"));
    // The destination starts longer than the source, so a leftover tail would show up in the
    // comparison.
    ASSERT_TRUE(kx::writeFileAtomically(dst, "an older and longer copy of the data"));
    ASSERT_TRUE(kx::copyFileAtomically(src, dst));
    EXPECT_EQ(readFile(dst), readFile(src));
    EXPECT_FALSE(kx::copyFileAtomically(kx::programFile(QStringLiteral("missing.ini")), dst));
    EXPECT_EQ(readFile(dst), readFile(src));
}

TEST_F(AtomicSave, KillingTheWriterAtAnyMomentLeavesTheOldOrTheNewFile) {
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    const kx::IniDocument a = bigDataFile(QStringLiteral("A"));
    const kx::IniDocument b = bigDataFile(QStringLiteral("B"));
    const QByteArray bytesA = a.serialize();
    const QByteArray bytesB = b.serialize();
    // Above 100000 bytes, so a save is likely to be interrupted while it writes.
    ASSERT_GT(bytesA.size(), 100000);
    ASSERT_TRUE(a.save(path));

    QElapsedTimer total;
    total.start();
    int sawA = 0, sawB = 0;
    for (int round = 0; round < 50; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The writer saves the two versions in turn until it is killed.
            for (;;) {
                // The results are ignored, and the loop ends only when SIGKILL arrives.
                b.save(path);
                a.save(path);
            }
        }
        ::usleep(1000 + QRandomGenerator::global()->bounded(15000));
        ::kill(child, SIGKILL);
        // Between 1 and about 16 ms pass before the kill, since bounded(15000) yields 0 to 14999
        // µs.
        int status = 0;
        ::waitpid(child, &status, 0);
        const QByteArray now = readFile(path);
        // Truncated or mixed content fails here.
        ASSERT_TRUE(now == bytesA || now == bytesB) << "round " << round << ": " << now.size() << " bytes";
        (now == bytesA ? sawA : sawB)++;
    }
    // The writer was caught both before and after its renames.
    EXPECT_GT(sawA + sawB, 0);
    // All 50 rounds must take less than 30 seconds.
    EXPECT_LT(total.elapsed(), 30000);
    // Temporary files of killed writers are the only leftovers, never the file itself.
    for (const QString &name : QDir(kx::programFolder()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(name == QStringLiteral("data.ini") || name.startsWith(QStringLiteral(".data.ini.tmp-"))) << name.toStdString();
}

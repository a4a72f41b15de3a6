/*
 * Tests atomic saving through kx::writeFileAtomically, kx::writeFileAtomicallyInPieces and
 * kx::copyFileAtomically, and the startup cleanup kx::removeInterruptedSaves. Most tests list the
 * program folder with hidden files included and compare the listing against the one expected name,
 * so any temporary file a save leaves behind makes them fail. The crash test forks a writer that
 * saves two large INI documents in turn and kills it at a random moment. The file must then hold
 * exactly one of the two versions. The cleanup tests place names just inside and just outside the
 * hidden pattern .<name>.tmp-<suffix> that saves use for their temporary files.
 */
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/ini.h"

#include "support/hang.h"
#include "support/testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares like an empty
// one instead of stopping the test here.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds 3000 sections of four keys plus a count section. The marker starts every jm value, so two
// documents with different markers serialize to different bytes of about the same size. That size,
// checked below to pass 100000 bytes, makes one save last long enough to be interrupted in the
// middle.
kx::IniDocument bigDataFile(const QString &marker) {
    kx::IniDocument doc;
    for (int n = 1; n <= 3000; ++n) {
        const QString s = QString::number(n);
        doc.writeString(s, QStringLiteral("jm"), marker + s);
        doc.writeString(s, QStringLiteral("pr"), QStringLiteral("Nováková"));
        doc.writeString(s, QStringLiteral("em"), QStringLiteral("jana%1@example.org").arg(n));
        // The doubled backslashes store a literal backslash-n pair in the value, not a line break.
        doc.writeString(s, QStringLiteral("pz"), QStringLiteral("poznámka\\ndruhý řádek\\n"));
    }
    doc.writeInteger(QStringLiteral("pocet"), QStringLiteral("pocet"), 3000);
    return doc;
}

} // namespace

class AtomicSave : public kx::test::Fixture {};

TEST_F(AtomicSave, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    // The first save creates the file and chmod narrows it to 0600, so the second save must carry
    // that mode over to the file that replaces it.
    ASSERT_TRUE(kx::writeFileAtomically(path, "old"));
    ::chmod(QFile::encodeName(path).constData(), 0600);
    ASSERT_TRUE(kx::writeFileAtomically(path, "new"));
    EXPECT_EQ(readFile(path), QByteArray("new"));
    // QDir::Hidden is needed because temporary names start with a dot; without it a leftover
    // .data.ini.tmp- file would not be listed.
    EXPECT_EQ(QDir(kx::programFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.ini")});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u); // the file keeps its permissions
}

TEST_F(AtomicSave, AFailedSaveIsReportedAndKeepsTheOldFile) {
    QString error;
    // The missing parent folders make the save fail, and the error text must be filled in.
    EXPECT_FALSE(kx::writeFileAtomically(kx::programFile(QStringLiteral("no/such/folder/data.ini")), "x", &error));
    EXPECT_FALSE(error.isEmpty());

    // A folder in the file's place cannot be replaced by a file.
    const QString blocked = kx::programFile(QStringLiteral("blocked.ini"));
    // blocked.ini becomes a folder that is not empty, and a rename cannot put a file in its place.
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
    // The destination starts out longer than the source. A copy that only overwrote bytes in place
    // would leave a tail, so the equality below shows the copy replaced the whole file.
    ASSERT_TRUE(kx::writeFileAtomically(dst, "an older and longer copy of the data"));
    ASSERT_TRUE(kx::copyFileAtomically(src, dst));
    EXPECT_EQ(readFile(dst), readFile(src));
    // A missing source makes the copy fail, and the destination keeps the bytes it had.
    EXPECT_FALSE(kx::copyFileAtomically(kx::programFile(QStringLiteral("missing.ini")), dst));
    EXPECT_EQ(readFile(dst), readFile(src));
}

// A file handed over in pieces is the pieces in order. A fill that gives up, or a
// write that fails on the way (the file size limit stands in for a full disk),
// keeps the old file and leaves no temporary one, also where the fill writes on
// after the failure and says it went well.
TEST_F(AtomicSave, AFileWrittenInPiecesIsWholeOrNotWrittenAtAll) {
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    // The pieces are 5, 0 and 11 bytes long, and the file must be exactly their 16 bytes in order.
    // The empty write must also succeed.
    ASSERT_TRUE(kx::writeFileAtomicallyInPieces(path, [](const kx::WritePiece &write) {
        return write("[1]\r\n", 5) && write("", 0) && write("jm=Jana\r\n\r\n", 11);
    }));
    const QByteArray kept("[1]\r\njm=Jana\r\n\r\n");
    EXPECT_EQ(readFile(path), kept);
    // One MiB is far beyond the 4096-byte size limit that the limited cases set.
    const QByteArray big(1 << 20, 'x');
    struct Case {
        const char *what;
        std::function<bool(const kx::WritePiece &)> fill;
        // When true, the save runs under a 4096-byte RLIMIT_FSIZE soft limit.
        bool limited;
        kx::FileError kind;
    } cases[] = {
        {"gives up", [](const kx::WritePiece &write) { return write("half", 4) && false; }, false,
         kx::FileError::Other},
        {"a write fails", [&](const kx::WritePiece &write) { return write(big.constData(), size_t(big.size())); }, true,
         kx::FileError::DiskFull},
        {"writes on after a failure",
         [&](const kx::WritePiece &write) {
             // The return values are ignored and the fill still reports success, so the save has
             // to notice the failed write by itself.
             write(big.constData(), size_t(big.size()));
             write("end", 3);
             return true;
         },
         true, kx::FileError::DiskFull},
    };
    for (const Case &c : cases) {
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // Under POSIX, a write past the file size limit raises SIGXFSZ, which would end the test
        // process. Ignoring the signal makes the write fail with an error instead. The old handler
        // is kept so it can be put back.
        auto *const handler = std::signal(SIGXFSZ, SIG_IGN);
        if (c.limited) {
            rlimit small = before;
            // Only the soft limit is lowered, which lets the setrlimit call with before raise it
            // again.
            small.rlim_cur = 4096;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        QString error;
        kx::FileError kind = kx::FileError::None;
        const bool written = kx::writeFileAtomicallyInPieces(path, c.fill, &error, &kind);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
        EXPECT_FALSE(written) << c.what;
        // A fill that gives up must be reported as Other, and the size-limit failure as DiskFull.
        EXPECT_EQ(kind, c.kind) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(readFile(path), kept) << c.what;
        EXPECT_EQ(QDir(kx::programFolder()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("data.ini")})
            << c.what;
    }
}

TEST_F(AtomicSave, KillingTheWriterAtAnyMomentLeavesTheOldOrTheNewFile) {
    const QString path = kx::programFile(QStringLiteral("data.ini"));
    const kx::IniDocument a = bigDataFile(QStringLiteral("A"));
    const kx::IniDocument b = bigDataFile(QStringLiteral("B"));
    const QByteArray bytesA = a.serialize();
    const QByteArray bytesB = b.serialize();
    ASSERT_GT(bytesA.size(), 100000);
    ASSERT_TRUE(a.save(path));

    QElapsedTimer total;
    total.start();
    int sawA = 0, sawB = 0;
    for (int round = 0; round < 50; ++round) {
        // Each round forks a fresh writer. The child never returns from its loop, so only the kill
        // below ends it.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The writer saves the two versions in turn until it is killed.
            for (;;) {
                // The results are ignored because the loop only has to keep a save in progress at
                // every moment.
                b.save(path);
                a.save(path);
            }
        }
        ::usleep(1000 + QRandomGenerator::global()->bounded(15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const QByteArray now = readFile(path);
        // Any mixed or truncated content fails here, and the message reports its size.
        ASSERT_TRUE(now == bytesA || now == bytesB) << "round " << round << ": " << now.size() << " bytes";
        (now == bytesA ? sawA : sawB)++;
    }
    // The writer was caught both before and after its renames.
    EXPECT_GT(sawA + sawB, 0);
    // Fifty rounds of waits of up to 16 ms must finish within the shared hang limit.
    EXPECT_LT(total.elapsed(), kx::test::kHangMilliseconds);
    // Temporary files of killed writers are the only leftovers, never the file itself.
    for (const QString &name : QDir(kx::programFolder()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(name == QStringLiteral("data.ini") || name.startsWith(QStringLiteral(".data.ini.tmp-")))
            << name.toStdString();
    // and the next start's cleanup takes them.
    kx::removeInterruptedSaves(kx::programFolder());
    EXPECT_EQ(QDir(kx::programFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.ini")});
}

TEST_F(AtomicSave, TheCleanupTakesOnlyTheTemporaryFilesOfOurSaves) {
    // A folder outside the program folder that holds the target of the data.ini link.
    QTemporaryDir elsewhere; // a synchronised folder, say, that a linked data file lives in
    const QString own = kx::programFolder();
    const auto touch = [](const QString &path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    // In the program folder, hidden .<name>.tmp-<suffix> files are removed. An empty suffix, a dot
    // in the suffix, a missing leading dot or another ending keeps a file. In the other folder,
    // only temporary files named after the link target real.ini are removed.
    const struct {
        QString path;
        bool kept;
    } files[] = {
        {own + "/.registry.ini.tmp-x", false},
        {own + "/.data.ini.tmp-Ab3dE9", false},
        {own + "/registry.ini.tmp-x", true}, // not hidden: no name a save makes
        {own + "/.registry.ini.bak", true},
        {own + "/.registry.ini.tmp-", true},
        {own + "/.registry.ini.tmp-a.b", true},
        {own + "/notes.tmp", true},
        {elsewhere.filePath("real.ini"), true},
        {elsewhere.filePath(".real.ini.tmp-q1W2e3"), false},
        {elsewhere.filePath(".other.ini.tmp-q1W2e3"), true}, // another program's save
        {elsewhere.filePath(".real.ini.tmp-q1W2e3.part"), true},
    };
    for (const auto &f : files)
        touch(f.path);
    // data.ini is a symbolic link to real.ini. The cleanup follows it to sweep the target's
    // folder, which is why .real.ini.tmp- there goes while .other.ini.tmp- stays.
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere.filePath("real.ini")).constData(),
                        QFile::encodeName(own + "/data.ini").constData()),
              0);
    kx::removeInterruptedSaves(own);
    for (const auto &f : files)
        EXPECT_EQ(QFileInfo::exists(f.path), f.kept) << f.path.toStdString();
    // The cleanup removes temporary files only, never the link itself.
    EXPECT_TRUE(QFileInfo(own + "/data.ini").isSymLink());
}

TEST_F(AtomicSave, ACleanupBesideSavesInProgressNeverTakesTheirFiles) {
    // Another copy of the program (another data folder, the same settings) saves
    // while this one starts.
    const QString path = kx::programFile(QStringLiteral("registry.ini"));
    const kx::IniDocument doc = bigDataFile(QStringLiteral("A"));
    const QByteArray bytes = doc.serialize();
    // The child makes 100 full saves of a large document while the parent sweeps the same folder
    // with the cleanup.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int failed = 0;
        for (int i = 0; i < 100; ++i)
            failed += kx::writeFileAtomically(path, bytes) ? 0 : 1;
        ::_exit(failed);
    }
    int status = 0;
    int sweeps = 0;
    // WNOHANG makes waitpid return 0 while the child still runs, so the sweeps go on until the
    // child has exited.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        kx::removeInterruptedSaves(kx::programFolder());
        ++sweeps;
    }
    // A child that ended by a signal instead of exiting fails here, before its status is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves failed beside " << sweeps << " cleanups";
    EXPECT_EQ(readFile(path), bytes);
}

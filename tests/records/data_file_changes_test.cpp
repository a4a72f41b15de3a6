// Another program writes data.ini while the program holds it: what the user is
// asked, and what the file holds after the save, whoever wrote last and however.
#include "platform/file_check.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/message_boxes.h"
#include "records/datafile.h"
#include "records/state.h"
#include "texts/language.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

using kx::IniDocument;
using kx::MessageBoxes;

namespace {

// Three people, Windows-1250, CR LF.
const QByteArray kOriginal = "[pocet]\r\npocet=3\r\n\r\n"
                             "[1]\r\njm=Jana\r\npr=Dvo\xF8\xE1kov\xE1\r\ndn=3\r\nmn=5\r\n\r\n"
                             "[2]\r\njm=Petr\r\npr=Nov\xE1k\r\ndn=12\r\nmn=8\r\n\r\n"
                             "[3]\r\njm=Eva\r\npr=Mal\xE1\r\ndn=28\r\nmn=2\r\n\r\n";

// The path of data.ini as programFile resolves it inside the program folder.
QString dataPath() { return kx::programFile(QStringLiteral("data.ini")); }

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray onDisk(const QString &path = dataPath()) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// If stat fails, the zero-initialised struct is returned unchanged.
struct stat statOf(const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// The ways other programs write the file.
void writeInPlace(const QByteArray &bytes) {
    // The file is opened without O_CREAT or O_TRUNC, so the same inode is overwritten. The bytes
    // go in at offset 0 and the file is then cut to the new length, so a shorter version leaves no
    // old tail. Until ftruncate runs, the file briefly holds the new bytes followed by the rest of
    // the old ones.
    const int fd = ::open(QFile::encodeName(dataPath()).constData(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0), bytes.size());
    ASSERT_EQ(::ftruncate(fd, bytes.size()), 0);
    ::close(fd);
}
// Restores the access and modification times read before the write, so only the size or the bytes
// can show the change.
void putTimesBack(const struct stat &before) {
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dataPath()).constData(), times, 0), 0);
}
// The new version is written to a sibling file and renamed over data.ini. The path then names a
// new inode, and the old one is never partly written.
void writeByRename(const QByteArray &bytes) {
    const QString tmp = dataPath() + QStringLiteral(".sed");
    QFile f(tmp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    ASSERT_EQ(::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(dataPath()).constData()), 0);
}

// Every section read, as the engine and the windows read them.
void readEverySection(const IniDocument &doc) {
    // Reads every section through both the raw lines and the keyed values, and discards the
    // results.
    for (const QString &s : doc.sections()) {
        doc.forEachRawLine(s, [](QByteArrayView, const IniDocument::RawValue &v) { v.toString(); });
        for (const QString &k : doc.readSection(s))
            doc.readString(s, k);
    }
}

// The user's change: a telephone number for Jana, as the record editor writes it.
void userChange(IniDocument &doc) { doc.writeString(QStringLiteral("1"), QStringLiteral("tl"), QStringLiteral("777")); }

// The bytes a save of the user's change produces when it starts from the given bytes. For
// kOriginal, that is the original with tl=777 added to section 1.
QByteArray withUserChange(const QByteArray &bytes) {
    IniDocument doc;
    doc.parse(bytes);
    userChange(doc);
    return doc.serialize();
}

// Only the yes/no/cancel boxes count as questions. Other message boxes in the log are left out.
QList<MessageBoxes::Shown> questions() {
    QList<MessageBoxes::Shown> out;
    for (const MessageBoxes::Shown &s : MessageBoxes::log())
        if (s.kind == MessageBoxes::Kind::YesNoCancel)
            out << s;
    return out;
}

// Lists only the names of the files matching data-*.ini in the backup folder, not their paths.
QStringList backups() {
    return QDir(kx::programFile(QStringLiteral("backup"))).entryList({QStringLiteral("data-*.ini")}, QDir::Files);
}

class DataFileChanges : public kx::test::Fixture {
protected:
    void SetUp() override { kx::zjistijazyk(); }
    // Resets the file time tick and the responder, so neither carries over into the next test.
    void TearDown() override {
        kx::setFileTimeTickForTests(0);
        MessageBoxes::clearResponder();
    }
    // The original written, read by the program and every section looked into.
    void startWithOriginal() {
        QFile f(dataPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kOriginal);
        f.close();
        kx::otevridata();
        // The document must serialize back to exactly the original Windows-1250, CR LF bytes. The
        // tests then compare files byte for byte.
        ASSERT_EQ(kx::recordsState().dataini->serialize(), kOriginal);
        readEverySection(*kx::recordsState().dataini);
        // The log and the told messages are cleared, so only what the save itself shows is
        // counted.
        MessageBoxes::clearLog();
        kx::forgetToldMessages();
    }
    // Answers the yes/no/cancel question with the given answer and every other box with Ok.
    void answer(MessageBoxes::Answer a) {
        MessageBoxes::setResponder([a](const MessageBoxes::Shown &s) {
            return s.kind == MessageBoxes::Kind::YesNoCancel ? a : MessageBoxes::Answer::Ok;
        });
    }
};

TEST_F(DataFileChanges, EveryWriterIsAskedAboutExactlyWhenTheBytesDifferAndTheFileIsOneVersionWhole) {
    struct Writer {
        const char *what;
        std::function<void()> write;
        QByteArray other; // what the other program left
    };
    // "Jana" and "Hana" have the same length, so the size stays the same. With the times put back,
    // only the bytes differ.
    const QByteArray sameSize = QByteArray(kOriginal).replace("Jana", "Hana");
    const QByteArray longer = kOriginal + "[4]\r\njm=Ota\r\n\r\n";
    // The file then ends just before section 3. cut ends halfway through, in the middle of a line.
    const QByteArray shorter = kOriginal.left(kOriginal.indexOf("[3]"));
    const QByteArray cut = kOriginal.left(kOriginal.size() / 2);
    const QByteArray renamed = QByteArray(kOriginal).replace("Petr", "Pavel");
    const Writer writers[] = {
        {"in place, same size, time put back",
         [&] {
             // The times are read before the write, so putTimesBack can hide it.
             const struct stat before = statOf(dataPath());
             writeInPlace(sameSize);
             putTimesBack(before);
         },
         sameSize},
        {"in place, longer", [&] { writeInPlace(longer); }, longer},
        {"in place, shorter", [&] { writeInPlace(shorter); }, shorter},
        {"truncated", [&] { writeInPlace(cut); }, cut},
        {"replaced by a rename", [&] { writeByRename(renamed); }, renamed},
        // No change of the bytes: nothing to ask.
        {"touched", [] { ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dataPath()).constData(), nullptr, 0), 0); },
         kOriginal},
        {"the same bytes renamed into place", [] { writeByRename(kOriginal); }, kOriginal},
        {"the same bytes written in place, time put back",
         [] {
             const struct stat before = statOf(dataPath());
             writeInPlace(kOriginal);
             putTimesBack(before);
         },
         kOriginal},
    };
    // Times as the disk keeps them, as ext4 with small inodes (1 s) and vfat (2 s).
    for (const qint64 tick : {qint64(0), qint64(1000000000), qint64(2000000000)}) {
        for (const Writer &w : writers) {
            // That makes 8 writers × 2 answers × 3 ticks = 48 runs. Each run starts from the
            // original with the backup folder removed.
            for (const MessageBoxes::Answer a : {MessageBoxes::Answer::Yes, MessageBoxes::Answer::No}) {
                const std::string at = std::string(w.what) + ", tick " + std::to_string(tick) + ", answer " +
                                       (a == MessageBoxes::Answer::Yes ? "take theirs" : "save over");
                kx::setFileTimeTickForTests(tick);
                // The backup folder is removed before each run, so backups() sees only the copies
                // from this run.
                QDir(kx::programFile(QStringLiteral("backup"))).removeRecursively();
                startWithOriginal();
                w.write();
                answer(a);
                IniDocument &doc = *kx::recordsState().dataini;
                userChange(doc);
                const bool saved = kx::ulozdata(nullptr);
                // Three writers leave kOriginal ("touched", and the same bytes renamed or
                // rewritten), so their saves must ask nothing. Each of the others must ask exactly
                // once.
                const bool differs = w.other != kOriginal;
                ASSERT_EQ(questions().size(), differs ? 1 : 0) << at;
                // No message may give the reason kTextReasonOther.
                for (const MessageBoxes::Shown &s : MessageBoxes::log())
                    EXPECT_FALSE(s.text.contains(kx::uiText(kx::kTextReasonOther))) << at;
                // When the bytes are unchanged, the save goes through at once with no backup.
                if (!differs) {
                    EXPECT_TRUE(saved) << at;
                    EXPECT_EQ(onDisk(), withUserChange(kOriginal)) << at;
                    EXPECT_TRUE(backups().isEmpty()) << at;
                    continue;
                }
                const QString question = questions().front().text;
                // The question names the data file's path.
                EXPECT_TRUE(question.contains(dataPath())) << at;
                // Answering No saves over the other program's version.
                if (a == MessageBoxes::Answer::No) {
                    // Saved over: the user's version whole, the other one kept in backup/.
                    EXPECT_TRUE(saved) << at;
                    EXPECT_EQ(onDisk(), withUserChange(kOriginal)) << at;
                    ASSERT_EQ(backups().size(), 1) << at;
                    const QString copy = kx::programFile(QStringLiteral("backup/") + backups().front());
                    // The question also names the backup copy, which holds the other program's
                    // bytes exactly.
                    EXPECT_TRUE(question.contains(copy)) << at;
                    EXPECT_EQ(onDisk(copy), w.other) << at;
                    continue;
                }
                // Theirs taken: the file as they left it, the document reading it.
                EXPECT_FALSE(saved) << at;
                EXPECT_EQ(onDisk(), w.other) << at;
                EXPECT_TRUE(backups().isEmpty()) << at;
                IniDocument theirs;
                theirs.parse(w.other);
                // The document now reads their file. For the sameSize writer, jm in section 1 is
                // "Hana", and for the others it is "Jana". The user's tl is gone.
                EXPECT_EQ(doc.readString(QStringLiteral("1"), QStringLiteral("jm")),
                          theirs.readString(QStringLiteral("1"), QStringLiteral("jm")))
                    << at;
                EXPECT_FALSE(doc.valueExists(QStringLiteral("1"), QStringLiteral("tl"))) << at;
                // The second click of an editor saves into that reading, asking nothing.
                userChange(doc);
                EXPECT_TRUE(kx::ulozdata(nullptr)) << at;
                EXPECT_EQ(questions().size(), 1) << at;
                IniDocument now;
                now.parse(onDisk());
                EXPECT_EQ(now.readString(QStringLiteral("1"), QStringLiteral("tl")), QStringLiteral("777")) << at;
                EXPECT_EQ(now.readString(QStringLiteral("1"), QStringLiteral("jm")),
                          theirs.readString(QStringLiteral("1"), QStringLiteral("jm")))
                    << at;
                EXPECT_EQ(now.sectionExists(QStringLiteral("4")), theirs.sectionExists(QStringLiteral("4"))) << at;
            }
        }
    }
}

// Cancel refuses both ways. Nothing is saved or read, the document keeps the user's change and
// stays modified, and the next save asks a second time. No backup is made.
TEST_F(DataFileChanges, ACancelledQuestionSavesAndReadsNothingAndTheNextSaveAsksAgain) {
    startWithOriginal();
    const QByteArray theirs = QByteArray(kOriginal).replace("Jana", "Hana");
    writeInPlace(theirs);
    answer(MessageBoxes::Answer::Cancel);
    userChange(*kx::recordsState().dataini);
    EXPECT_FALSE(kx::ulozdata(nullptr));
    EXPECT_EQ(onDisk(), theirs);
    EXPECT_TRUE(kx::recordsState().dataini->isModified());
    EXPECT_EQ(kx::recordsState().dataini->readString(QStringLiteral("1"), QStringLiteral("tl")), QStringLiteral("777"));
    EXPECT_FALSE(kx::ulozdata(nullptr));
    EXPECT_EQ(questions().size(), 2);
    EXPECT_TRUE(backups().isEmpty());
}

// A background save shows no box and returns false. The file keeps their bytes, and the document
// is read again, so section 2 names Pavel.
TEST_F(DataFileChanges, TheProgramsOwnSaveNeverAsksAndLeavesTheOtherProgramsVersion) {
    startWithOriginal();
    const QByteArray theirs = QByteArray(kOriginal).replace("Petr", "Pavel");
    writeByRename(theirs);
    kx::recordsState().dataini->writeString(QStringLiteral("2"), QStringLiteral("x1"), QStringLiteral("-1"));
    EXPECT_FALSE(kx::ulozdata(nullptr, kx::SaveKind::Background));
    EXPECT_TRUE(MessageBoxes::log().isEmpty());
    EXPECT_EQ(onDisk(), theirs);
    EXPECT_EQ(kx::recordsState().dataini->readString(QStringLiteral("2"), QStringLiteral("jm")),
              QStringLiteral("Pavel"));
    // Its bookkeeping done again on that reading is saved as usual.
    kx::recordsState().dataini->writeString(QStringLiteral("2"), QStringLiteral("x1"), QStringLiteral("-1"));
    // The same x1 written again on that reading now saves, on top of their version.
    EXPECT_TRUE(kx::ulozdata(nullptr, kx::SaveKind::Background));
    IniDocument now;
    now.parse(onDisk());
    EXPECT_EQ(now.readString(QStringLiteral("2"), QStringLiteral("jm")), QStringLiteral("Pavel"));
    EXPECT_EQ(now.readString(QStringLiteral("2"), QStringLiteral("x1")), QStringLiteral("-1"));
}

// Only ticks of one and two seconds are tried, so that the other program's write can share the
// tick of the program's own save.
TEST_F(DataFileChanges, ARefreshAfterTheProgramsOwnSaveReadsAChangeWithinTheSameSecond) {
    for (const qint64 tick : {qint64(1000000000), qint64(2000000000)}) {
        kx::setFileTimeTickForTests(tick);
        startWithOriginal();
        userChange(*kx::recordsState().dataini);
        ASSERT_TRUE(kx::ulozdata(nullptr));
        const QByteArray ours = onDisk();
        // Same size, time put back, in the tick of the program's own save.
        const struct stat before = statOf(dataPath());
        // "Petr" and "Kuba" have the same length, so the size, times and tick all match the
        // program's own save. Only the bytes show the change.
        const QByteArray theirs = QByteArray(ours).replace("Petr", "Kuba");
        writeInPlace(theirs);
        putTimesBack(before);
        kx::otevridata();
        EXPECT_EQ(kx::recordsState().dataini->readString(QStringLiteral("2"), QStringLiteral("jm")),
                  QStringLiteral("Kuba"))
            << tick;
        // A refresh that finds the file as saved reads nothing new and keeps it.
        EXPECT_EQ(kx::recordsState().dataini->serialize(), theirs) << tick;
    }
}

TEST_F(DataFileChanges, AFileRewrittenInPlaceDuringSavesIsNeverACrashAndAlwaysOneVersionWhole) {
    startWithOriginal();
    userChange(*kx::recordsState().dataini);
    const QByteArray ours = withUserChange(kOriginal);
    // The third version is just the first 40 bytes of the original.
    const QByteArray theirs[] = {QByteArray(kOriginal).replace("Jana", "Hana"), kOriginal + "[4]\r\njm=Ota\r\n\r\n",
                                 kOriginal.left(40)};
    std::atomic<bool> stop{false};
    std::atomic<int> rewrites{0};
    std::thread other([&] {
        // A round whose open fails is skipped.
        for (int i = 0; !stop; ++i) {
            const QByteArray &b = theirs[i % 3];
            const int fd = ::open(QFile::encodeName(dataPath()).constData(), O_WRONLY);
            if (fd < 0)
                continue;
            // Only a rewrite whose write and truncate both succeeded is counted.
            if (::pwrite(fd, b.constData(), size_t(b.size()), 0) == b.size() && ::ftruncate(fd, b.size()) == 0)
                ++rewrites;
            ::close(fd);
        }
    });
    // Saved over each time: the document stays the user's, and the file is theirs
    // or the user's, never pieces of both.
    answer(MessageBoxes::Answer::No);
    // The saves start only after a first rewrite, so they overlap the other thread.
    while (rewrites == 0)
        std::this_thread::yield();
    // Many saves, and among them several that met a rewrite.
    for (int round = 0; round < 150 || questions().size() < 5; ++round) {
        userChange(*kx::recordsState().dataini);
        // Each round writes the same value, so the document is marked modified explicitly to make
        // every round a save.
        kx::recordsState().dataini->setModified(true);
        kx::ulozdata(nullptr);
    }
    stop = true;
    other.join();
    // Each question was answered No, which keeps their version as a backup.
    EXPECT_GE(backups().size(), 5);
    const QByteArray last = onDisk();
    // The file must equal one of the four versions exactly.
    const bool whole = last == ours || last == theirs[0] || last == theirs[1] || last == theirs[2];
    EXPECT_TRUE(whole) << last.constData();
    // Once the other program stops, a save writes the user's version whole.
    userChange(*kx::recordsState().dataini);
    kx::recordsState().dataini->setModified(true);
    // With the other thread stopped, the save succeeds and writes the user's version.
    ASSERT_TRUE(kx::ulozdata(nullptr));
    EXPECT_EQ(onDisk(), ours);
}

TEST_F(DataFileChanges, NoRegularFileInItsPlaceIsToldAtOnceAndNeverReplaced) {
    const QString folder = kx::programFolder();
    // A folder outside the program folder holds the targets of the links.
    const QString elsewhere = home.dataHome() + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere);
    auto fifoAt = [](const QString &p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); };
    // Binding a Unix socket creates its file at the path, and closing the descriptor leaves the
    // file in place. The name must be shorter than sun_path, so the zeroed address keeps a
    // terminating zero.
    auto socketAt = [](const QString &p) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(p);
        ASSERT_LT(size_t(name.size()), sizeof addr.sun_path);
        std::memcpy(addr.sun_path, name.constData(), size_t(name.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
        ::close(fd);
    };
    auto linkTo = [](const QString &target) {
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(dataPath()).constData()), 0);
    };
    struct Place {
        const char *what;
        std::function<void()> make;
        // The path given to lstat to check that the thing there keeps its type.
        QString end; // what stands at the end of the link, or data.ini itself
        mode_t type;
    } places[] = {
        {"a FIFO", [&] { fifoAt(dataPath()); }, dataPath(), S_IFIFO},
        {"a link to a FIFO",
         [&] {
             fifoAt(elsewhere + QStringLiteral("/fifo"));
             linkTo(elsewhere + QStringLiteral("/fifo"));
         },
         elsewhere + QStringLiteral("/fifo"), S_IFIFO},
        {"a socket", [&] { socketAt(folder + QStringLiteral("/data.ini")); }, dataPath(), S_IFSOCK},
        {"a folder", [&] { QDir().mkpath(dataPath()); }, dataPath(), S_IFDIR},
        {"a link to a folder", [&] { linkTo(elsewhere); }, elsewhere, S_IFDIR},
    };
    // The one message each place must show: the data file is unreadable, because it is not a
    // regular file.
    const QString told = kx::uiText(kx::kTextDataUnreadable).arg(dataPath(), kx::uiText(kx::kTextReasonNotRegular));
    for (const Place &p : places) {
        // The document is dropped, so each place is read from nothing.
        kx::recordsState().dataini.reset();
        MessageBoxes::clearLog();
        kx::forgetToldMessages();
        p.make();
        // The start's early reading ends too.
        {
            // The early reading returns a document, not null, whose result is Unreadable.
            kx::EarlyDataRead early(dataPath());
            std::unique_ptr<IniDocument> read = early.take(dataPath());
            ASSERT_TRUE(read) << p.what;
            EXPECT_EQ(read->loadResult(), IniDocument::LoadResult::Unreadable) << p.what;
        }
        // The program reads the place and must show exactly one message.
        kx::otevridata();
        ASSERT_EQ(MessageBoxes::log().size(), 1) << p.what;
        EXPECT_EQ(MessageBoxes::log().front().text, told) << p.what;
        EXPECT_EQ(kx::dataFileState(), kx::DataFileState::Unreadable) << p.what;
        // A save leaves it as it is.
        kx::recordsState().dataini->writeString(QStringLiteral("1"), QStringLiteral("jm"), QStringLiteral("Jan"));
        // The save fails, and lstat confirms that the FIFO, socket or folder was not replaced by a
        // regular file.
        EXPECT_FALSE(kx::ulozdata(nullptr)) << p.what;
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(p.end).constData(), &st), 0) << p.what;
        EXPECT_EQ(st.st_mode & S_IFMT, p.type) << p.what;
        // Nor does a document saved to that name.
        IniDocument doc;
        doc.writeString(QStringLiteral("1"), QStringLiteral("jm"), QStringLiteral("Jan"));
        kx::FileError kind = kx::FileError::None;
        EXPECT_FALSE(doc.save(dataPath(), nullptr, &kind)) << p.what;
        EXPECT_EQ(kind, kx::FileError::NotRegular) << p.what;
        ASSERT_EQ(::lstat(QFile::encodeName(p.end).constData(), &st), 0) << p.what;
        EXPECT_EQ(st.st_mode & S_IFMT, p.type) << p.what;
        // Cleared for the next place.
        QFileInfo(dataPath()).isDir() && !QFileInfo(dataPath()).isSymLink() ? QDir(dataPath()).removeRecursively()
                                                                            : QFile::remove(dataPath());
        QDir(elsewhere).removeRecursively();
        QDir().mkpath(elsewhere);
    }
}

TEST_F(DataFileChanges, ALinkToARegularFileIsReadAndSavedThroughAsBefore) {
    const QString target = home.dataHome() + QStringLiteral("/synced/data.ini");
    QDir().mkpath(QFileInfo(target).absolutePath());
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOriginal);
    }
    kx::programFolder();
    // data.ini is a link to a regular file in another folder.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(dataPath()).constData()), 0);
    kx::otevridata();
    EXPECT_TRUE(MessageBoxes::log().isEmpty());
    userChange(*kx::recordsState().dataini);
    ASSERT_TRUE(kx::ulozdata(nullptr));
    // After the save, data.ini is still a link, and the target holds the user's change.
    EXPECT_TRUE(QFileInfo(dataPath()).isSymLink());
    EXPECT_EQ(onDisk(target), withUserChange(kOriginal));
}

} // namespace

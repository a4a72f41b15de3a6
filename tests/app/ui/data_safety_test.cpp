// The start-up on data files that are cut, mistyped, unreadable or write-protected,
// and two starts of the program on one user's files.
#include "app/ui/main_window.h"
#include "support/children.h"

#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "records/datafile.h"
#include "records/state.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include "support/hang.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <gtest/gtest.h>

namespace {

// The fixed day that every DataSafety test runs on. SetUp hands it to the clock, so dated output
// does not depend on the machine's own day.
const QDate kToday(2026, 12, 15);

// Returns the whole file, or an empty array when the file cannot be opened, so a missing file and
// an empty file compare alike.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The parent folders are made first. On a failed open the assertion records a fatal failure and
// returns only from this helper; the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Keeps only the texts of error boxes from the message box log, in the order they were shown, so a
// test can count how often one fault was told.
QStringList errorsShown() {
    QStringList out;
    for (const auto &s : kx::MessageBoxes::log())
        if (s.kind == kx::MessageBoxes::Kind::Error)
            out << s.text;
    return out;
}

} // namespace

// Builds the main window the way the program's start does and takes it down again. window stays
// null until start() runs, and TearDown handles either case.
class DataSafety : public kx::test::Fixture {
protected:
    // Every test begins at the fixed day, half past eight.
    void SetUp() override { kx::Clock::set(kToday, QTime(8, 30)); }
    // Ends the program through the window only when one was made. It then drops the window and
    // clears the global Form1 pointer, so no later test reaches a destroyed window.
    void TearDown() override {
        if (window)
            window->ukoncitprogram();
        window.reset();
        kx::Form1 = nullptr;
    }
    // The start-up as the main block runs it, up to the shown main window.
    kx::MainWindow &start() {
        // Form1 is pointed at the new window before FormCreate runs. The window is shown before
        // FormShow, in the start's order.
        window = std::make_unique<kx::MainWindow>();
        kx::Form1 = window.get();
        window->FormCreate();
        window->show();
        window->FormShow();
        return *window;
    }
    // The path of data.ini among the program's files, where the start looks for the data.
    QString dataPath() const { return kx::programFile(QStringLiteral("data.ini")); }
    std::unique_ptr<kx::MainWindow> window;
};

TEST_F(DataSafety, ACutDataFileIsToldOnceAndKeepsTheBackupsAndItself) {
    // The count line claims 5000 records, but only 3008 follow. That mismatch is what makes the
    // start treat the file as cut.
    QByteArray data = "[pocet]\r\npocet=5000\r\n\r\n";
    for (int n = 1; n <= 3008; ++n)
        data += "[" + QByteArray::number(n) + "]\r\njm=Jana" + QByteArray::number(n) + "\r\npr=Nová\r\n\r\n";
    writeFile(dataPath(), data);
    // A whole backup and a backup setting of 39 are prepared, so the test can check that a cut
    // file neither replaces the backup nor moves the setting on.
    const QByteArray lastWhole = "[pocet]\r\npocet=1\r\n\r\n[1]\r\njm=Jana\r\n\r\n";
    writeFile(kx::programFile(QStringLiteral("backup/backupnew1.ini")), lastWhole);
    kx::zapisnastaveni(QStringLiteral("backup"), QStringLiteral("39"));

    kx::MainWindow &w = start();
    w.aktualizuj();
    // Exactly one error, the cut-data text with the path filled in, even after the extra refresh
    // by aktualizuj.
    EXPECT_EQ(errorsShown(), QStringList{kx::uiText(kx::kTextDataCut).arg(dataPath())});
    EXPECT_EQ(readFile(kx::programFile(QStringLiteral("backup/backupnew1.ini"))), lastWhole);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("backup")), QStringLiteral("39"));
    // Label7 shows the 3008 records actually present, not the 5000 the count line claims.
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label7")->text(), QStringLiteral("3008"));
    w.ukoncitprogram();
    // Ending the program leaves the cut file byte for byte as it was; no automatic save writes
    // over it.
    EXPECT_EQ(readFile(dataPath()), data);

    // The user's own save keeps the records there are and makes the file whole again.
    ASSERT_TRUE(kx::ulozdata(nullptr, kx::SaveKind::User));
    // The saved bytes are parsed again. The count must now match the records (pocet becomes 3008),
    // and the last record keeps its name.
    kx::IniDocument saved;
    saved.parse(readFile(dataPath()));
    EXPECT_EQ(saved.readString(QStringLiteral("pocet"), QStringLiteral("pocet")), QStringLiteral("3008"));
    EXPECT_EQ(saved.readString(QStringLiteral("3008"), QStringLiteral("jm")), QStringLiteral("Jana3008"));
    EXPECT_EQ(kx::checkDataFile(dataPath()), kx::DataFileState::Whole);
}

TEST_F(DataSafety, AFileCutInItsLastLineIsNotBackedUpEither) {
    // The file stops inside the last value, with no line end after it.
    const QByteArray cut = "[pocet]\r\npocet=1\r\n\r\n[1]\r\njm=Jana\r\npr=Nov";
    writeFile(dataPath(), cut);
    kx::zapisnastaveni(QStringLiteral("backup"), QStringLiteral("39"));
    start();
    EXPECT_EQ(errorsShown().size(), 1);
    // No backup is made from a cut file, though the setting would call for one.
    EXPECT_FALSE(QFileInfo::exists(kx::programFile(QStringLiteral("backup/backupnew1.ini"))));
    window->ukoncitprogram();
    EXPECT_EQ(readFile(dataPath()), cut);
}

TEST_F(DataSafety, AMistypedHugeCountStartsAtOnceAndCountsThePeopleThere) {
    // The count is the largest 32-bit int, while only record 1 follows.
    writeFile(dataPath(),
              "[pocet]\r\npocet=2147483647\r\n\r\n[1]\r\njm=Jana\r\npr=Nová\r\ndn=20\r\nmn=12\r\nrn=1980\r\n"
              "nn=1\r\nun=7\r\n\r\n");
    // Walking the count's numbers would hang the start; the one record takes no time.
    QElapsedTimer t;
    t.start();
    kx::MainWindow &w = start();
    // The start must end well before the hang limit. Label7 then counts the one record present.
    EXPECT_LT(t.elapsed(), kx::test::kHangMilliseconds);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(kx::test::child<QLabel>(&w, "Label7")->text(), QStringLiteral("1"));
}

TEST_F(DataSafety, APolishUserWithABinaryDataFileIsToldOnceInPolish) {
    // Lang 5 is checked after the start to come out as language number 3.
    kx::zapisnastaveni(QStringLiteral("Lang"), QStringLiteral("5"));
    // 2048 bytes from a fixed formula that do not form a readable ini file. EarlyRead builds the
    // same bytes again.
    QByteArray garbage(2048, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) & 0xff);
    writeFile(dataPath(), garbage);
    kx::MainWindow &w = start();
    // Two refreshes after the start still leave a single error box; the fault is told once.
    w.aktualizuj();
    w.aktualizuj();
    ASSERT_EQ(kx::textsState().cislojazyka, 3);
    const QStringList errors = errorsShown();
    ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
    // The Polish message is checked at its start and for the damaged-content reason inside it.
    EXPECT_TRUE(errors.first().startsWith(QString::fromUtf8(u8"Nie można odczytać pliku z danymi")))
        << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains(QString::fromUtf8(u8"zawartość pliku jest uszkodzona")));
    w.ukoncitprogram();
    // The unreadable file is left as it was.
    EXPECT_EQ(readFile(dataPath()), garbage);
}

TEST_F(DataSafety, ASettingsFilePutAsideIsToldOnceWithItsNewName) {
    // A settings file with control bytes in the value of Lang.
    QByteArray garbage("[Software\\Vrok]\r\nLang=");
    garbage.append("\0\x01\x02", 3);
    writeFile(kx::RegistryStore::instance().filePath(), garbage);
    // After the reload, the store gives the name of the copy it kept of the damaged file. An empty
    // name would mean nothing was put aside.
    kx::RegistryStore::instance().reload();
    const QString kept = kx::RegistryStore::instance().damagedCopy();
    ASSERT_FALSE(kept.isEmpty());
    start().aktualizuj();
    // The one error names the kept copy, and the copy still holds the original bytes.
    EXPECT_EQ(errorsShown(), QStringList{kx::uiText(kx::kTextSettingsPutAside).arg(kept)});
    EXPECT_EQ(readFile(kept), garbage);
}

// The data file read on its own thread while the window is made: the start-up
// that takes it ends in the state of a start that reads the file itself.
class EarlyRead : public DataSafety {
protected:
    // A file older than the moment's grace of the reading, as a user's file is.
    void writeOld(const QByteArray &bytes) {
        writeFile(dataPath(), bytes);
        // A utimbuf sets the access time, then the modification time; both go an hour back. If
        // utime fails, the test fails here.
        utimbuf times{time(nullptr) - 3600, time(nullptr) - 3600};
        ASSERT_EQ(utime(QFile::encodeName(dataPath()).constData(), &times), 0);
    }
    static QByteArray people(int count, const char *name) {
        // The count line matches the records exactly. Each name is the given name plus the record
        // number, and pr holds the single byte 0xE1, which the first EarlyRead test expects to
        // read back as Nová.
        QByteArray data = "[pocet]\r\npocet=" + QByteArray::number(count) + "\r\n\r\n";
        for (int n = 1; n <= count; ++n)
            data += "[" + QByteArray::number(n) + "]\r\njm=" + name + QByteArray::number(n) + "\r\npr=Nov\xe1\r\n\r\n";
        return data;
    }
    // The text of Label7, where the window shows how many people it read.
    QString peopleShown() { return kx::test::child<QLabel>(window.get(), "Label7")->text(); }
};

TEST_F(EarlyRead, TheStartTakesTheDocumentReadEarlyAndKeepsNoOtherReading) {
    writeOld(people(3, "Jana"));
    // The early reading starts before the window is made, as on the program's own start.
    kx::EarlyDataRead early(dataPath());
    start();
    EXPECT_EQ(early.take(dataPath()), nullptr); // taken by the start
    // The people and the decoded text come from the document the early reading made, and no error
    // is shown.
    EXPECT_EQ(peopleShown(), QStringLiteral("3"));
    EXPECT_EQ(kx::recordsState().dataini->readString(QStringLiteral("2"), QStringLiteral("pr")),
              QString::fromUtf8(u8"Nová"));
    EXPECT_TRUE(errorsShown().isEmpty());
}

TEST_F(EarlyRead, AFileChangedAfterTheEarlyReadingIsReadAnew) {
    // Same size and time as the early reading found, another inode (a save
    // replaces the file); then another size and a newer time.
    for (const bool sameSize : {true, false}) {
        // SCOPED_TRACE marks each failure with the pass it came from.
        SCOPED_TRACE(sameSize);
        writeOld(people(3, "Jana"));
        kx::EarlyDataRead early(dataPath());
        // The early reading is finished before the file is replaced, so the change comes after it.
        early.finish();
        const QString moved = dataPath() + QStringLiteral(".new");
        // In the same-size pass the names use "Eva_": with 3 records, "Jana1" and "Eva_1" are both
        // 5 characters, so the new file has the old byte length.
        writeFile(moved, people(sameSize ? 3 : 4, sameSize ? "Eva_" : "Petra"));
        // The new file is backdated the same way writeOld does it.
        utimbuf times{time(nullptr) - 3600, time(nullptr) - 3600};
        ASSERT_EQ(utime(QFile::encodeName(moved).constData(), &times), 0);
        // rename puts the new file in place of the data file under another inode, as a save that
        // replaces the file does.
        ASSERT_EQ(std::rename(QFile::encodeName(moved).constData(), QFile::encodeName(dataPath()).constData()), 0);
        start();
        // The start reads anew: 3 Eva_ people in the first pass, 4 Petra people in the second.
        EXPECT_EQ(peopleShown(), sameSize ? QStringLiteral("3") : QStringLiteral("4"));
        EXPECT_EQ(kx::recordsState().dataini->readString(QStringLiteral("3"), QStringLiteral("jm")),
                  sameSize ? QStringLiteral("Eva_3") : QStringLiteral("Petra3"));
        // Each pass takes down the window, Form1 and the parsed document by hand, so the next pass
        // starts from nothing.
        window->ukoncitprogram();
        window.reset();
        kx::Form1 = nullptr;
        kx::recordsState().dataini.reset();
    }
}

TEST_F(EarlyRead, AnotherPathIsNotTakenAndTheDataFileIsRead) {
    writeOld(people(2, "Jana"));
    const QString other = kx::programFile(QStringLiteral("other.ini"));
    writeFile(other, people(5, "Eva"));
    // The early reading covers other.ini with 5 people. The start reads data.ini and shows its 2.
    kx::EarlyDataRead early(other);
    start();
    EXPECT_EQ(peopleShown(), QStringLiteral("2"));
}

TEST_F(EarlyRead, DamagedCutAndMissingFilesAreToldAsWithoutIt) {
    QByteArray garbage(2048, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) & 0xff);
    const QByteArray cut = "[pocet]\r\npocet=1\r\n\r\n[1]\r\njm=Jana\r\npr=Nov";
    enum class Told { Damaged, Cut, Nothing };
    struct Case {
        const char *name;
        QByteArray bytes; // null: no file
        Told told;
        const char *people;
    } cases[] = {
        {"damaged", garbage, Told::Damaged, "0"},
        {"cut", cut, Told::Cut, "1"},
        {"missing", QByteArray(), Told::Nothing, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The old file is removed first, so the missing case really has no file.
        QFile::remove(dataPath());
        if (!c.bytes.isNull())
            writeOld(c.bytes);
        // The log and the memory of told messages are cleared, so each case's errors are counted
        // from zero.
        kx::MessageBoxes::clearLog();
        kx::forgetToldMessages();
        {
            // The EarlyDataRead lives only inside this block and ends before the file is compared
            // and the window dropped.
            kx::EarlyDataRead early(dataPath());
            start();
            window->aktualizuj();
            // The texts of the language the start-up chose.
            const QStringList told = c.told == Told::Damaged
                                         ? QStringList{kx::uiText(kx::kTextDataUnreadable)
                                                           .arg(dataPath(), kx::uiText(kx::kTextReasonDamaged))}
                                     : c.told == Told::Cut ? QStringList{kx::uiText(kx::kTextDataCut).arg(dataPath())}
                                                           : QStringList();
            // Damaged gives the unreadable text with the damaged reason, cut gives the cut text,
            // and missing gives no error.
            EXPECT_EQ(errorsShown(), told);
            // Damaged and missing show 0 people. The cut file shows 1, its whole first record.
            EXPECT_EQ(peopleShown(), QLatin1String(c.people));
            window->ukoncitprogram();
        }
        // Never written over.
        if (!c.bytes.isNull())
            EXPECT_EQ(readFile(dataPath()), c.bytes);
        window.reset();
        kx::Form1 = nullptr;
        kx::recordsState().dataini.reset();
    }
}

TEST_F(EarlyRead, AFifoOrALinkToOneIsToldAtOnceAtTheStartAndLeftAsItIs) {
    const QString fifo = kx::programFile(QStringLiteral("elsewhere.fifo"));
    // The first pass makes the data file itself a FIFO. The second makes it a symlink to a FIFO
    // elsewhere.
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked);
        QFile::remove(dataPath());
        QFile::remove(fifo);
        const QString made = linked ? fifo : dataPath();
        ASSERT_EQ(::mkfifo(QFile::encodeName(made).constData(), 0600), 0);
        if (linked)
            ASSERT_EQ(::symlink(QFile::encodeName(fifo).constData(), QFile::encodeName(dataPath()).constData()), 0);
        kx::MessageBoxes::clearLog();
        kx::forgetToldMessages();
        {
            // Neither reading waits for a writer of the FIFO.
            kx::EarlyDataRead early(dataPath());
            start();
            window->aktualizuj();
            // Both passes are told once, as unreadable with the not-regular reason, and no people
            // are read.
            EXPECT_EQ(errorsShown(),
                      QStringList{
                          kx::uiText(kx::kTextDataUnreadable).arg(dataPath(), kx::uiText(kx::kTextReasonNotRegular))});
            EXPECT_EQ(peopleShown(), QStringLiteral("0"));
            window->ukoncitprogram();
        }
        struct stat st {};
        // lstat does not follow links, so this checks that the FIFO made in this pass is still a
        // FIFO.
        ASSERT_EQ(::lstat(QFile::encodeName(made).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        // The data path is a link only in the linked pass; the start did not replace it with a
        // file.
        EXPECT_EQ(QFileInfo(dataPath()).isSymLink(), linked);
        window.reset();
        kx::Form1 = nullptr;
        kx::recordsState().dataini.reset();
    }
}

// The built program itself, twice on one user's files.
class TwoCopies : public ::testing::Test {
protected:
    // Stands in as the user's home for the child processes and is removed with the fixture.
    QTemporaryDir dir;
    // Points the config and data folders into dir, runs Qt offscreen and fixes the program's
    // today.
    QProcessEnvironment env() const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        e.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("KALVORIX_TODAY"), QStringLiteral("15.12.2026"));
        return e;
    }
    // Reads a file under dir; a missing file gives an empty array.
    QByteArray file(const char *name) const { return readFile(dir.filePath(QString::fromLatin1(name))); }
    // Waits for what a running copy's start does last (its photos folder) or for
    // the copy to end; true when the start got there.
    static bool startDone(QProcess &copy, const QString &photos) {
        // Polls every 50 ms. It stops once the folder exists, the copy has ended or the hang limit
        // has passed.
        QElapsedTimer t;
        t.start();
        while (!QFileInfo(photos).isDir() && copy.state() == QProcess::Running &&
               t.elapsed() < kx::test::kHangMilliseconds)
            copy.waitForFinished(50);
        // Only the folder decides the result, so a copy that ended early gives false.
        return QFileInfo(photos).isDir();
    }
};

TEST_F(TwoCopies, TheSecondStartEndsAtOnceAndTouchesNoFile) {
    writeFile(dir.filePath(QStringLiteral("data/kalvorix/data.ini")),
              "[pocet]\r\npocet=1\r\n\r\n[1]\r\njm=Jana\r\npr=Nová\r\n\r\n");
    QProcess first;
    first.setProcessEnvironment(env());
    // KX_PROGRAM_FILE is the path of the built program, given at compile time.
    first.start(QStringLiteral(KX_PROGRAM_FILE), {});
    ASSERT_TRUE(first.waitForStarted());
    // The photos folder is the last step of the start-up.
    const QString photos = dir.filePath(QStringLiteral("data/kalvorix/photos"));
    ASSERT_TRUE(startDone(first, photos));
    // The first copy is still running after its start, and so holds the single-instance claim.
    ASSERT_EQ(first.state(), QProcess::Running);
    // The first display settles: the show handler's one write is the mark that the
    // former installation was looked for.
    QElapsedTimer t;
    t.start();
    // Waits for the settings file to hold verze29=1, so that later writes by the first copy cannot
    // be mistaken for a second start's.
    while (!file("config/kalvorix/registry.ini").contains("verze29=1") && t.elapsed() < kx::test::kHangMilliseconds)
        first.waitForFinished(50);
    ASSERT_TRUE(file("config/kalvorix/registry.ini").contains("verze29=1"));

    // Three second starts: without arguments, with "s s", and with "u".
    for (const QStringList &args : {QStringList{}, QStringList{"s", "s"}, QStringList{"u"}}) {
        // Both files are read before each second start and compared after it.
        const QByteArray data = file("data/kalvorix/data.ini");
        const QByteArray settings = file("config/kalvorix/registry.ini");
        QProcess second;
        second.setProcessEnvironment(env());
        second.start(QStringLiteral(KX_PROGRAM_FILE), args);
        // A second copy that ran its start would stay (or wait out the countdown) and write its start's settings.
        ASSERT_TRUE(second.waitForFinished(kx::test::kHangMilliseconds)) << args.join(' ').toStdString();
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        // Each second start ends normally with exit code 0.
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_EQ(file("data/kalvorix/data.ini"), data);
        EXPECT_EQ(file("config/kalvorix/registry.ini"), settings);
    }
    // None of the three second starts ended the first copy.
    EXPECT_EQ(first.state(), QProcess::Running);
    // Killing the first copy leaves its socket behind for the next start to meet.
    first.kill();
    first.waitForFinished();

    // The killed copy's socket does not keep the next start from running: it gets
    // to the end of its start and stays.
    ASSERT_TRUE(QDir(photos).removeRecursively());
    QProcess again;
    again.setProcessEnvironment(env());
    again.start(QStringLiteral(KX_PROGRAM_FILE), {});
    ASSERT_TRUE(again.waitForStarted());
    EXPECT_TRUE(startDone(again, photos));
    EXPECT_EQ(again.state(), QProcess::Running);
    again.kill();
    again.waitForFinished();
}

TEST_F(TwoCopies, ASecondStartThroughALinkOrWithoutARuntimeFolderEndsAtOnce) {
    // The running copy is this test's own, on the same folder: it sees each
    // second start's request.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    kx::SingleInstance first;
    QStringList got;
    // Each request this copy receives is appended, so got grows across both passes.
    QObject::connect(&first, &kx::SingleInstance::requested, [&](const QString &r) { got << r; });
    const bool claimed = first.claim(kx::SingleInstance::kShowRequest);
    qputenv("XDG_DATA_HOME", dataHome);
    ASSERT_TRUE(claimed);

    const QString link = dir.filePath(QStringLiteral("link"));
    // The second starts reach the same data folder through this link.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("data")), link));
    for (const bool runtime : {true, false}) {
        QProcessEnvironment e = env();
        e.insert(QStringLiteral("XDG_DATA_HOME"), link);
        if (!runtime)
            e.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QProcess second;
        second.setProcessEnvironment(e);
        second.start(QStringLiteral(KX_PROGRAM_FILE), {QStringLiteral("s"), QStringLiteral("s")});
        const bool ended = second.waitForFinished(kx::test::kHangMilliseconds);
        // A copy that has not ended is killed, so it does not outlive the test.
        if (!ended) {
            second.kill();
            second.waitForFinished();
        }
        EXPECT_TRUE(ended) << "runtime folder " << runtime;
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        // The handover itself: the running copy got the start's request.
        QElapsedTimer t;
        t.start();
        // The events are processed so the local SingleInstance receives the request. got should
        // reach 1 after the first pass and 2 after the second.
        while (got.size() < (runtime ? 1 : 2) && t.elapsed() < kx::test::kHangMilliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(got.size(), runtime ? 1 : 2) << "runtime folder " << runtime;
    }
    // Both passes passed "s s", and each arrived as kNoRequest.
    EXPECT_EQ(got, (QStringList{kx::SingleInstance::kNoRequest, kx::SingleInstance::kNoRequest}));
    // A second start that handed its request over wrote nothing.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("config/kalvorix/registry.ini"))));
}

TEST_F(DataSafety, AStartRefusedByAnotherUsersCopySaysWhoseInTheUsersLanguage) {
    // The message must contain this canonical folder.
    const QString folder = kx::SingleInstance::canonicalProgramFolder();
    const struct {
        const char *lang;  // none yet: the desktop's
        const char *start; // how the message begins
    } cases[] = {
        {"1", "Složku s daty "},
        {"2", "Priečinok s údajmi "},
        {"5", "Folder z danymi "},
        {"", "Folder z danymi "}, // a fresh user on a Polish desktop
    };
    // A Polish desktop, for the case with no Lang setting.
    qputenv("LANG", "pl_PL.UTF-8");
    for (const auto &c : cases) {
        kx::MessageBoxes::clearLog();
        // A non-empty Lang is written. An empty one is deleted, so the desktop's language applies.
        if (*c.lang)
            kx::zapisnastaveni(QStringLiteral("Lang"), QString::fromLatin1(c.lang));
        else
            kx::smaznastaveni(QStringLiteral("Lang"));
        kx::MainWindow::rekniObsazenouSlozku(QStringLiteral("jana"));
        const QStringList errors = errorsShown();
        ASSERT_EQ(errors.size(), 1) << c.lang;
        EXPECT_TRUE(errors[0].startsWith(QString::fromUtf8(c.start))) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(folder)) << errors[0].toStdString();
        // The other user's name appears twice in the message.
        EXPECT_EQ(errors[0].count(QStringLiteral("jana")), 2) << errors[0].toStdString();
    }
}

TEST(RunningCopy, ANormalSecondStartBringsTheMainWindowForward) {
    // TempHome gives the window a home of its own.
    kx::test::TempHome home;
    kx::MainWindow w;
    w.showMinimized();
    // "none" leaves the window minimized; "show" brings it forward.
    w.ukazNaZadost(QStringLiteral("none"));
    EXPECT_TRUE(w.isMinimized());
    w.ukazNaZadost(QStringLiteral("show"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMinimized());
}

// What a start leaves in the settings file, and how often it writes it: every
// write is a lock, a read, a temporary file, a flush to the disk and a rename,
// and the window waits for each of them.
#include "app/ui/main_window.h"

#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "records/state.h"
#include "texts/settings.h"

#include "support/save_counter.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The data file each start finds: a count section declaring one record, then that record, with
// CRLF line ends, so every start runs its usual steps on real data.
const char *kData = "[pocet]\r\npocet=1\r\n\r\n[1]\r\njm=Jana\r\npr=Nováková\r\ndn=3\r\nmn=1\r\nrn=1980\r\n\r\n";

// A missing or unreadable file gives an empty array, so a missing settings file compares like an
// empty one instead of failing here.
QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The parent folders are made first so the file can go into a fresh home; a failed ASSERT_TRUE
// returns only from this helper, and the calling test goes on to fail at its comparisons.
void writeBytes(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// Each test starts with the clock at a fixed morning and the data file in place; startOnce runs
// one whole start and drops what it held, so several starts in one test each begin from the files
// on disk alone.
class StartSettings : public kx::test::Fixture {
protected:
    void SetUp() override {
        kx::Clock::set(QDate(2026, 12, 15), QTime(8, 30));
        home.writeProgramFile(QStringLiteral("data.ini"), QString::fromUtf8(kData));
    }
    // Runs a start as the program does: creation, then the show unless creation already decided to
    // end, as the once-a-day autostart does. Form1 points at the window only while it lives, for
    // code that reaches the window through that global.
    void startOnce(const QString &arg1 = QString(), const QString &arg2 = QString()) {
        kx::MainWindow w;
        kx::Form1 = &w;
        w.setStartArguments(arg1, arg2);
        w.FormCreate();
        if (!w.ending())
            w.FormShow();
        kx::Form1 = nullptr;
        // Drops the data document the start held; without this the next startOnce would find it
        // still held instead of reading data.ini again.
        kx::recordsState().dataini.reset();
    }
    QString registryFile() const { return kx::RegistryStore::instance().filePath(); }
    // The settings file as text, with this run's own paths put as names.
    QString storedText() const {
        // Swapping the run's own paths for placeholders makes the text comparable with
        // kFirstStart, which uses the same three placeholders.
        QString text = QString::fromUtf8(fileBytes(registryFile()));
        text.replace(kx::vychozizvuk(), QStringLiteral("{sound}"));
        text.replace(kx::programFolder(), QStringLiteral("{folder}"));
        text.replace(kx::programPath(), QStringLiteral("{program}"));
        return text;
    }
    // The inverse of storedText: the placeholders get this run's paths and the bytes go straight
    // to the file, past the registry store, so the next start reads them as left by an earlier
    // run.
    void setStoredText(QString text) const {
        text.replace(QStringLiteral("{sound}"), kx::vychozizvuk());
        text.replace(QStringLiteral("{folder}"), kx::programFolder());
        text.replace(QStringLiteral("{program}"), kx::programPath());
        writeBytes(registryFile(), text.toUtf8());
    }
};

namespace {

// A first start's settings, as a start of this program has always stored them;
// the language and its name-day list come first, from the desktop's language.
const char *kFirstStart = "[Software\\Vrok]\r\n"
                          "Lang=1\r\n"
                          "Langsv=1\r\n"
                          "Run=15.12.2026\r\n"
                          "Spoustet=1\r\n"
                          "Napoveda=1\r\n"
                          "Timeout=7\r\n"
                          "Default=676633\r\n"
                          "barva1=clNavy\r\n"
                          "barva2=clMaroon\r\n"
                          "barva3=clFuchsia\r\n"
                          "barva4=clBlue\r\n"
                          "barva5=clTeal\r\n"
                          "barva6=clBlue\r\n"
                          "barva7=clBlue\r\n"
                          "Soundukluse=1\r\n"
                          "Soundaktuse=1\r\n"
                          "Soundukl={sound}\r\n"
                          "Soundakt={sound}\r\n"
                          "Upz=1\r\n"
                          "Path={folder}/\r\n"
                          "pol_m=47\r\n"
                          "pol_s_s=50\r\n"
                          "pol_s_m=5\r\n"
                          "pol_d_s=-14\r\n"
                          "pol_d_m=25\r\n"
                          "lastrun=15.12.2026\r\n"
                          "backup=40\r\n"
                          "Lastukup=15.12.2026\r\n"
                          "verze29=1\r\n"
                          "\r\n"
                          "[Software\\Microsoft\\Windows\\CurrentVersion\\Run]\r\n"
                          "Kalvorix={program} s s\r\n"
                          "\r\n"
                          "[Software\\Vrok\\rs38]\r\n"
                          "rsname1=Poznámkový blok\r\n"
                          "rspath1=/usr/share/applications/vim.desktop\r\n"
                          "\r\n"
                          "[Software\\Vrok\\budik1]\r\n"
                          "\r\n"
                          "[Software\\Vrok\\budik2]\r\n"
                          "\r\n"
                          "[Software\\Vrok\\budik3]\r\n"
                          "\r\n"
                          "[Software\\Vrok\\budik4]\r\n"
                          "\r\n"
                          "[Software\\Vrok\\budik5]\r\n"
                          "\r\n"
                          "[Software\\Vrok\\budik6]\r\n"
                          "\r\n"
                          "[Software\\Vrok\\budik7]\r\n"
                          "\r\n"
                          "[Software\\Vrok\\budik8]\r\n"
                          "\r\n"
                          "[Software\\Vrok\\budik9]\r\n"
                          "\r\n"
                          "[Software\\Vrok\\budik10]\r\n"
                          "\r\n";

} // namespace

// Three starts against one file: a first start, an autostart with arguments s s on the next day,
// and a start by hand later that day. Each start raises backup by one, 40 then 41 then 42; only
// the change of day moves Run, while lastrun and Lastukup keep the first day in the expected text.
TEST_F(StartSettings, StartsStoreTheSameValuesAsEver) {
    startOnce();
    EXPECT_EQ(storedText().toStdString(), std::string(kFirstStart));
    // A later day: the start date and the backup counter move, nothing else.
    kx::Clock::set(QDate(2026, 12, 16), QTime(7, 0));
    startOnce(QStringLiteral("s"), QStringLiteral("s"));
    QString later = QString::fromUtf8(kFirstStart);
    later.replace(QStringLiteral("Run=15.12.2026"), QStringLiteral("Run=16.12.2026"));
    later.replace(QStringLiteral("backup=40"), QStringLiteral("backup=41"));
    EXPECT_EQ(storedText().toStdString(), later.toStdString());
    // The same day again by hand: only the counter.
    startOnce();
    later.replace(QStringLiteral("backup=41"), QStringLiteral("backup=42"));
    EXPECT_EQ(storedText().toStdString(), later.toStdString());
}

// The stored file is made to look left by a copy at other paths, with a Timeout of 12, an alarm
// time in budik1, a Lastukup many weeks back and a leftover runapp section. After one start the
// paths, the run entry and Soundukl match this run again, Timeout and the alarm stay, the runapp
// section is gone, and Lastukup, past twenty days, takes the new day.
TEST_F(StartSettings, AMovedProgramGetsItsPathsAndEntryBackAndKeepsTheUsersOwnValues) {
    QString moved = QString::fromUtf8(kFirstStart);
    moved.replace(QStringLiteral("{program} s s"), QStringLiteral("/old/place/kalvorix s s"));
    moved.replace(QStringLiteral("{folder}/"), QStringLiteral("/old/data/kalvorix/"));
    moved.replace(QStringLiteral("Soundukl={sound}"), QStringLiteral("Soundukl=/old/place/gone.wav"));
    moved.replace(QStringLiteral("Timeout=7"), QStringLiteral("Timeout=12"));
    moved.replace(QStringLiteral("Lastukup=15.12.2026"), QStringLiteral("Lastukup=1.11.2026"));
    const QString alarm = QStringLiteral("[Software\\Vrok\\budik1]\r\n\r\n");
    const QString setAlarm = QStringLiteral("[Software\\Vrok\\budik1]\r\ncas=7:00\r\n\r\n");
    moved.replace(alarm, setAlarm);
    // The markers of the last run's timed launches go at every start.
    moved += QStringLiteral("[Software\\Vrok\\runapp]\r\nrun1=1\r\n\r\n");
    setStoredText(moved);
    kx::Clock::set(QDate(2026, 12, 20), QTime(7, 0));
    startOnce();
    QString expected = QString::fromUtf8(kFirstStart);
    expected.replace(QStringLiteral("Timeout=7"), QStringLiteral("Timeout=12"));
    expected.replace(QStringLiteral("Run=15.12.2026"), QStringLiteral("Run=20.12.2026"));
    expected.replace(QStringLiteral("backup=40"), QStringLiteral("backup=41"));
    expected.replace(QStringLiteral("Lastukup=15.12.2026"), QStringLiteral("Lastukup=20.12.2026"));
    expected.replace(alarm, setAlarm);
    EXPECT_EQ(storedText().toStdString(), expected.toStdString());
    // The autostart desktop file is rewritten too: its Exec line quotes this run's program path
    // and adds the two s arguments.
    const QString desktop = QString::fromUtf8(fileBytes(kx::autostartDesktopFile()));
    EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=\"") + kx::programPath() + QStringLiteral("\" s s\n")))
        << desktop.toStdString();
}

// SaveCounter counts the saves of one file while it lives. Every kind of start in the table saves
// the settings exactly once; the autostart file is saved only in the case that left a stale path
// in it.
TEST_F(StartSettings, AStartSavesTheSettingsOnceAndTheAutostartFileOnlyWhenItChanges) {
    startOnce();
    struct Case {
        const char *what;
        QDate day;
        const char *arg1, *arg2;
        bool moved;
        int settingsSaves, desktopSaves;
    } cases[] = {
        {"a later day by hand", QDate(2026, 12, 16), "", "", false, 1, 0},
        {"a later day's autostart", QDate(2026, 12, 17), "s", "s", false, 1, 0},
        {"the same day again", QDate(2026, 12, 17), "", "", false, 1, 0},
        {"after the program moved", QDate(2026, 12, 18), "", "", true, 1, 1},
    };
    for (const Case &c : cases) {
        // Both the settings and the desktop file are made to point to an old place, so this start
        // has to rewrite both; encodeName gives the program path as it appears in the desktop
        // file's bytes.
        if (c.moved) {
            QString text = storedText();
            text.replace(QStringLiteral("{program} s s"), QStringLiteral("/old/place/kalvorix s s"));
            text.replace(QStringLiteral("{folder}/"), QStringLiteral("/old/data/kalvorix/"));
            setStoredText(text);
            QByteArray desktop = fileBytes(kx::autostartDesktopFile());
            desktop.replace(QFile::encodeName(kx::programPath()), "/old/place/kalvorix");
            writeBytes(kx::autostartDesktopFile(), desktop);
        }
        kx::Clock::set(c.day, QTime(7, 0));
        // The counters start after the clock is set and any edit is made, so only the start's own
        // writes are counted.
        kx::test::SaveCounter settings(registryFile()), desktop(kx::autostartDesktopFile());
        ASSERT_TRUE(settings.ok() && desktop.ok());
        startOnce(QString::fromLatin1(c.arg1), QString::fromLatin1(c.arg2));
        EXPECT_EQ(settings.saves(), c.settingsSaves) << c.what;
        EXPECT_EQ(desktop.saves(), c.desktopSaves) << c.what;
        EXPECT_TRUE(kx::RegistryStore::instance().lastSaveOk()) << c.what;
    }
    // After the moved case the run entry and Path point to this run again.
    EXPECT_TRUE(storedText().contains(QStringLiteral("\r\nKalvorix={program} s s\r\n")));
    EXPECT_TRUE(storedText().contains(QStringLiteral("\r\nPath={folder}/\r\n")));
}

// Spoustet 2, with Run already at the clock's day and s s as arguments, ends the start at once;
// with nothing to change, neither file is saved and the settings bytes stay the same.
TEST_F(StartSettings, AStartThatChangesNothingWritesNothing) {
    startOnce();
    // The once-a-day autostart on the same day ends at once and finds every value
    // as it would write it.
    kx::zapisnastaveni(QStringLiteral("Spoustet"), QStringLiteral("2"));
    // Read after the Spoustet write, so the comparison is against the file the start finds.
    const QByteArray before = fileBytes(registryFile());
    kx::test::SaveCounter settings(registryFile()), desktop(kx::autostartDesktopFile());
    ASSERT_TRUE(settings.ok() && desktop.ok());
    startOnce(QStringLiteral("s"), QStringLiteral("s"));
    EXPECT_EQ(settings.saves(), 0);
    EXPECT_EQ(desktop.saves(), 0);
    EXPECT_EQ(fileBytes(registryFile()), before);
}

// Two copies of the program on one settings file: each write changes its own value only.
#include "platform/registry.h"

#include "support/save_counter.h"
#include "support/testenv.h"

#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// The C++ literal holds one backslash, so the key is the subkey Vrok under Software.
const QString kVrok = QStringLiteral("Software\\Vrok");

// An unreadable or missing file reads as an empty string.
QString fileText(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Runs f in a second process (the other copy of the program) and waits for it.
template <class F> void inOtherCopy(F &&f) {
    // The child starts with a copy of this process's memory, including the store singleton and
    // whatever it has cached.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        kx::RegistryStore::instance().reload(); // what this copy held is not the other's
        // _exit ends the child without running exit handlers or static destructors on the copied
        // state, and always with status 0.
        f();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Test expectations checked inside the child never reach this process; only a crash or a
    // nonzero exit of the child fails the test here.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace

class RegistrySharing : public kx::test::Fixture {
protected:
    // The same process-wide store that the child reaches through instance().
    kx::RegistryStore &reg = kx::RegistryStore::instance();
};

TEST_F(RegistrySharing, AWriteOfOneCopyKeepsWhatTheOtherWrote) {
    reg.writeString(kVrok, QStringLiteral("Lang"), QStringLiteral("1"));
    EXPECT_EQ(reg.readString(kVrok, QStringLiteral("Lang")), QStringLiteral("1")); // A has read the file
    inOtherCopy([] { kx::RegistryStore::instance().writeString(kVrok, QStringLiteral("B"), QStringLiteral("2")); });
    reg.writeString(kVrok, QStringLiteral("A"), QStringLiteral("1"));
    const QString text = fileText(reg.filePath());
    EXPECT_TRUE(text.contains(QStringLiteral("B=2\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("A=1\r\n"))) << text.toStdString();
    // A read sees the other copy's change without a restart.
    inOtherCopy([] { kx::RegistryStore::instance().writeString(kVrok, QStringLiteral("B"), QStringLiteral("3")); });
    // No reload happens before this read, yet it must see the value 3 that the other copy saved.
    EXPECT_EQ(reg.readString(kVrok, QStringLiteral("B")), QStringLiteral("3"));
    inOtherCopy([] { kx::RegistryStore::instance().deleteValue(kVrok, QStringLiteral("Lang")); });
    EXPECT_FALSE(reg.valueExists(kVrok, QStringLiteral("Lang")));
}

TEST_F(RegistrySharing, CopiesWritingAtTheSameTimeLoseNothing) {
    constexpr int kEach = 15;
    // Stores a value before the fork, so both copies start from the same saved file.
    reg.writeString(kVrok, QStringLiteral("start"), QStringLiteral("1"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    auto writeMany = [](const char *who) {
        for (int i = 0; i < kEach; ++i)
            kx::RegistryStore::instance().writeString(kVrok, QStringLiteral("%1%2").arg(QLatin1String(who)).arg(i),
                                                      QString::number(i));
    };
    if (child == 0) {
        writeMany("b");
        ::_exit(0);
    }
    writeMany("a");
    int status = 0;
    ::waitpid(child, &status, 0);
    // Reloading makes the checks read what reached the file, not what this copy holds in memory;
    // all 30 values from the two copies must be there.
    reg.reload();
    for (const char *who : {"a", "b"})
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(reg.readString(kVrok, QStringLiteral("%1%2").arg(QLatin1String(who)).arg(i)), QString::number(i))
                << who << i;
}

// Counts the saves of the settings file from here on; the values written before this count as
// already stored.
TEST_F(RegistrySharing, ABatchSavesOnceAtItsEndAndKeepsWhatAnotherCopyWroteMeanwhile) {
    reg.writeString(kVrok, QStringLiteral("Run"), QStringLiteral("14.12.2026"));
    reg.writeString(kVrok, QStringLiteral("backup"), QStringLiteral("7"));
    reg.createKey(kVrok + QStringLiteral("\\runapp"));
    const QString stored = fileText(reg.filePath());
    kx::test::SaveCounter saves(reg.filePath());
    ASSERT_TRUE(saves.ok());
    {
        // While the batch lives, writes stay held in memory; they are saved once when it is
        // destroyed at the closing brace.
        kx::SettingsBatch batch;
        reg.writeString(kVrok, QStringLiteral("Run"), QStringLiteral("15.12.2026"));
        reg.writeString(kVrok, QStringLiteral("backup"), QStringLiteral("8"));
        reg.writeString(kVrok, QStringLiteral("backup"), QStringLiteral("9"));
        reg.writeString(kVrok, QStringLiteral("Lang"), QStringLiteral("1")); // new
        reg.deleteKey(kVrok + QStringLiteral("\\runapp"));
        reg.createKey(kVrok + QStringLiteral("\\budik1"));
        // Reads see the held values; the file is as it was.
        EXPECT_EQ(reg.readString(kVrok, QStringLiteral("backup")), QStringLiteral("9"));
        EXPECT_FALSE(reg.keyExists(kVrok + QStringLiteral("\\runapp")));
        EXPECT_TRUE(reg.keyExists(kVrok + QStringLiteral("\\budik1")));
        EXPECT_EQ(fileText(reg.filePath()), stored);
        // Another copy writes a value of its own and one of ours meanwhile: its own
        // stays, ours wins, and the held values still read back.
        inOtherCopy([] {
            auto &other = kx::RegistryStore::instance();
            other.writeString(kVrok, QStringLiteral("B"), QStringLiteral("2"));
            other.writeString(kVrok, QStringLiteral("Lang"), QStringLiteral("3"));
        });
        EXPECT_EQ(reg.readString(kVrok, QStringLiteral("B")), QStringLiteral("2"));
        EXPECT_EQ(reg.readString(kVrok, QStringLiteral("Lang")), QStringLiteral("1"));
        EXPECT_EQ(reg.readString(kVrok, QStringLiteral("Run")), QStringLiteral("15.12.2026"));
        EXPECT_EQ(saves.saves(), 2); // the other copy's, one a value
    }
    // Ending the batch adds exactly one save: 2 + 1 = 3.
    EXPECT_EQ(saves.saves(), 3);
    EXPECT_TRUE(reg.lastSaveOk());
    // The only backup value written is 9, the last of three; runapp is gone and budik1 exists
    // empty; B=2 from the other copy is kept, and Lang is 1 because this copy's held value wins
    // over the other's 3.
    EXPECT_EQ(fileText(reg.filePath()), QStringLiteral("[Software\\Vrok]\r\nRun=15.12.2026\r\nbackup=9\r\n"
                                                       "B=2\r\nLang=1\r\n\r\n[Software\\Vrok\\budik1]\r\n\r\n"));
}

// Rewriting values that are already stored and deleting a value and a key that do not exist leave
// nothing to save.
TEST_F(RegistrySharing, ABatchOfStoredValuesWritesNothing) {
    reg.writeString(kVrok, QStringLiteral("Run"), QStringLiteral("15.12.2026"));
    reg.writeString(kx::kRunKey, kx::kAutostartValue, QStringLiteral("/opt/kalvorix s s"));
    kx::test::SaveCounter saves(reg.filePath()), desktop(kx::autostartDesktopFile());
    ASSERT_TRUE(saves.ok() && desktop.ok());
    {
        kx::SettingsBatch batch;
        reg.writeString(kVrok, QStringLiteral("Run"), QStringLiteral("15.12.2026"));
        reg.writeString(kx::kRunKey, kx::kAutostartValue, QStringLiteral("/opt/kalvorix s s"));
        reg.deleteValue(kVrok, QStringLiteral("none"));
        reg.deleteKey(kVrok + QStringLiteral("\\none"));
    }
    // Another copy stored our one change before our batch ended: nothing is left to write.
    {
        kx::SettingsBatch batch;
        reg.writeString(kVrok, QStringLiteral("Run"), QStringLiteral("16.12.2026"));
        inOtherCopy([] {
            kx::RegistryStore::instance().writeString(kVrok, QStringLiteral("Run"), QStringLiteral("16.12.2026"));
        });
    }
    // The single save is the other copy's write; neither batch of this copy saved the settings
    // file.
    EXPECT_EQ(saves.saves(), 1);
    // The autostart entry was rewritten with its stored value, so the autostart file is never
    // written.
    EXPECT_EQ(desktop.saves(), 0);
}

// Only the entry's final value reaches the autostart file, and only once the batch ends.
TEST_F(RegistrySharing, TheAutostartFileFollowsTheEntryOnceTheBatchIsSaved) {
    kx::test::SaveCounter desktop(kx::autostartDesktopFile());
    ASSERT_TRUE(desktop.ok());
    {
        kx::SettingsBatch batch;
        reg.createKey(kx::kRunKey);
        reg.writeString(kx::kRunKey, kx::kAutostartValue, QStringLiteral("/old/kalvorix s s"));
        reg.writeString(kx::kRunKey, kx::kAutostartValue, QStringLiteral("/opt/kalvorix u"));
        EXPECT_FALSE(QFile::exists(kx::autostartDesktopFile()));
    }
    EXPECT_EQ(desktop.saves(), 1);
    // The program path is quoted in Exec, and only the last argument "u" follows it; the earlier
    // "/old" value never reached the file.
    EXPECT_TRUE(fileText(kx::autostartDesktopFile()).contains(QStringLiteral("\nExec=\"/opt/kalvorix\" u\n")));
    {
        kx::SettingsBatch batch;
        // Deleting the entry inside a batch removes the autostart file when the batch ends.
        reg.deleteValue(kx::kRunKey, kx::kAutostartValue);
    }
    EXPECT_FALSE(QFile::exists(kx::autostartDesktopFile()));
}

TEST_F(RegistrySharing, CopiesSavingBatchesAtTheSameTimeLoseNothing) {
    constexpr int kRounds = 10;
    auto batches = [](const char *who) {
        auto &store = kx::RegistryStore::instance();
        for (int round = 0; round < kRounds; ++round) {
            kx::SettingsBatch batch;
            for (int i = 0; i < 3; ++i)
                store.writeString(kVrok, QStringLiteral("%1%2_%3").arg(QLatin1String(who)).arg(round).arg(i),
                                  QString::number(i));
        }
    };
    reg.writeString(kVrok, QStringLiteral("start"), QStringLiteral("1"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        batches("b");
        ::_exit(0);
    }
    batches("a");
    int status = 0;
    ::waitpid(child, &status, 0);
    reg.reload();
    for (const char *who : {"a", "b"})
        for (int round = 0; round < kRounds; ++round)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(reg.readString(kVrok, QStringLiteral("%1%2_%3").arg(QLatin1String(who)).arg(round).arg(i)),
                          QString::number(i))
                    << who << round << i;
}

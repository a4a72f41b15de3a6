// The general settings as stored, the password lock's transitions over its four
// values, and the other editions' launchers renamed to this edition's names.
#include "support/testenv.h"

#include "platform/registry.h"
#include "texts/edition_shortcuts.h"
#include "texts/general_settings.h"
#include "texts/password_lock.h"
#include "texts/settings.h"
#include "texts/state.h"
#include "texts/ui_texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// Adds nothing to the shared fixture; its tests read and write settings with nastaveni and
// zapisnastaveni.
class SettingsRules : public kx::test::Fixture {};

// Reads the settings file as raw bytes from the XDG config home, so a test can check what reached
// the disk, such as the absence of a typed password; a file that cannot be opened gives empty
// bytes.
QByteArray registryFile() {
    QFile f(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kalvorix/registry.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(SettingsRules, AStartYearThatIsNoListYearShows1900AndIsStoredSo) {
    // Only a value that trims to 1950 is accepted here: "abc", the empty value, 1799 and 2001 each
    // read as 1900.
    for (const char *stored : {"abc", "", "1799", "2001", " 1950 "}) {
        kx::zapisnastaveni(QStringLiteral("Startyear"), QString::fromLatin1(stored));
        // " 1950 " trims to "1950", so the surrounding spaces do not keep it from being accepted.
        const int expected = QString::fromLatin1(stored).trimmed() == QLatin1String("1950") ? 1950 : 1900;
        kx::GeneralSettings s = kx::readGeneralSettings();
        EXPECT_EQ(s.startYear, expected) << stored;
        // Storing what was read writes the repaired year back, so "abc" is replaced by "1900" and
        // " 1950 " by "1950".
        kx::storeGeneralSettings(s);
        EXPECT_EQ(kx::nastaveni(QStringLiteral("Startyear")), QString::number(expected));
    }
}

TEST_F(SettingsRules, AFiveCharacterStandardGetsTheTasksDigitAndAnotherLengthIsRepaired) {
    // Five characters read as six with a trailing 3 appended, yet the store keeps "67663" until
    // the settings are written.
    kx::zapisnastaveni(QStringLiteral("Default"), QStringLiteral("67663"));
    EXPECT_EQ(kx::readGeneralSettings().standard.text(), QStringLiteral("676633"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Default")), QStringLiteral("67663")); // shown, not written
    // A value of any other length, such as "12", reads as the default "676633" and, unlike the
    // five-character case, is written back at once.
    kx::zapisnastaveni(QStringLiteral("Default"), QStringLiteral("12"));
    EXPECT_EQ(kx::readGeneralSettings().standard.text(), QStringLiteral("676633"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Default")), QStringLiteral("676633"));
}

TEST_F(SettingsRules, AnUntickedSoundKeepsItsFileAndTheSwitchesFollowAtOnce) {
    kx::zapisnastaveni(QStringLiteral("Soundakt"), QStringLiteral("/a.wav"));
    kx::GeneralSettings s = kx::readGeneralSettings();
    s.reminderSound = false;
    s.reminderSoundFile = QStringLiteral("/other.wav");
    s.escMinimises = false;
    s.showCategory = true;
    // With reminderSound false the new file name is not stored: Soundakt keeps "/a.wav" and only
    // Soundaktuse becomes "0".
    kx::storeGeneralSettings(s);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Soundakt")), QStringLiteral("/a.wav"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Soundaktuse")), QStringLiteral("0"));
    // storeGeneralSettings updates these flags in textsState as well as in the store.
    EXPECT_FALSE(kx::textsState().minimalizovatpoesc);
    EXPECT_TRUE(kx::textsState().zobrazovatkategorie);
    // textsState outlives this test and this fixture runs no reset, so the two flags are set back
    // here.
    kx::textsState().minimalizovatpoesc = true;
    kx::textsState().zobrazovatkategorie = false;
}

// Each typed setting as the windows read it, over the odd values users' stores hold.
TEST_F(SettingsRules, TypedSettingsReadTheirValueRulesAndDefaults) {
    // Each case stores one raw value under its name and reads it back through a reader; enum
    // readers are wrapped in lambdas that cast to int. Timeout " 3 " trims to 3, "0" is raised to
    // 1, "600" is capped at 60 and a non-number gives 7; chosenAlarmSetting(10) keeps 4 and 10 but
    // gives 1 for 11 or "x". Spoustet " 2" is not trimmed and reads as Other.
    struct Case {
        const char *name, *stored;
        std::function<int()> read;
        int expected;
    } const cases[] = {
        {"Upz", "1", [] { return int(kx::reminderMode()); }, int(kx::ReminderMode::Daily)},
        {"Upz", "2", [] { return int(kx::reminderMode()); }, int(kx::ReminderMode::Once)},
        {"Upz", "", [] { return int(kx::reminderMode()); }, int(kx::ReminderMode::Other)}, // neither: nothing dismissed
        {"Upz", "3", [] { return int(kx::reminderMode()); }, int(kx::ReminderMode::Other)},
        {"Timeout", "", kx::countdownSeconds, 7},
        {"Timeout", "abc", kx::countdownSeconds, 7},
        {"Timeout", " 3 ", kx::countdownSeconds, 3},
        {"Timeout", "0", kx::countdownSeconds, 1}, // the countdown shows at least one second
        {"Timeout", "600", kx::countdownSeconds, 60},
        {"Runakt", "1", kx::showRemindersAfterStart, 1},
        {"Runakt", "", kx::showRemindersAfterStart, 0},
        {"Soundukluse", "x", kx::taskSoundOn, 0}, // only "1" plays
        {"Soundaktuse", "1", kx::reminderSoundOn, 1},
        {"Mini", "", kx::trayMinimiseSetting, 0},
        {"Mini", "1", kx::trayMinimiseSetting, 1},
        {"Confirm", "0", kx::noExitQuestion, 0},
        {"verze29", "", kx::formerEditionRemoved, 0},
        {"verze29", "x", kx::formerEditionRemoved, 1}, // any value marks it done
        {"Outlookimport", "0", kx::contactImportOffered, 1},
        {"cyklak1", "", kx::dateListRecurringOnce, 1}, // ticked unless "0"
        {"cyklak1", "0", kx::dateListRecurringOnce, 0},
        {"Startyearset", "2", kx::yearsAscendingSetting, 1},
        {"Startyearset", "1", kx::yearsAscendingSetting, 0},
        {"kal_radio", "2", kx::calendarListsByKind, 0},
        {"Lang", "5", kx::languageSetting, 5},
        {"Lang", "6", kx::languageSetting, 1},
        {"Lang", "", kx::languageSetting, 1},
        {"Langsv", "22", kx::nameDayListSetting, 1},
        {"Langsv", "2", kx::nameDayListSetting, 2},
        {"Soundaktuse", "", kx::reminderSoundShownOn, 1}, // the general settings show an unwritten sound on
        {"Soundukluse", "0", kx::taskSoundShownOn, 0},
        {"Napoveda", "", kx::hintsSetting, 0},
        {"Minipoesc", "", kx::escMinimisesSetting, 1}, // on unless "0"
        {"Minipoesc", "0", kx::escMinimisesSetting, 0},
        {"vyp_ord", "", [] { return int(kx::recordListSort()); }, int(kx::RecordSort::Surname)},
        {"vyp_ord", "3", [] { return int(kx::recordListSort()); }, int(kx::RecordSort::Nickname)},
        {"vyp_ord", "7", [] { return int(kx::recordListSort()); }, int(kx::RecordSort::FirstName)},
        {"vyp_vzses", "", kx::recordListDescending, 0},
        {"vyp_vzses", "2", kx::recordListDescending, 1},
        {"Spoustet", "", [] { return int(kx::startMode()); }, int(kx::StartMode::Unset)}, // before the first start
        {"Spoustet", "0", [] { return int(kx::startMode()); }, int(kx::StartMode::Never)},
        {"Spoustet", "2", [] { return int(kx::startMode()); }, int(kx::StartMode::RemindersOnceADay)},
        {"Spoustet", "4", [] { return int(kx::startMode()); }, int(kx::StartMode::ProgramMinimised)},
        {"Spoustet", " 2", [] { return int(kx::startMode()); }, int(kx::StartMode::Other)}, // its entry is left alone
        {"Budikakt", "4", [] { return kx::chosenAlarmSetting(10); }, 4},
        {"Budikakt", " 10 ", [] { return kx::chosenAlarmSetting(10); }, 10},
        {"Budikakt", "11", [] { return kx::chosenAlarmSetting(10); }, 1},
        {"Budikakt", "x", [] { return kx::chosenAlarmSetting(10); }, 1},
    };
    // The cases share one store; each writes its key before reading, replacing whatever an earlier
    // case put under the same name.
    for (const Case &c : cases) {
        kx::zapisnastaveni(QString::fromLatin1(c.name), QString::fromLatin1(c.stored));
        EXPECT_EQ(c.read(), c.expected) << c.name << " \"" << c.stored << '"';
    }
}

// The writers keep the stored forms the readers and older versions know.
TEST_F(SettingsRules, TypedSettingsWriteTheStoredForms) {
    kx::setReminderMode(kx::ReminderMode::Once);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Upz")), QStringLiteral("2"));
    kx::setReminderMode(kx::ReminderMode::Other);
    // Other has no stored form of its own and is written as "1", the value that reads back as
    // Daily.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Upz")), QStringLiteral("1"));
    kx::setExportFolder(QStringLiteral("/home/u/export"));
    // The folder comes back with a slash appended.
    EXPECT_EQ(kx::exportFolder(), QStringLiteral("/home/u/export/"));
    kx::setCalendarListing(21, true, false);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("kal_pocetdnu")), QStringLiteral("21"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("kal_check")), QStringLiteral("1"));
    // The third argument false is stored as "2", which calendarListsByKind reads as 0 in the
    // previous test.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("kal_radio")), QStringLiteral("2"));
    // A size deletes the maximised mark; maximised keeps the last size.
    kx::setDetailedTableSize({900, 600, true});
    // The second size removes the maximised mark written by the first call.
    kx::setDetailedTableSize({1000, 700, false});
    EXPECT_EQ(kx::nastaveni(QStringLiteral("45maxi")), QString());
    // A maximised call without a size keeps 1000 by 700 from the call before and only sets the
    // mark.
    kx::setDetailedTableSize({0, 0, true});
    const kx::WindowSize last = kx::detailedTableSize();
    EXPECT_TRUE(last.maximised);
    EXPECT_EQ(last.width, 1000);
    EXPECT_EQ(last.height, 700);
    kx::zapisnastaveni(QStringLiteral("45width"), QStringLiteral("wide"));
    EXPECT_EQ(kx::detailedTableSize().width, 0); // no number: the window's own size
    kx::setLastRun(QStringLiteral("15.12.2026"));
    EXPECT_EQ(kx::lastRunText(), QStringLiteral("15.12.2026"));
    // Six characters are parsed and written back unchanged.
    kx::setStandardNotices(kx::standardNoticesFrom(QStringLiteral("123451")));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("Default")), QStringLiteral("123451"));
    kx::setRecordListOrder(kx::RecordSort::Nickname, false);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("vyp_ord")), QStringLiteral("3"));
    // false is stored as "1"; a stored "2" reads as descending in the previous test.
    EXPECT_EQ(kx::nastaveni(QStringLiteral("vyp_vzses")), QStringLiteral("1"));
    // Start modes and their stored forms; "0", "2" and "4" are also the values the readers in the
    // previous test accept.
    struct Mode {
        kx::StartMode mode;
        const char *stored;
    } const modes[] = {{kx::StartMode::Never, "0"},
                       {kx::StartMode::RemindersOnceADay, "2"},
                       {kx::StartMode::Program, "3"},
                       {kx::StartMode::ProgramMinimised, "4"},
                       {kx::StartMode::Other, "1"}}; // no mode of its own: with the reminders
    for (const Mode &m : modes) {
        kx::setStartMode(m.mode);
        EXPECT_EQ(kx::nastaveni(QStringLiteral("Spoustet")), QString::fromLatin1(m.stored));
    }
}

// A plain test without the fixture: it writes slots 95 to 97 of the shared table directly, and
// secondsWord picks among them by count, so 1 takes 95, 4 takes 96 and 5 takes 97.
TEST(SettingsWords, SecondsAndQuotedFileNames) {
    kx::textsState().uitexty[95] = QStringLiteral("sekunda");
    kx::textsState().uitexty[96] = QStringLiteral("sekundy");
    kx::textsState().uitexty[97] = QStringLiteral("sekund");
    EXPECT_EQ(kx::secondsWord(1), QStringLiteral("sekunda"));
    EXPECT_EQ(kx::secondsWord(4), QStringLiteral("sekundy"));
    EXPECT_EQ(kx::secondsWord(5), QStringLiteral("sekund"));
    // A name enclosed in quotes loses both; "\"x" stays as it is, while "\"ab" loses its leading
    // quote.
    EXPECT_EQ(kx::stripFileQuotes(QStringLiteral("\"/a b.wav\"")), QStringLiteral("/a b.wav"));
    EXPECT_EQ(kx::stripFileQuotes(QStringLiteral("\"x")), QStringLiteral("\"x"));
    EXPECT_EQ(kx::stripFileQuotes(QStringLiteral("\"ab")), QStringLiteral("ab"));
}

TEST_F(SettingsRules, ALockStoresOnlyAHashAndAnUnlockWithoutTheBoxKeepsARememberedPassword) {
    // Arguments: the password, its confirmation, whether it is remembered, and whether to keep the
    // stored one; an empty pair without the last flag is Empty, and differing entries are
    // Mismatch.
    EXPECT_EQ(kx::lockProgram(QString(), QString(), true, false), kx::LockCheck::Empty);
    EXPECT_EQ(kx::lockProgram(QStringLiteral("Tajne1"), QStringLiteral("Tajne2"), true, false),
              kx::LockCheck::Mismatch);
    // A successful lock writes the Argon2id hash to psw, "1" to closed, and "1" to pswrem because
    // the third argument is true.
    ASSERT_EQ(kx::lockProgram(QStringLiteral("Tajne1"), QStringLiteral("Tajne1"), true, false), kx::LockCheck::Ok);
    const QString hash = kx::nastaveni(QStringLiteral("psw"));
    EXPECT_TRUE(hash.startsWith(QLatin1String("$argon2id$"))) << hash.toStdString();
    EXPECT_EQ(kx::nastaveni(QStringLiteral("closed")), QStringLiteral("1"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("pswrem")), QStringLiteral("1"));
    // The raw settings file must not hold the typed password anywhere.
    EXPECT_FALSE(registryFile().contains("Tajne1"));

    // The comparison is case-sensitive, and an empty entry is reported as Empty rather than
    // Mismatch.
    EXPECT_EQ(kx::unlockProgram(QStringLiteral("tajne1"), false), kx::LockCheck::Mismatch); // case counts
    EXPECT_EQ(kx::unlockProgram(QString(), false), kx::LockCheck::Empty);
    // Unlocking without the box clears closed and autolock but keeps the hash and pswrem, since
    // the password was to be remembered.
    ASSERT_EQ(kx::unlockProgram(QStringLiteral("Tajne1"), false), kx::LockCheck::Ok);
    EXPECT_TRUE(kx::nastaveni(QStringLiteral("closed")).isEmpty());
    EXPECT_TRUE(kx::nastaveni(QStringLiteral("autolock")).isEmpty());
    EXPECT_EQ(kx::nastaveni(QStringLiteral("psw")), hash);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("pswrem")), QStringLiteral("1"));
    EXPECT_TRUE(kx::passwordRemembered());

    // Locking again without retyping keeps the very same hash.
    ASSERT_EQ(kx::lockProgram(QString(), QString(), true, true), kx::LockCheck::Ok);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("psw")), hash);
}

TEST_F(SettingsRules, UnlockingWithTheBoxKeepsTheLockForTheNextStart) {
    // Locked without remembering, so pswrem stays empty; a password with a space is accepted.
    ASSERT_EQ(kx::lockProgram(QStringLiteral("a b"), QStringLiteral("a b"), false, false), kx::LockCheck::Ok);
    EXPECT_TRUE(kx::nastaveni(QStringLiteral("pswrem")).isEmpty());
    // Unlocking with the box ticked leaves closed set and writes autolock "1", so startsLocked
    // reports the next start as locked.
    ASSERT_EQ(kx::unlockProgram(QStringLiteral("a b"), true), kx::LockCheck::Ok);
    EXPECT_EQ(kx::nastaveni(QStringLiteral("closed")), QStringLiteral("1"));
    EXPECT_EQ(kx::nastaveni(QStringLiteral("autolock")), QStringLiteral("1"));
    EXPECT_TRUE(kx::startsLocked());
    // Without the box a password that was not to be remembered goes.
    ASSERT_EQ(kx::unlockProgram(QStringLiteral("a b"), false), kx::LockCheck::Ok);
    // The earlier unlock kept psw; this one removes it, and with no password startsLocked is
    // false.
    EXPECT_TRUE(kx::nastaveni(QStringLiteral("psw")).isEmpty());
    EXPECT_FALSE(kx::startsLocked());
}

TEST_F(SettingsRules, APasswordInClearUnlocksOnceAndIsThenAHash) {
    // A psw value that is not a hash is taken as a clear password; it unlocks once and is replaced
    // by its hash.
    kx::zapisnastaveni(QStringLiteral("psw"), QStringLiteral("abc"));
    kx::zapisnastaveni(QStringLiteral("pswrem"), QStringLiteral("1"));
    kx::zapisnastaveni(QStringLiteral("closed"), QStringLiteral("1"));
    ASSERT_EQ(kx::unlockProgram(QStringLiteral("abc"), false), kx::LockCheck::Ok);
    EXPECT_TRUE(kx::isPasswordHash(kx::nastaveni(QStringLiteral("psw"))));
    EXPECT_TRUE(kx::passwordMatches(kx::nastaveni(QStringLiteral("psw")), QStringLiteral("abc")));
    // After the unlock the raw file no longer holds the clear value.
    EXPECT_FALSE(registryFile().contains("psw=abc"));
}

TEST_F(SettingsRules, TheMasterCodeIsASettingAndUnlocksForgettingThePassword) {
    ASSERT_EQ(kx::lockProgram(QStringLiteral("x"), QStringLiteral("x"), true, false), kx::LockCheck::Ok);
    // No master code unless one is set.
    EXPECT_EQ(kx::unlockProgram(QStringLiteral("0123456789"), false), kx::LockCheck::Mismatch);
    // The master code is stored as a hash under pswmaster, the same form as psw; only after this
    // write does the code unlock.
    kx::zapisnastaveni(QStringLiteral("pswmaster"), kx::hashPassword(QStringLiteral("0123456789")));
    ASSERT_EQ(kx::unlockProgram(QStringLiteral("0123456789"), false), kx::LockCheck::Ok);
    // Unlocking by master code forgets the password: psw and pswrem are both cleared even though
    // pswrem was "1".
    EXPECT_TRUE(kx::nastaveni(QStringLiteral("psw")).isEmpty());
    EXPECT_TRUE(kx::nastaveni(QStringLiteral("pswrem")).isEmpty());
}

TEST_F(SettingsRules, AStoredLockWithoutAnyPasswordIsNoLock) {
    kx::zapisnastaveni(QStringLiteral("closed"), QStringLiteral("1"));
    EXPECT_FALSE(kx::startsLocked());
    // startsLocked also deletes the stray closed entry.
    EXPECT_TRUE(kx::nastaveni(QStringLiteral("closed")).isEmpty());
}

// A plain test with its own temporary folder, so launcher files are created and renamed there;
// QTemporaryDir removes the folder when the test object is destroyed.
class Shortcuts : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // d() and p() are the desktop and applications folders passed to shortcutRenames.
    QString d() const { return dir.path() + QStringLiteral("/Desktop"); }
    QString p() const { return dir.path() + QStringLiteral("/applications"); }
    void SetUp() override {
        QDir().mkpath(d());
        QDir().mkpath(p());
    }
    // A failed ASSERT_TRUE here ends only this helper; the test goes on, and its checks then fail
    // on the missing file.
    static void write(const QString &path, const QByteArray &text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A missing file reads as empty bytes, so a comparison fails instead of the test stopping.
    static QByteArray read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Shortcuts, AnotherEditionsLauncherTakesThisEditionsNameAndOnlyItsNameLines) {
    write(d() + "/Tesmorildan.desktop",
          "[Desktop Entry]\nType=Application\nName=Tesmorildan\nName[pl]=Tesmorildan\nExec=/opt/k s s\n");
    // Edition 1 takes the name Kalvorint here; one launcher changes, so the count is 1.
    EXPECT_EQ(kx::applyShortcutRenames(kx::shortcutRenames(1, d(), p())), 1);
    EXPECT_FALSE(QFile::exists(d() + "/Tesmorildan.desktop"));
    // The file is renamed and only its Name= line changes; Name[pl] and Exec are left as they
    // were.
    EXPECT_EQ(read(d() + "/Kalvorint.desktop"),
              QByteArray("[Desktop Entry]\nType=Application\nName=Kalvorint\nName[pl]=Tesmorildan\nExec=/opt/k s s\n"));
}

TEST_F(Shortcuts, WithBothLaunchersPresentNeitherChanges) {
    write(d() + "/Tesmorildan.desktop", "Name=Tesmorildan\n");
    write(d() + "/Kalvorint.desktop", "Name=Kalvorint\n");
    // When the target name is already taken, nothing is renamed and the count is 0.
    EXPECT_EQ(kx::applyShortcutRenames(kx::shortcutRenames(1, d(), p())), 0);
    EXPECT_EQ(read(d() + "/Tesmorildan.desktop"), QByteArray("Name=Tesmorildan\n"));
    EXPECT_EQ(read(d() + "/Kalvorint.desktop"), QByteArray("Name=Kalvorint\n"));
}

TEST_F(Shortcuts, TheProgramsOwnLauncherKeepsItsFileNameAndTakesTheEditionsName) {
    const QByteArray installed = "[Desktop Entry]\nType=Application\nName=Kalvorint\nName[cs]=Kalvorint\n"
                                 "Name[sk]=Kalvorant\nName[pl]=Tesmorildan\nGenericName[pl]=Osobisty przypominacz\n"
                                 "Exec=kalvorix\nIcon=kalvorix\n";
    // The launcher as installed now, named after the component id, and the name
    // of earlier installs: a copy on the desktop, one left in the applications.
    const QString launchers[] = {p() + "/local.kalvorix.kalvorix.desktop", d() + "/local.kalvorix.kalvorix.desktop",
                                 d() + "/kalvorix.desktop", p() + "/kalvorix.desktop"};
    for (const QString &f : launchers)
        write(f, installed);
    // One desktop copy gets the owner execute bit, checked again after the rewrite.
    QFile::setPermissions(d() + "/kalvorix.desktop", QFile::permissions(d() + "/kalvorix.desktop") | QFile::ExeUser);
    // Edition 3 takes the name Tesmorildan; all four files are rewritten in place and keep their
    // file names.
    EXPECT_EQ(kx::applyShortcutRenames(kx::shortcutRenames(3, d(), p())), 4);
    // Name= is the edition's; a Czech or Slovak desktop still lists its own edition.
    const QByteArray polish = "[Desktop Entry]\nType=Application\nName=Tesmorildan\nName[cs]=Kalvorint\n"
                              "Name[sk]=Kalvorant\nName[pl]=Tesmorildan\nGenericName[pl]=Osobisty przypominacz\n"
                              "Exec=kalvorix\nIcon=kalvorix\n";
    for (const QString &f : launchers)
        EXPECT_EQ(read(f), polish) << f.toStdString();
    EXPECT_TRUE(QFile::permissions(d() + "/kalvorix.desktop") & QFile::ExeUser); // a trusted desktop launcher stays so
    // Already named for the edition: nothing is written again.
    EXPECT_EQ(kx::applyShortcutRenames(kx::shortcutRenames(3, d(), p())), 0);
    // Back to Czech: every one of them again.
    EXPECT_EQ(kx::applyShortcutRenames(kx::shortcutRenames(1, d(), p())), 4);
    // Returning to edition 1 restores Name=Kalvorint while the localised Name[cs] line stays.
    EXPECT_TRUE(read(p() + "/local.kalvorix.kalvorix.desktop").contains("\nName=Kalvorint\nName[cs]=Kalvorint\n"));
}

TEST_F(Shortcuts, TheFolderIsRenamedFirstAndThenTheLaunchersInIt) {
    QDir().mkpath(p() + "/Kalvorint");
    write(p() + "/Kalvorint/Kalvorint.desktop", "Name=Kalvorint\r\n");
    write(p() + "/Kalvorint/Kalvorint - aktuální upozornění.desktop", "Name=Kalvorint - aktuální upozornění\r\n");
    // Edition 2 takes the name Kalvorant; the count of 3 covers the folder and the two launchers
    // in it, whose file names and Name= lines take the Slovak wording.
    EXPECT_EQ(kx::applyShortcutRenames(kx::shortcutRenames(2, d(), p())), 3);
    EXPECT_EQ(read(p() + "/Kalvorant/Kalvorant.desktop"), QByteArray("Name=Kalvorant\r\n"));
    // Both sides are UTF-8 bytes, so the accented letters are compared in the encoding the file
    // was written in.
    EXPECT_EQ(read(p() + "/Kalvorant/Kalvorant - aktuálne upozornenie.desktop"),
              QString::fromUtf8("Name=Kalvorant - aktuálne upozornenie\r\n").toUtf8());
    // The old folder no longer exists after the rename.
    EXPECT_FALSE(QFileInfo::exists(p() + "/Kalvorint"));
}

} // namespace

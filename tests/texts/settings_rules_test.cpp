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

namespace {

class SettingsRules : public kx::test::Fixture {};

QByteArray registryFile() {
    QFile f(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/kalvorix/registry.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(SettingsRules, AStartYearThatIsNoListYearShows1900AndIsStoredSo) {
    for (const char *stored : {"abc", "", "1799", "2001", " 1950 "}) {
        zapisnastaveni(QStringLiteral("Startyear"), QString::fromLatin1(stored));
        const int expected = QString::fromLatin1(stored).trimmed() == QLatin1String("1950") ? 1950 : 1900;
        kx::GeneralSettings s = kx::readGeneralSettings();
        EXPECT_EQ(s.startYear, expected) << stored;
        kx::storeGeneralSettings(s);
        EXPECT_EQ(nastaveni(QStringLiteral("Startyear")), QString::number(expected));
    }
}

TEST_F(SettingsRules, AFiveCharacterStandardGetsTheTasksDigitAndAnotherLengthIsRepaired) {
    zapisnastaveni(QStringLiteral("Default"), QStringLiteral("67663"));
    EXPECT_EQ(kx::readGeneralSettings().standard.text(), QStringLiteral("676633"));
    EXPECT_EQ(nastaveni(QStringLiteral("Default")), QStringLiteral("67663")); // shown, not written
    zapisnastaveni(QStringLiteral("Default"), QStringLiteral("12"));
    EXPECT_EQ(kx::readGeneralSettings().standard.text(), QStringLiteral("676633"));
    EXPECT_EQ(nastaveni(QStringLiteral("Default")), QStringLiteral("676633"));
}

TEST_F(SettingsRules, AnUntickedSoundKeepsItsFileAndTheSwitchesFollowAtOnce) {
    zapisnastaveni(QStringLiteral("Soundakt"), QStringLiteral("/a.wav"));
    kx::GeneralSettings s = kx::readGeneralSettings();
    s.reminderSound = false;
    s.reminderSoundFile = QStringLiteral("/other.wav");
    s.escMinimises = false;
    s.showCategory = true;
    kx::storeGeneralSettings(s);
    EXPECT_EQ(nastaveni(QStringLiteral("Soundakt")), QStringLiteral("/a.wav"));
    EXPECT_EQ(nastaveni(QStringLiteral("Soundaktuse")), QStringLiteral("0"));
    EXPECT_FALSE(kx::textsState().minimalizovatpoesc);
    EXPECT_TRUE(kx::textsState().zobrazovatkategorie);
    kx::textsState().minimalizovatpoesc = true;
    kx::textsState().zobrazovatkategorie = false;
}

TEST(SettingsWords, SecondsAndQuotedFileNames) {
    kx::textsState().uitexty[95] = QStringLiteral("sekunda");
    kx::textsState().uitexty[96] = QStringLiteral("sekundy");
    kx::textsState().uitexty[97] = QStringLiteral("sekund");
    EXPECT_EQ(kx::secondsWord(1), QStringLiteral("sekunda"));
    EXPECT_EQ(kx::secondsWord(4), QStringLiteral("sekundy"));
    EXPECT_EQ(kx::secondsWord(5), QStringLiteral("sekund"));
    EXPECT_EQ(kx::stripFileQuotes(QStringLiteral("\"/a b.wav\"")), QStringLiteral("/a b.wav"));
    EXPECT_EQ(kx::stripFileQuotes(QStringLiteral("\"x")), QStringLiteral("\"x"));
    EXPECT_EQ(kx::stripFileQuotes(QStringLiteral("\"ab")), QStringLiteral("ab"));
}

TEST_F(SettingsRules, ALockStoresOnlyAHashAndAnUnlockWithoutTheBoxKeepsARememberedPassword) {
    EXPECT_EQ(kx::lockProgram(QString(), QString(), true, false), kx::LockCheck::Empty);
    EXPECT_EQ(kx::lockProgram(QStringLiteral("Tajne1"), QStringLiteral("Tajne2"), true, false), kx::LockCheck::Mismatch);
    ASSERT_EQ(kx::lockProgram(QStringLiteral("Tajne1"), QStringLiteral("Tajne1"), true, false), kx::LockCheck::Ok);
    const QString hash = nastaveni(QStringLiteral("psw"));
    EXPECT_TRUE(hash.startsWith(QLatin1String("$argon2id$"))) << hash.toStdString();
    EXPECT_EQ(nastaveni(QStringLiteral("closed")), QStringLiteral("1"));
    EXPECT_EQ(nastaveni(QStringLiteral("pswrem")), QStringLiteral("1"));
    EXPECT_FALSE(registryFile().contains("Tajne1"));

    EXPECT_EQ(kx::unlockProgram(QStringLiteral("tajne1"), false), kx::LockCheck::Mismatch); // case counts
    EXPECT_EQ(kx::unlockProgram(QString(), false), kx::LockCheck::Empty);
    ASSERT_EQ(kx::unlockProgram(QStringLiteral("Tajne1"), false), kx::LockCheck::Ok);
    EXPECT_TRUE(nastaveni(QStringLiteral("closed")).isEmpty());
    EXPECT_TRUE(nastaveni(QStringLiteral("autolock")).isEmpty());
    EXPECT_EQ(nastaveni(QStringLiteral("psw")), hash);
    EXPECT_EQ(nastaveni(QStringLiteral("pswrem")), QStringLiteral("1"));
    EXPECT_TRUE(kx::passwordRemembered());

    // Locking again without retyping keeps the very same hash.
    ASSERT_EQ(kx::lockProgram(QString(), QString(), true, true), kx::LockCheck::Ok);
    EXPECT_EQ(nastaveni(QStringLiteral("psw")), hash);
}

TEST_F(SettingsRules, UnlockingWithTheBoxKeepsTheLockForTheNextStart) {
    ASSERT_EQ(kx::lockProgram(QStringLiteral("a b"), QStringLiteral("a b"), false, false), kx::LockCheck::Ok);
    EXPECT_TRUE(nastaveni(QStringLiteral("pswrem")).isEmpty());
    ASSERT_EQ(kx::unlockProgram(QStringLiteral("a b"), true), kx::LockCheck::Ok);
    EXPECT_EQ(nastaveni(QStringLiteral("closed")), QStringLiteral("1"));
    EXPECT_EQ(nastaveni(QStringLiteral("autolock")), QStringLiteral("1"));
    EXPECT_TRUE(kx::startsLocked());
    // Without the box a password that was not to be remembered goes.
    ASSERT_EQ(kx::unlockProgram(QStringLiteral("a b"), false), kx::LockCheck::Ok);
    EXPECT_TRUE(nastaveni(QStringLiteral("psw")).isEmpty());
    EXPECT_FALSE(kx::startsLocked());
}

TEST_F(SettingsRules, APasswordInClearUnlocksOnceAndIsThenAHash) {
    zapisnastaveni(QStringLiteral("psw"), QStringLiteral("abc"));
    zapisnastaveni(QStringLiteral("pswrem"), QStringLiteral("1"));
    zapisnastaveni(QStringLiteral("closed"), QStringLiteral("1"));
    ASSERT_EQ(kx::unlockProgram(QStringLiteral("abc"), false), kx::LockCheck::Ok);
    EXPECT_TRUE(kx::isPasswordHash(nastaveni(QStringLiteral("psw"))));
    EXPECT_TRUE(kx::passwordMatches(nastaveni(QStringLiteral("psw")), QStringLiteral("abc")));
    EXPECT_FALSE(registryFile().contains("psw=abc"));
}

TEST_F(SettingsRules, TheMasterCodeIsASettingAndUnlocksForgettingThePassword) {
    ASSERT_EQ(kx::lockProgram(QStringLiteral("x"), QStringLiteral("x"), true, false), kx::LockCheck::Ok);
    // No master code unless one is set.
    EXPECT_EQ(kx::unlockProgram(QStringLiteral("0123456789"), false), kx::LockCheck::Mismatch);
    zapisnastaveni(QStringLiteral("pswmaster"), kx::hashPassword(QStringLiteral("0123456789")));
    ASSERT_EQ(kx::unlockProgram(QStringLiteral("0123456789"), false), kx::LockCheck::Ok);
    EXPECT_TRUE(nastaveni(QStringLiteral("psw")).isEmpty());
    EXPECT_TRUE(nastaveni(QStringLiteral("pswrem")).isEmpty());
}

TEST_F(SettingsRules, AStoredLockWithoutAnyPasswordIsNoLock) {
    zapisnastaveni(QStringLiteral("closed"), QStringLiteral("1"));
    EXPECT_FALSE(kx::startsLocked());
    EXPECT_TRUE(nastaveni(QStringLiteral("closed")).isEmpty());
}

class Shortcuts : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString d() const { return dir.path() + QStringLiteral("/Desktop"); }
    QString p() const { return dir.path() + QStringLiteral("/applications"); }
    void SetUp() override {
        QDir().mkpath(d());
        QDir().mkpath(p());
    }
    static void write(const QString &path, const QByteArray &text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    static QByteArray read(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Shortcuts, AnotherEditionsLauncherTakesThisEditionsNameAndOnlyItsNameLines) {
    write(d() + "/Tesmorildan.desktop",
          "[Desktop Entry]\nType=Application\nName=Tesmorildan\nName[pl]=Tesmorildan\nExec=/opt/k s s\n");
    EXPECT_EQ(kx::applyShortcutRenames(kx::shortcutRenames(1, d(), p())), 1);
    EXPECT_FALSE(QFile::exists(d() + "/Tesmorildan.desktop"));
    EXPECT_EQ(read(d() + "/Kalvorint.desktop"),
              QByteArray("[Desktop Entry]\nType=Application\nName=Kalvorint\nName[pl]=Kalvorint\nExec=/opt/k s s\n"));
}

TEST_F(Shortcuts, WithBothLaunchersPresentNeitherChanges) {
    write(d() + "/Tesmorildan.desktop", "Name=Tesmorildan\n");
    write(d() + "/Kalvorint.desktop", "Name=Kalvorint\n");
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
    QFile::setPermissions(d() + "/kalvorix.desktop", QFile::permissions(d() + "/kalvorix.desktop") | QFile::ExeUser);
    EXPECT_EQ(kx::applyShortcutRenames(kx::shortcutRenames(3, d(), p())), 4);
    const QByteArray polish = "[Desktop Entry]\nType=Application\nName=Tesmorildan\nName[cs]=Tesmorildan\n"
                              "Name[sk]=Tesmorildan\nName[pl]=Tesmorildan\nGenericName[pl]=Osobisty przypominacz\n"
                              "Exec=kalvorix\nIcon=kalvorix\n";
    for (const QString &f : launchers)
        EXPECT_EQ(read(f), polish) << f.toStdString();
    EXPECT_TRUE(QFile::permissions(d() + "/kalvorix.desktop") & QFile::ExeUser); // a trusted desktop launcher stays so
    // Already named for the edition: nothing is written again.
    EXPECT_EQ(kx::applyShortcutRenames(kx::shortcutRenames(3, d(), p())), 0);
    // Back to Czech: every one of them again.
    EXPECT_EQ(kx::applyShortcutRenames(kx::shortcutRenames(1, d(), p())), 4);
    EXPECT_TRUE(read(p() + "/local.kalvorix.kalvorix.desktop").contains("\nName=Kalvorint\nName[cs]=Kalvorint\n"));
}

TEST_F(Shortcuts, TheFolderIsRenamedFirstAndThenTheLaunchersInIt) {
    QDir().mkpath(p() + "/Kalvorint");
    write(p() + "/Kalvorint/Kalvorint.desktop", "Name=Kalvorint\r\n");
    write(p() + "/Kalvorint/Kalvorint - aktuální upozornění.desktop", "Name=Kalvorint - aktuální upozornění\r\n");
    EXPECT_EQ(kx::applyShortcutRenames(kx::shortcutRenames(2, d(), p())), 3);
    EXPECT_EQ(read(p() + "/Kalvorant/Kalvorant.desktop"), QByteArray("Name=Kalvorant\r\n"));
    EXPECT_EQ(read(p() + "/Kalvorant/Kalvorant - aktuálne upozornenie.desktop"),
              QString::fromUtf8("Name=Kalvorant - aktuálne upozornenie\r\n").toUtf8());
    EXPECT_FALSE(QFileInfo::exists(p() + "/Kalvorint"));
}

} // namespace

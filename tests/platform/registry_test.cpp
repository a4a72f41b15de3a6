/*
 * Tests the process-wide RegistryStore, which keeps named string values under backslash-separated
 * key paths in one INI file and looks up names without regard to case. Most checks call reload()
 * before asserting, so they test what was saved to disk rather than memory alone. Writing the
 * autostart value under kRunKey also rewrites a desktop file at once, and deleting that value or
 * its key removes the file. The language value under kSettingsKey changes that file's Name line. A
 * damaged INI file is kept aside, and the last test reads a quoted Exec argument back the way a
 * desktop-entry reader would.
 */
#include "platform/folders.h"
#include "platform/registry.h"

#include "support/testenv.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

using kx::RegistryStore;

namespace {

// Key path used by most tests; a backslash separates levels, as the section names checked at the
// end of the first test show.
const QString kVrok = QStringLiteral("Software\\Vrok");

// An absent or unreadable file gives an empty string, so checks on a missing file fail on their
// contents instead of erroring.
QString fileText(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Only the first line with key directly followed by '=' counts, so "Name" does not match a
// "Name[sk]=" line. A missing key, a missing file and an empty value all give the same empty
// result.
QString entryLine(const QString &desktopFile, const QString &key) {
    for (const QString &line : fileText(desktopFile).split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    return QString();
}

} // namespace

class RegistryStoreTest : public kx::test::Fixture {
protected:
    // A reference to the single shared store, so every test in this suite works on the same
    // object.
    RegistryStore &reg = RegistryStore::instance();
};

TEST_F(RegistryStoreTest, ValuesAreKeptPerKeyAndSurviveAReload) {
    reg.writeString(kVrok, QStringLiteral("Timeout"), QStringLiteral("7"));
    reg.writeString(kVrok + QStringLiteral("\\budik1"), QStringLiteral("Budikname"), QStringLiteral("Ráno"));
    reg.writeString(kVrok, QStringLiteral("Default"), QStringLiteral("676633"));
    // Overwriting keeps Timeout in its first place: both valueNames and the file text expect
    // Timeout before Default.
    reg.writeString(kVrok, QStringLiteral("Timeout"), QStringLiteral("9"));
    // Rereads the file so the checks below see only what was saved.
    reg.reload();
    EXPECT_EQ(reg.readString(kVrok, QStringLiteral("timeout")), QStringLiteral("9")); // names without regard to case
    EXPECT_EQ(reg.readString(QStringLiteral("software\\vrok\\BUDIK1"), QStringLiteral("Budikname")),
              QStringLiteral("Ráno"));
    EXPECT_EQ(reg.readString(kVrok, QStringLiteral("missing")), QString());
    EXPECT_FALSE(reg.valueExists(kVrok, QStringLiteral("missing")));
    // Names come back in the case they were written and in first-write order, even though lookups
    // ignore case.
    EXPECT_EQ(reg.valueNames(kVrok), (QStringList{QStringLiteral("Timeout"), QStringLiteral("Default")}));
    // Only the direct child is listed, by its last path part.
    EXPECT_EQ(reg.subKeys(kVrok), QStringList{QStringLiteral("budik1")});
    // One UTF-8 INI file, one section per key path.
    EXPECT_EQ(reg.filePath(), home.configHome() + QStringLiteral("/kalvorix/registry.ini"));
    const QString text = fileText(reg.filePath());
    // Each section is the full key path and each line ends in CRLF.
    EXPECT_TRUE(text.contains(QStringLiteral("[Software\\Vrok]\r\nTimeout=9\r\nDefault=676633\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("[Software\\Vrok\\budik1]\r\nBudikname=Ráno\r\n")));
}

TEST_F(RegistryStoreTest, DeletingAValueOrAKeyWithItsSubkeys) {
    reg.writeString(kVrok, QStringLiteral("a"), QStringLiteral("1"));
    reg.writeString(kVrok, QStringLiteral("b"), QStringLiteral("2"));
    reg.writeString(kVrok + QStringLiteral("\\runapp"), QStringLiteral("runapp1"), QStringLiteral("1"));
    reg.writeString(kVrok + QStringLiteral("\\runapp\\deep"), QStringLiteral("x"), QStringLiteral("1"));
    reg.writeString(kVrok + QStringLiteral("\\runapp2"), QStringLiteral("keep"), QStringLiteral("1"));
    // "A" removes the value written as "a", since names ignore case.
    reg.deleteValue(kVrok, QStringLiteral("A"));
    // Removes runapp and its descendant runapp\deep, but not runapp2, so matching goes by whole
    // path parts and not by text prefix.
    reg.deleteKey(kVrok + QStringLiteral("\\RUNAPP"));
    reg.reload();
    EXPECT_FALSE(reg.valueExists(kVrok, QStringLiteral("a")));
    EXPECT_TRUE(reg.valueExists(kVrok, QStringLiteral("b")));
    EXPECT_FALSE(reg.keyExists(kVrok + QStringLiteral("\\runapp")));
    EXPECT_FALSE(reg.keyExists(kVrok + QStringLiteral("\\runapp\\deep")));
    EXPECT_TRUE(reg.keyExists(kVrok + QStringLiteral("\\runapp2"))); // a name that only begins alike stays
}

TEST_F(RegistryStoreTest, AnOpenedKeyExistsEvenWithoutValues) {
    kx::Registry r;
    // With false a missing key is not made and the call reports failure; with true it is created.
    EXPECT_FALSE(r.openKey(QStringLiteral("Software\\Vrok\\rs38"), false));
    EXPECT_TRUE(r.openKey(QStringLiteral("Software\\Vrok\\rs38"), true));
    reg.reload();
    EXPECT_TRUE(reg.keyExists(QStringLiteral("Software\\Vrok\\rs38")));
    // An ancestor of a stored key counts as existing.
    EXPECT_TRUE(reg.keyExists(QStringLiteral("Software")));       // a key with subkeys only
    EXPECT_TRUE(reg.keyExists(QStringLiteral("SOFTWARE\\vrok"))); // letters in either case
    // A partial last part matches nothing.
    EXPECT_FALSE(reg.keyExists(QStringLiteral("Software\\Vro")));
    // Writes go to the key this Registry opened.
    r.writeString(QStringLiteral("rsname1"), QStringLiteral("x"));
    EXPECT_EQ(r.readString(QStringLiteral("RSNAME1")), QStringLiteral("x"));
    // deleteValue reports whether anything was removed, so the second call gives false.
    EXPECT_TRUE(r.deleteValue(QStringLiteral("rsname1")));
    EXPECT_FALSE(r.deleteValue(QStringLiteral("rsname1")));
}

TEST_F(RegistryStoreTest, TheAutostartEntryIsMirroredToADesktopFile) {
    const QString desktop = kx::autostartDesktopFile();
    EXPECT_EQ(desktop, home.configHome() + QStringLiteral("/autostart/kalvorix.desktop"));
    // TryExec names the program alone, so that a session skips the entry once
    // the program is uninstalled; it is a plain string value, escaped, not quoted.
    struct Case {
        // The command as stored, and the Exec and TryExec values expected in the file. For
        // "/opt/back\slash/kalvorix" the file's Exec holds four backslashes: quoting doubles the
        // one to two, then string escaping doubles again; TryExec only gets the string escape, so
        // it holds two. In the fourth case $ gets a backslash inside the quotes, that backslash is
        // escaped again, and % becomes %%, while TryExec keeps $ and % as written.
        QString command, exec, tryExec;
    } cases[] = {
        {QStringLiteral("/opt/Kalvorix/kalvorix s s"), QStringLiteral("\"/opt/Kalvorix/kalvorix\" s s"),
         QStringLiteral("/opt/Kalvorix/kalvorix")},
        {QStringLiteral("/home/Jana Nová/bin/kalvorix u"), QStringLiteral("\"/home/Jana Nová/bin/kalvorix\" u"),
         QStringLiteral("/home/Jana Nová/bin/kalvorix")},
        {QStringLiteral("/usr/bin/kalvorix"), QStringLiteral("\"/usr/bin/kalvorix\""),
         QStringLiteral("/usr/bin/kalvorix")},
        {QStringLiteral("/a/b$c/100%/kalvorix s"), QStringLiteral("\"/a/b\\\\$c/100%%/kalvorix\" s"),
         QStringLiteral("/a/b$c/100%/kalvorix")},
        {QStringLiteral("/opt/back\\slash/kalvorix s s"), QStringLiteral("\"/opt/back\\\\\\\\slash/kalvorix\" s s"),
         QStringLiteral("/opt/back\\\\slash/kalvorix")},
        {QStringLiteral("\"/x y/kalvorix\" ; rm -rf ~"), QStringLiteral("\"/x y/kalvorix\" \";\" rm \"-rf\" \"~\""),
         QStringLiteral("/x y/kalvorix")},
    };
    // Each write rewrites the desktop file at once; no reload is needed between cases.
    for (const Case &c : cases) {
        reg.writeString(kx::kRunKey, kx::kAutostartValue, c.command);
        EXPECT_EQ(entryLine(desktop, QStringLiteral("Exec")), c.exec) << c.command.toStdString();
        EXPECT_EQ(entryLine(desktop, QStringLiteral("TryExec")), c.tryExec) << c.command.toStdString();
    }
    // The file now holds the last case's entry.
    const QString text = fileText(desktop);
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nType=Application\n")));
    // The value itself stays as written: not quoted.
    EXPECT_EQ(reg.readString(kx::kRunKey, kx::kAutostartValue), cases[5].command);

    // Deleting the value alone is enough to remove the mirrored file.
    reg.deleteValue(kx::kRunKey, kx::kAutostartValue);
    EXPECT_FALSE(QFileInfo::exists(desktop));
}

// A language chosen later renames the entry too: the desktop's session list shows
// the user's edition where the desktop's language has no name of its own.
TEST_F(RegistryStoreTest, TheAutostartEntryNamesTheEditionOfTheLanguageChosen) {
    const QString desktop = kx::autostartDesktopFile();
    reg.writeString(kx::kRunKey, kx::kAutostartValue, QStringLiteral("/opt/kalvorix s s"));
    // Right after the autostart value is written, before any language value is set.
    EXPECT_EQ(entryLine(desktop, QStringLiteral("Name")), QStringLiteral("Kalvorint")); // no language yet: Czech
    const struct {
        const char *lang, *name;
    } cases[] = {{"2", "Kalvorant"}, {"5", "Tesmorildan"}, {"3", "Kalvorint"}, {"1", "Kalvorint"}};
    for (const auto &c : cases) {
        reg.writeString(kx::kSettingsKey, kx::kLanguageValue, QString::fromLatin1(c.lang));
        EXPECT_EQ(entryLine(desktop, QStringLiteral("Name")), QString::fromLatin1(c.name)) << c.lang;
        // The translated Name lines stay fixed whatever language is chosen.
        EXPECT_EQ(entryLine(desktop, QStringLiteral("Name[sk]")), QStringLiteral("Kalvorant")) << c.lang;
        EXPECT_EQ(entryLine(desktop, QStringLiteral("Name[pl]")), QStringLiteral("Tesmorildan")) << c.lang;
    }
    // Without an autostart entry a language change writes no file.
    reg.deleteValue(kx::kRunKey, kx::kAutostartValue);
    // The language value is written only after the autostart value is gone, so nothing may
    // recreate the file.
    reg.writeString(kx::kSettingsKey, kx::kLanguageValue, QStringLiteral("2"));
    EXPECT_FALSE(QFileInfo::exists(desktop));
}

TEST_F(RegistryStoreTest, TheDesktopFileComesBackWithTheEntryAndGoesWithItsKey) {
    const QString desktop = kx::autostartDesktopFile();
    const QString command = QStringLiteral("/opt/kalvorix s s");
    reg.writeString(kx::kRunKey, kx::kAutostartValue, command);
    // The file is removed behind the store's back; the value stays.
    ASSERT_TRUE(QFile::remove(desktop));
    // Writing an unchanged value still recreates a missing file.
    reg.writeString(kx::kRunKey, kx::kAutostartValue, command); // rewritten unchanged at the next start
    EXPECT_TRUE(QFileInfo::exists(desktop));
    // A file that already says it all is left as it is; one changed by hand is mended.
    struct stat before {
    }, after{};
    ASSERT_EQ(::stat(QFile::encodeName(desktop).constData(), &before), 0);
    reg.writeString(kx::kRunKey, kx::kAutostartValue, command);
    ASSERT_EQ(::stat(QFile::encodeName(desktop).constData(), &after), 0);
    // The same inode shows the file was not replaced by a new one.
    EXPECT_EQ(after.st_ino, before.st_ino);
    const QString mirrored = fileText(desktop);
    {
        QFile f(desktop);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A hand edit that drops all but a changed Exec line.
        f.write("[Desktop Entry]\nExec=/tmp/other\n");
    }
    reg.writeString(kx::kRunKey, kx::kAutostartValue, command);
    // The mended file matches the earlier mirrored text byte for byte.
    EXPECT_EQ(fileText(desktop), mirrored);
    reg.writeString(kx::kRunKey, QStringLiteral("Other"), QStringLiteral("x"));
    // Deleting the whole Run key, which also holds another value, removes the file too.
    reg.deleteKey(kx::kRunKey);
    EXPECT_FALSE(QFileInfo::exists(desktop));
}

TEST_F(RegistryStoreTest, ADamagedSettingsFileIsKeptAsideAndSettingsWorkAgain) {
    QDir().mkpath(QFileInfo(reg.filePath()).absolutePath());
    QByteArray garbage("[Software\\Vrok]\r\nLang=");
    // Appended with an explicit length because the literal starts with a NUL byte, which a plain
    // C-string append would stop at.
    garbage.append("\0\x01\x02", 3);
    {
        QFile f(reg.filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    // The reload detects the damage and keeps a copy byte for byte, as the next checks confirm.
    reg.reload();
    ASSERT_FALSE(reg.damagedCopy().isEmpty());
    QFile kept(reg.damagedCopy());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
    reg.writeString(kVrok, QStringLiteral("Lang"), QStringLiteral("2"));
    // Saving works again after the damaged file was set aside.
    EXPECT_TRUE(reg.lastSaveOk());
    reg.reload();
    EXPECT_EQ(reg.readString(kVrok, QStringLiteral("Lang")), QStringLiteral("2"));
    // A clean reload clears the path of the kept copy.
    EXPECT_TRUE(reg.damagedCopy().isEmpty());
}

TEST(DesktopExecQuoting, ReadsBackAsTheSameArgument) {
    // A desktop-entry reader first undoes the string escapes, then the quoting.
    auto readBack = [](const QString &field) {
        QString unescaped;
        for (qsizetype i = 0; i < field.size(); ++i) {
            // A backslash in last place has nothing to escape and is kept as is.
            if (field[i] == QLatin1Char('\\') && i + 1 < field.size()) {
                const QChar n = field[++i];
                // \n and \t become control characters; any other escaped character is taken
                // literally.
                unescaped += n == QLatin1Char('n') ? QChar('\n') : n == QLatin1Char('t') ? QChar('\t') : n;
            } else {
                unescaped += field[i];
            }
        }
        unescaped.replace(QLatin1String("%%"), QLatin1String("%"));
        // The whole argument must be one quoted string.
        EXPECT_TRUE(unescaped.startsWith(QLatin1Char('"')) && unescaped.endsWith(QLatin1Char('"')));
        QString arg;
        // Skips the outer quotes; inside, a backslash takes the next character literally.
        for (qsizetype i = 1; i + 1 < unescaped.size(); ++i) {
            if (unescaped[i] == QLatin1Char('\\'))
                ++i;
            arg += unescaped[i];
        }
        return arg;
    };
    // The third argument holds a quote, a backslash, backticks, $ and %, each needing its own
    // escape.
    for (const QString &arg : {QStringLiteral("/plain/path"), QStringLiteral("/with space/x"),
                               QStringLiteral("/q\"uote/b\\ack/`tick`/$HOME/50%")})
        EXPECT_EQ(readBack(kx::quoteDesktopExecArgument(arg)), arg);
}

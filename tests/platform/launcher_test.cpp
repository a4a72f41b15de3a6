// Starting programs and files: a desktop entry's command line is split by its own
// rules, an executable starts as itself (no shell reads its name), a missing file
// starts nothing.
#include "platform/desktop.h"
#include "platform/launcher.h"
#include "support/hang.h"
#include "support/testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

using namespace kx;

namespace {

// Each test runs with the launcher reset in SetUp, and works in a per-test program folder that the
// helpers below write into and read back from.
class Launching : public test::Fixture {
protected:
    // SetUp runs before every test, so a launcher that an earlier test replaced never carries over
    // into the next one.
    void SetUp() override { setLauncher({}); } // the real one
    QString folder() const { return home.programFolder(); }
    // Writes text to a file named name in the program folder and returns its full path; only
    // executable files get the owner's execute bit added.
    QString write(const QString &name, const QByteArray &text, bool executable) {
        const QString path = folder() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        return path;
    }
    // A script that appends its arguments as a line to out.txt.
    QString script(const QString &name) {
        // The folder path is inserted as encoded bytes and kept in double quotes, so a path with
        // spaces still names out.txt; "$*" joins the script's arguments with single spaces.
        return write(name, "#!/bin/sh\necho \"run $*\" >> \"" + QFile::encodeName(folder()) + "/out.txt\"\n", true);
    }
    // Polls out.txt until it holds at least `lines` newline-terminated lines or the hang limit
    // passes; each script run appends one line, so n lines means n runs have finished.
    QString waitForOutput(int lines) {
        QElapsedTimer t;
        t.start();
        QFile f(folder() + QStringLiteral("/out.txt"));
        while (t.elapsed() < kx::test::kHangMilliseconds) {
            if (f.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromUtf8(f.readAll());
                f.close();
                if (text.count(QLatin1Char('\n')) >= lines)
                    return text;
            }
            // Waits 20 ms inside a local event loop instead of sleeping, so Qt events still get
            // delivered between polls.
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // Running out of time yields an empty string, which fails the caller's comparison instead
        // of hanging the test.
        return QString();
    }
};

} // namespace

TEST_F(Launching, DesktopCommandLinesLoseTheirFieldCodes) {
    struct Case {
        const char *exec;
        const char *program;
        QStringList arguments;
    };
    // A quoted program keeps its space; a field code is dropped together with its quotes, so "%F"
    // leaves no argument and --name=%c leaves "--name="; %% becomes one %; runs of spaces only
    // separate words.
    for (const Case &c : {
             Case{"firefox %u", "firefox", {}},
             Case{"\"/opt/my app/run\" --new-window \"%F\" --name=%c", "/opt/my app/run", {"--new-window", "--name="}},
             Case{"sh -c \"echo \\\"a b\\\" \\$HOME\"", "sh", {"-c", "echo \"a b\" $HOME"}},
             Case{"app %% 100%% %i", "app", {"%", "100%"}},
             Case{"  spaced   out  ", "spaced", {"out"}},
         }) {
        const auto cmd = desktopExecCommand(QString::fromUtf8(c.exec));
        ASSERT_TRUE(cmd) << c.exec;
        EXPECT_EQ(cmd->program, QString::fromUtf8(c.program)) << c.exec;
        EXPECT_EQ(cmd->arguments, c.arguments) << c.exec;
    }
    // Empty or blank text, an unclosed quote, and a line that is only a field code all give no
    // command.
    for (const char *bad : {"", "   ", "\"unterminated", "%f"})
        EXPECT_FALSE(desktopExecCommand(QString::fromUtf8(bad))) << bad;
}

TEST_F(Launching, DesktopEntriesReadTheirOwnGroupOnly) {
    const QString file = write(QStringLiteral("x.desktop"),
                               "# comment\n[Desktop Entry]\nType=Application\nName=Text Editor\nName[cs]=Editor "
                               "textu\nExec=edit\\sit %F\nCategories=Utility;TextEditor;\n"
                               "[Desktop Action new]\nName=Other\nExec=other\n",
                               false);
    // The id is the file name without ".desktop"; keys under [Desktop Action new] must not replace
    // the main group's Name or Exec.
    const auto e = readDesktopEntry(file);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id, QStringLiteral("x"));
    EXPECT_EQ(e->name(), QStringLiteral("Text Editor"));
    EXPECT_EQ(e->name(QStringLiteral("cs")), QStringLiteral("Editor textu"));
    EXPECT_EQ(e->name(QStringLiteral("pl")), QStringLiteral("Text Editor"));
    // The escape \s reads as a space, and the field code stays in the raw value.
    EXPECT_EQ(e->value(QStringLiteral("Exec")), QStringLiteral("edit it %F"));
    EXPECT_EQ(e->list(QStringLiteral("Categories")), (QStringList{"Utility", "TextEditor"}));
    EXPECT_TRUE(e->isShownApplication());
    // A file with no [Desktop Entry] group reads as no entry.
    EXPECT_FALSE(readDesktopEntry(write(QStringLiteral("n.desktop"), "Name=none\n", false)));
}

TEST_F(Launching, AnExecutableStartsAsItselfAndADesktopEntryStartsItsCommand) {
    const QString odd = script(QStringLiteral("a;touch y"));
    EXPECT_TRUE(launchFile(odd));
    // The script is started with no arguments, so $* is empty and the line is "run " followed by a
    // newline.
    EXPECT_EQ(waitForOutput(1), QStringLiteral("run \n"));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/y")));
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + QStringLiteral("/y")));

    const QString target = script(QStringLiteral("t.sh"));
    const QString entry = write(
        QStringLiteral("t.desktop"),
        "[Desktop Entry]\nType=Application\nName=T\nExec=\"" + QFile::encodeName(target) + "\" from-entry %U\n", false);
    EXPECT_TRUE(launchFile(entry, WindowMode::Maximised));
    // The second line shows the entry's own argument reaching the script and %U dropped.
    EXPECT_EQ(waitForOutput(2), QStringLiteral("run \nrun from-entry\n"));
}

TEST_F(Launching, OtherFilesGoToTheDesktopAndMissingFilesStartNothing) {
    QList<QUrl> opened;
    // URLs are recorded here instead of being opened.
    setUrlOpener([&](const QUrl &u) {
        opened << u;
        return true;
    });
    const QString text = write(QStringLiteral("note.txt"), "x", false);
    EXPECT_TRUE(launchFile(text));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(text)});
    // A missing file and an empty path both return false and reach no opener, so only the text
    // file is counted.
    EXPECT_FALSE(launchFile(folder() + QStringLiteral("/missing")));
    EXPECT_FALSE(launchFile(QString()));
    EXPECT_EQ(opened.size(), 1);

    QStringList seen;
    setLauncher([&](const QString &p, WindowMode m) {
        seen << p + QString::number(int(m));
        return true;
    });
    EXPECT_TRUE(launchFile(QStringLiteral("/x"), WindowMode::Minimised));
    setLauncher({});
    // "/x" is followed by the number of WindowMode::Minimised, which this test expects to be 3.
    EXPECT_EQ(seen, QStringList{"/x3"});
}

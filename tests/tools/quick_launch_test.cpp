// Quick-launch list: the strip and the dialog read the same key differently, a
// save rewrites it whole, and the first fill offers the desktop's applications.
#include "platform/registry.h"
#include "support/testenv.h"
#include "texts/ui_texts.h"
#include "tools/quick_launch.h"

#include <QDir>
#include <QFile>

using namespace kx;

namespace {

// Fixture that points the XDG data and config search paths at a scratch "system" folder beside the
// test home, so the desktop-application lookup in the first fill sees only the entries these tests
// write and never the machine's own.
class QuickLaunch : public test::Fixture {
protected:
    // Environment values taken in SetUp and written back in TearDown, so the XDG overrides stay
    // inside each test.
    QByteArray savedDataDirs, savedConfigDirs;
    QString system;
    void SetUp() override {
        assignCzechTexts();
        savedDataDirs = qgetenv("XDG_DATA_DIRS");
        savedConfigDirs = qgetenv("XDG_CONFIG_DIRS");
        // cleanPath folds the "/.." away, so a data home of /h/share gives the sibling /h/system,
        // outside the data home where the user's own applications folder lives.
        system = QDir::cleanPath(home.dataHome() + QStringLiteral("/../system"));
        QDir().mkpath(system + QStringLiteral("/applications"));
        // Listing only this folder keeps installed applications out of the results; the config
        // path points at system/xdg, where the first-fill test writes its mimeapps.list.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(system));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system + QStringLiteral("/xdg")));
    }
    void TearDown() override {
        qputenv("XDG_DATA_DIRS", savedDataDirs);
        qputenv("XDG_CONFIG_DIRS", savedConfigDirs);
    }
    // Writes one raw value under the quick-launch key, bypassing writeQuickLaunchList, so a test
    // can build layouts the writer would not produce, such as an empty name followed by more
    // entries.
    void put(const char *name, const char *value) {
        RegistryStore::instance().writeString(kQuickLaunchKey, QLatin1String(name), QString::fromUtf8(value));
    }
    // Creates the folder if needed and writes "<id>.desktop" with an application header followed
    // by the body; the returned full path is what fill results are compared against, and f flushes
    // and closes when destroyed at return.
    QString desktop(const QString &folder, const char *id, const char *body) {
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + QLatin1String(id) + QStringLiteral(".desktop");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\n");
        f.write(body);
        return path;
    }
};

} // namespace

TEST_F(QuickLaunch, TheStripEndsAtTheFirstEmptyNameTheDialogAtTheFirstEmptyEntry) {
    put("rsname1", "A");
    put("rspath1", "/tmp/a.sh");
    put("rsname2", "");
    put("rspath2", "/tmp/b.sh");
    put("rsname3", "C");
    put("rspath3", "C:\\Programy\\b.sh");
    // The strip stops at the first empty name, so only entry 1 becomes a button.
    EXPECT_EQ(quickLaunchButtons(), (QList<QuickLaunchEntry>{{"A", "/tmp/a.sh"}}));
    // The dialog reads past the empty name because entry 2 still has its path, giving all three
    // entries.
    const QList<QuickLaunchEntry> list = readQuickLaunchList();
    ASSERT_EQ(list.size(), 3);
    QStringList lines;
    for (const QuickLaunchEntry &e : list)
        lines << quickLaunchLine(e);
    // Each line is the name and the file part of the path in parentheses: entry 2's empty name
    // leaves a leading space, and entry 3's backslashed path still yields "b.sh", so backslashes
    // split the path as slashes do.
    EXPECT_EQ(lines, (QStringList{"A (a.sh)", " (b.sh)", "C (b.sh)"}));
    // A name without separators comes back unchanged; a path ending in a separator yields an empty
    // string.
    EXPECT_EQ(napisjmenosouboru(QStringLiteral("plain")), QStringLiteral("plain"));
    EXPECT_EQ(napisjmenosouboru(QStringLiteral("/a/b/")), QString());
}

// 35 entries exceed the strip: the buttons stop at kQuickLaunchButtons while the dialog list reads
// all 35 back in order.
TEST_F(QuickLaunch, ThirtyButtonsOfALongerListAndAWholeRewrite) {
    QList<QuickLaunchEntry> many;
    for (int i = 1; i <= 35; ++i)
        many.append({QStringLiteral("P%1").arg(i), QStringLiteral("/p/%1").arg(i)});
    writeQuickLaunchList(many);
    EXPECT_EQ(quickLaunchButtons().size(), kQuickLaunchButtons);
    EXPECT_EQ(readQuickLaunchList(), many);
    // Saving two entries must drop the other 33 rather than leave them behind, which the missing
    // rsname3 value proves.
    writeQuickLaunchList(many.mid(0, 2));
    EXPECT_EQ(readQuickLaunchList().size(), 2);
    EXPECT_FALSE(RegistryStore::instance().valueExists(kQuickLaunchKey, QStringLiteral("rsname3")));
}

TEST_F(QuickLaunch, ASavedEmptyListKeepsItsKeyAndIsNeverFilledAgain) {
    desktop(system + QStringLiteral("/applications"), "calc", "Name=Calc\nExec=calc\nCategories=Utility;Calculator;\n");
    // Saving an empty list still creates the key, and the key's existence, not its contents, stops
    // the first fill; so the call below adds nothing though a calculator entry is present.
    writeQuickLaunchList({});
    EXPECT_TRUE(RegistryStore::instance().keyExists(kQuickLaunchKey));
    prvninaplnenirychlehospousteni(QStringLiteral("cs"));
    EXPECT_TRUE(readQuickLaunchList().isEmpty());
    RegistryStore::instance().deleteKey(kQuickLaunchKey);
    prvninaplnenirychlehospousteni(QStringLiteral("cs"));
    EXPECT_EQ(readQuickLaunchList().size(), 1);
}

TEST_F(QuickLaunch, TheFirstFillTakesOneShownApplicationOfEachKindInOrder) {
    const QString apps = system + QStringLiteral("/applications");
    const QString own = home.dataHome() + QStringLiteral("/applications");
    // aaa-browser comes first alphabetically, but the expected fill takes the first http handler
    // named in mimeapps.list instead.
    desktop(apps, "aaa-browser", "Name=Aaa\nExec=aaa %u\nCategories=Network;WebBrowser;\n");
    const QString firefox =
        desktop(apps, "firefox-esr", "Name=Firefox ESR\nName[cs]=Firefox\nExec=firefox %u\nCategories=WebBrowser;\n");
    // NoDisplay=true keeps this entry out though it is the only email client.
    desktop(apps, "hidden-mail", "Name=Hidden\nExec=m\nCategories=Email;\nNoDisplay=true\n");
    // Expected under a Czech label that is not in the file, not under its Name "Text".
    const QString editor = desktop(apps, "gedit", "Name=Text\nExec=gedit %F\nCategories=Utility;TextEditor;\n");
    // The user's own folder hides the system's calculator.
    desktop(apps, "calc", "Name=Calc\nExec=calc\nCategories=Utility;Calculator;\n");
    desktop(own, "calc", "Name=Calc\nExec=calc\nCategories=Utility;Calculator;\nHidden=true\n");
    // A subfolder of applications is searched too.
    const QString mines = desktop(apps + QStringLiteral("/games"), "mines",
                                  "Name=Mines\nName[cs]=Miny\nExec=mines\nCategories=Game;LogicGame;\n");
    const QString viewer = desktop(apps, "viewer", "Name=View\nExec=v\nCategories=Graphics;RasterGraphics;Viewer;\n");
    // The body repeats Type with Link after the header's Application; the expected result leaves
    // this browser entry out.
    desktop(apps, "not-an-app", "Name=Link\nExec=x\nType=Link\nCategories=WebBrowser;\n");
    QDir().mkpath(system + QStringLiteral("/xdg"));
    QFile defaults(system + QStringLiteral("/xdg/mimeapps.list"));
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    defaults.write("[Default Applications]\nx-scheme-handler/http=firefox-esr.desktop;aaa-browser.desktop\n");
    defaults.close();

    const QList<QuickLaunchEntry> fill = desktopApplicationsForFirstFill(QStringLiteral("cs"));
    // One entry per kind in this order: browser, text editor, game; the calculator and the viewer
    // are absent.
    EXPECT_EQ(fill, (QList<QuickLaunchEntry>{
                        {"Firefox", firefox}, {QString::fromUtf8("Poznámkový blok"), editor}, {"Miny", mines}}));
    EXPECT_FALSE(fill.contains({QString::fromUtf8("Malování"), viewer}));
}

// The icons of the main window's first frame: its two bars draw the theme's
// icons, from the pixmaps the program keeps, exactly as the theme draws them,
// in every mode a button shows; a quick-launch program's icon is drawn as at the
// last start until it has been looked up after the frame.
#include "app/ui/main_window_fixture.h"
#include "support/children.h"

#include "app/program_icon.h"

#include "platform/lazy_icon.h"
#include "tools/quick_launch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class MainWindowIcons : public mwtest::MainWindowTest {
protected:
    void SetUp() override {
        savedPaths = QIcon::themeSearchPaths();
        // The offscreen platform searches no theme folder; a desktop searches this one.
        QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
        MainWindowTest::SetUp();
        if (!QFileInfo::exists(QStringLiteral("/usr/share/icons/Adwaita/index.theme")))
            GTEST_SKIP() << "Adwaita is not installed";
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QIcon::setThemeSearchPaths(savedPaths);
    }
    QStringList savedPaths;
};

QImage pixels(const QPixmap &pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); }

using ProgramIconShown = mwtest::MainWindowTest;

// A panel's tray asks for 22 pixels (XEmbed) or its own size: each gets the leaf
// drawn for that size, not another size scaled, which blurs it.
TEST_F(ProgramIconShown, TheTrayGetsThePictureDrawnForTheSizeItAsks) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    const QIcon tray = kx::test::child<QSystemTrayIcon>(&w, "RxTrayIcon1")->icon();
    for (int size : {16, 22, 24, 32})
        EXPECT_TRUE(pixels(tray.pixmap(QSize(size, size))) ==
                    kx::programIconImage(size).convertToFormat(QImage::Format_ARGB32))
            << size;
}

TEST_F(MainWindowIcons, TheBarsShowTheThemesIconsAtTheirSizeInEveryMode) {
    writeData(mwtest::kFixture);
    kx::MainWindow &w = open();
    struct Shown {
        QAbstractButton *button;
        QSize size;
    };
    std::vector<Shown> shown;
    // A button of a bar draws its icon at the bar's size.
    QToolBar *bar = w.findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    EXPECT_EQ(bar->iconSize(), QSize(20, 20));
    for (QToolButton *b : bar->findChildren<QToolButton *>())
        if (b->objectName().startsWith(QLatin1String("ToolButton")))
            shown.push_back({b, bar->iconSize()});
    for (int i = 1; i <= 6; ++i) {
        auto *b = w.findChild<QPushButton *>(QStringLiteral("BitBtn%1").arg(i));
        EXPECT_EQ(b->iconSize(), QSize(22, 22));
        shown.push_back({b, b->iconSize()});
    }
    ASSERT_EQ(shown.size(), 28u + 6u);
    for (const Shown &s : shown) {
        SCOPED_TRACE(s.button->objectName().toStdString());
        const QIcon icon = s.button->icon();
        ASSERT_FALSE(icon.name().isEmpty());
        const QIcon theme = QIcon::fromTheme(icon.name());
        ASSERT_FALSE(theme.isNull()) << icon.name().toStdString();
        EXPECT_EQ(icon.actualSize(s.size), theme.actualSize(s.size));
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            const QPixmap pm = icon.pixmap(s.size, mode);
            EXPECT_FALSE(pm.isNull());
            EXPECT_EQ(pixels(pm), pixels(theme.pixmap(s.size, mode))) << icon.name().toStdString() << " mode " << mode;
        }
    }
}

} // namespace

namespace {

QPixmap filled(const QColor &c) {
    QPixmap pm(16, 16);
    pm.fill(c);
    return pm;
}

// Lets the steps run that wait for the frame being drawn.
void afterTheFrame() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A quick-launch program's icon: drawn at the next start from its pixmap of the
// last, made right after that frame, and kept and redrawn when it has changed.
TEST_F(MainWindowIcons, AProgramsIconIsDrawnAsAtTheLastStartUntilItIsLookedUp) {
    const QString folder = home.programFolder();
    const QString picture = folder + QStringLiteral("/icon.png");
    const QString entry = folder + QStringLiteral("/program.desktop");
    ASSERT_TRUE(filled(Qt::red).save(picture));
    QFile desktop(entry);
    ASSERT_TRUE(desktop.open(QIODevice::WriteOnly));
    desktop.write("[Desktop Entry]\nType=Application\nName=Program\nExec=true\nIcon=" + picture.toUtf8() + "\n");
    desktop.close();
    kx::writeQuickLaunchList({{QStringLiteral("Program"), entry}});
    const auto shownColour = [this] {
        QToolButton *b = window->findChild<QToolButton *>(QStringLiteral("ToolButton31"));
        return b->icon().pixmap(QSize(16, 16)).toImage().pixelColor(8, 8);
    };

    // No pixmap kept: looked up when first drawn, then kept.
    writeData(mwtest::kFixture);
    open().quickLaunch().nactitoolbar();
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    afterTheFrame();
    const QStringList kept = QDir(kx::iconCacheFolder()).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);

    // The program's icon changed since: the next start draws the kept one first.
    ASSERT_TRUE(filled(Qt::blue).save(picture));
    window.reset();
    open().quickLaunch().nactitoolbar();
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    afterTheFrame();
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
    QImage again(kx::iconCacheFolder() + QLatin1Char('/') + kept[0]);
    EXPECT_EQ(again.pixelColor(8, 8), QColor(Qt::blue));
}

} // namespace

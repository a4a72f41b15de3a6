// The icons of the main window's first frame: its two bars draw the theme's
// icons, from the pixmaps the program keeps, exactly as the theme draws them,
// in every mode a button shows; the window's own icon comes after the frame.
#include "app/ui/main_window_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>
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

TEST_F(MainWindowIcons, TheBarsShowTheThemesIconsAtTheirSizeInEveryMode) {
    writeData(mwtest::kFixture);
    MainWindow &w = open();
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

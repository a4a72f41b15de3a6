// Icons made on first use: nothing is made before then, the making runs once for
// an icon and all its copies, and a made icon behaves as the one it stands for;
// the theme icons the program keeps stand for the theme's own.
#include "platform/lazy_icon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

namespace {

QIcon red() {
    QPixmap pm(16, 16);
    pm.fill(Qt::red);
    return QIcon(pm);
}

TEST(LazyIcon, IsMadeOnceOnFirstUseForAllItsCopies) {
    int made = 0;
    const QIcon icon = kx::lazyIcon([&made] {
        ++made;
        return red();
    });
    const QIcon copy = icon;
    EXPECT_EQ(made, 0);
    const QPixmap pm = copy.pixmap(16, 16);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pm.toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    EXPECT_EQ(made, 1);
}

TEST(LazyIcon, AnEmptyResultIsANullIcon) {
    // Callers that test isNull() to pick a stand-in still see an empty icon as one.
    const QIcon icon = kx::lazyIcon([] { return QIcon(); });
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(16, 16).isNull());
}

TEST(LazyIcon, AnIconKnownNeverToBeEmptyIsNotMadeToAnswerIsNull) {
    int made = 0;
    const QIcon icon = kx::lazyIcon(
        [&made] {
            ++made;
            return red();
        },
        true);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(icon.pixmap(16, 16).isNull());
    EXPECT_EQ(made, 1);
}

// The theme icons kept in the program: served at their sizes without a theme
// lookup, the same pixels as the theme draws, and only while that theme is in use.
class KeptThemeIcons : public ::testing::Test {
protected:
    void SetUp() override {
        savedPaths = QIcon::themeSearchPaths();
        savedTheme = QIcon::themeName();
        // The offscreen platform searches no theme folder; a desktop searches this one.
        QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
        if (!QFileInfo::exists(QStringLiteral("/usr/share/icons/Adwaita/index.theme")))
            GTEST_SKIP() << "Adwaita is not installed";
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
    void TearDown() override {
        QIcon::setThemeSearchPaths(savedPaths);
        QIcon::setThemeName(savedTheme);
    }
    QStringList savedPaths;
    QString savedTheme;
};

QImage pixels(const QPixmap &pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); }

TEST_F(KeptThemeIcons, EveryKeptPixmapIsWhatTheThemeDrawsAtThatSize) {
    const QStringList files = QDir(QStringLiteral(":/kalvorix/icons/theme")).entryList(QDir::Files);
    ASSERT_GT(files.size(), 30);
    for (const QString &file : files) {
        const QString name = file.left(file.lastIndexOf(QLatin1Char('-')));
        const int size = file.mid(name.size() + 1).chopped(5).toInt();
        SCOPED_TRACE(file.toStdString());
        int made = 0;
        const QIcon icon = kx::keptThemeIcon(name, [&made] {
            ++made;
            return QIcon();
        });
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.name(), name);
        const QPixmap pm = icon.pixmap(QSize(size, size));
        EXPECT_EQ(made, 0);
        EXPECT_EQ(pm.size(), QSize(size, size));
        EXPECT_EQ(pixels(pm), pixels(QIcon::fromTheme(name).pixmap(QSize(size, size))));
    }
}

TEST(KeptIconFile, KeepsEveryPixelAndRefusesOtherBytes) {
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixelColor(0, 0, QColor(255, 0, 0));
    image.setPixelColor(2, 1, QColor(0, 0, 255, 128));
    const QByteArray bytes = kx::keptIconBytes(image);
    EXPECT_EQ(bytes.size(), 12 + 3 * 2 * 4);
    EXPECT_EQ(kx::keptIconImage(bytes), image);
    EXPECT_TRUE(kx::keptIconImage(bytes.chopped(1)).isNull());
    EXPECT_TRUE(kx::keptIconImage(QByteArray("\x89PNG....")).isNull());
    QByteArray huge = bytes;
    huge[4] = char(0xff);
    huge[5] = char(0xff);
    EXPECT_TRUE(kx::keptIconImage(huge).isNull());
}

TEST_F(KeptThemeIcons, OtherSizesAreLookedUpOnceWhenFirstAskedFor) {
    int made = 0;
    const QIcon icon = kx::keptThemeIcon(QStringLiteral("edit-find"), [&made] {
        ++made;
        return QIcon::fromTheme(QStringLiteral("edit-find"));
    });
    EXPECT_EQ(icon.actualSize(QSize(20, 20)), QSize(20, 20));
    EXPECT_EQ(made, 0);
    const QPixmap big = icon.pixmap(QSize(48, 48));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pixels(big), pixels(QIcon::fromTheme(QStringLiteral("edit-find")).pixmap(QSize(48, 48))));
    icon.pixmap(QSize(32, 32));
    EXPECT_EQ(made, 1);
}

TEST_F(KeptThemeIcons, AnotherThemeOrAnIconNotKeptIsLookedUpAsBefore) {
    EXPECT_TRUE(kx::keptThemeIcon(QStringLiteral("no-such-icon"), [] { return QIcon(); }).isNull());
    // A desktop's own theme (hicolor alone stands for none, and Adwaita is used then).
    QIcon::setThemeName(QStringLiteral("breeze"));
    EXPECT_TRUE(kx::keptThemeIcon(QStringLiteral("edit-find"), [] { return QIcon(); }).isNull());
    QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    // The theme named but found nowhere: the lookup would find nothing either.
    EXPECT_TRUE(kx::keptThemeIcon(QStringLiteral("edit-find"), [] { return QIcon(); }).isNull());
}

} // namespace

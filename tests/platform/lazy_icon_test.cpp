// Icons made on first use: nothing is made before then, the making runs once for
// an icon and all its copies, and a made icon behaves as the one it stands for.
#include "platform/lazy_icon.h"

#include <gtest/gtest.h>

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

} // namespace

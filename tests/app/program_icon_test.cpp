// The program's icon at the sizes panels and menus show: drawn on the pixel
// grid so that it reads there, and at every size the leaf with its red top.
#include "app/program_icon.h"

#include <QColor>
#include <QSet>

#include <gtest/gtest.h>

namespace {

bool isRed(const QColor &c) { return c.alpha() == 255 && c.red() > 150 && c.green() < 80 && c.blue() < 80; }

TEST(ProgramIcon, AtPanelSizesEveryPixelIsOneOfTheLeafsFewColoursWithNoBlur) {
    for (int size : {16, 22}) {
        const QImage icon = kx::programIconImage(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        QSet<QRgb> colours;
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor c = icon.pixelColor(x, y);
                // A blended edge or glyph is what blurs at this size.
                EXPECT_TRUE(c.alpha() == 0 || c.alpha() == 255) << size << " px at " << x << "," << y;
                if (c.alpha() == 255) {
                    colours.insert(c.rgb());
                    ++opaque;
                }
            }
        // Outline, white leaf, red top and day cells: nothing in between.
        EXPECT_LE(colours.size(), 4) << size;
        EXPECT_GT(opaque, size * size / 2) << size;
        // The red top spans the leaf and is at least two rows high.
        int redRows = 0;
        for (int y = 0; y < size; ++y)
            redRows += isRed(icon.pixelColor(size / 2 - 2, y)) && isRed(icon.pixelColor(3, y)) &&
                       isRed(icon.pixelColor(size - 4, y));
        EXPECT_GE(redRows, 2) << size;
        // The two binder rings stand above the leaf, one on either half, mirrored.
        for (int x = 0; x < size; ++x)
            EXPECT_EQ(icon.pixelColor(x, 0).alpha(), icon.pixelColor(size - 1 - x, 0).alpha())
                << size << " px, column " << x;
    }
}

TEST(ProgramIcon, EverySizeIsTheLeafWithItsRedTopOnAClearGround) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = kx::programIconImage(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(icon.pixelColor(0, size - 1).alpha(), 0) << size; // the corner is clear
        int red = 0, white = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor c = icon.pixelColor(x, y);
                red += isRed(c);
                white += c == QColor(Qt::white);
            }
        EXPECT_GT(red, size * size / 10) << size;
        EXPECT_GT(white, size * size / 5) << size;
    }
}

} // namespace

#include "app/program_icon.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace kx {
namespace {

// The leaf at panel sizes, drawn pixel by pixel: a day number there is a grey
// blur, so the leaf shows its binder rings, the red top and the days as cells,
// one of them red. Every edge falls on the pixel grid.
struct SmallLeaf {
    int size;
    QRect leaf;     // outline, inclusive of the one-pixel border
    int bandBottom; // last row of the red top
    int ringA, ringB, ringWidth, ringTop;
    QPoint firstCell; // top left of the day cells
    QSize cell;
    int columns, rows; // cells one pixel apart
    QPoint today;      // the red cell: column, row
};
constexpr SmallLeaf kSmallLeaves[] = {
    {16, QRect(QPoint(1, 2), QPoint(14, 14)), 5, 4, 11, 1, 0, QPoint(4, 7), QSize(2, 2), 3, 2, QPoint(2, 0)},
    {22, QRect(QPoint(1, 3), QPoint(20, 20)), 8, 5, 15, 2, 0, QPoint(4, 10), QSize(2, 2), 5, 3, QPoint(2, 1)},
};

QImage smallLeaf(const SmallLeaf &l) {
    QImage image(l.size, l.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QColor border(0x40, 0x40, 0x40), red(0xc0, 0x20, 0x20), day(0x50, 0x50, 0x60);
    const QRect inner = l.leaf.adjusted(1, 1, -1, -1);
    p.fillRect(l.leaf, border);
    p.fillRect(inner, Qt::white);
    p.fillRect(QRect(inner.topLeft(), QPoint(inner.right(), l.bandBottom)), red);
    // Rounded corners: the corner pixels of the outline stay clear.
    for (const QPoint &corner : {l.leaf.topLeft(), l.leaf.topRight(), l.leaf.bottomLeft(), l.leaf.bottomRight()})
        image.setPixelColor(corner, Qt::transparent);
    for (int x : {l.ringA, l.ringB})
        p.fillRect(QRect(x, l.ringTop, l.ringWidth, l.leaf.top() + 2 - l.ringTop), border);
    for (int row = 0; row < l.rows; ++row)
        for (int column = 0; column < l.columns; ++column) {
            const QPoint at = l.firstCell + QPoint(column * (l.cell.width() + 1), row * (l.cell.height() + 1));
            p.fillRect(QRect(at, l.cell), QPoint(column, row) == l.today ? red : day);
        }
    return image;
}

} // namespace

QImage programIconImage(int size) {
    for (const SmallLeaf &l : kSmallLeaves)
        if (l.size == size)
            return smallLeaf(l);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal s = size;
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), qMax(1.0, s / 32)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s * 0.08, s * 0.12, s * 0.84, s * 0.8), s * 0.1, s * 0.1);
    p.setBrush(QColor(0xc0, 0x20, 0x20));
    p.drawRoundedRect(QRectF(s * 0.08, s * 0.12, s * 0.84, s * 0.26), s * 0.1, s * 0.1);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(qMax(1, int(s * 0.42)));
    p.setFont(f);
    p.setPen(QColor(0x20, 0x20, 0x50));
    p.drawText(QRectF(0, s * 0.38, s, s * 0.54), Qt::AlignCenter, QStringLiteral("15"));
    return image;
}

} // namespace kx

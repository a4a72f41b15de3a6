#include "app/program_icon.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace kx {

QImage programIconImage(int size) {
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

#include "app/ui/main_icons.h"

#include "platform/lazy_icon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap symbolPixmap(const QString &symbol, const QColor &colour, int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(140));
    p.setBrush(colour.lighter(170));
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Symbols")});
    f.setPixelSize(int(size * 0.68));
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour.darker(160));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, symbol);
    return pm;
}

} // namespace

QIcon commandIcon(const QString &themeName, const QString &symbol, const QColor &colour) {
    return kx::lazyIcon([themeName, symbol, colour] {
        kx::useDesktopIconTheme();
        if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
            return QIcon::fromTheme(themeName);
        QIcon icon;
        for (int size : {16, 24, 32, 48})
            icon.addPixmap(symbolPixmap(symbol, colour, size));
        return icon;
    }, true);
}

QIcon programIcon() {
    // Painted when first shown.
    return kx::lazyIcon([] {
        QIcon icon;
        for (int size : {16, 24, 32, 48, 64}) {
            QPixmap pm(size, size);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            const qreal s = size;
            // A calendar leaf with a red top and the day number.
            p.setPen(QPen(QColor(0x40, 0x40, 0x40), qMax(1.0, s / 32)));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(s * 0.08, s * 0.12, s * 0.84, s * 0.8), s * 0.1, s * 0.1);
            p.setBrush(QColor(0xc0, 0x20, 0x20));
            p.drawRoundedRect(QRectF(s * 0.08, s * 0.12, s * 0.84, s * 0.26), s * 0.1, s * 0.1);
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setBold(true);
            f.setPixelSize(int(s * 0.42));
            p.setFont(f);
            p.setPen(QColor(0x20, 0x20, 0x50));
            p.drawText(QRectF(0, s * 0.38, s, s * 0.54), Qt::AlignCenter, QStringLiteral("15"));
            icon.addPixmap(pm);
        }
        return icon;
    }, true);
}

/*
 * Makes a command's icon: on a light desktop, the theme's icon of that name; otherwise a rounded
 * square with the symbol drawn in it at 16, 24, 32 and 48 pixels. The making waits in a closure,
 * which is handed to keptThemeIcon when a theme name applies and to lazyIcon when that gives a
 * null icon or no theme name applies.
 */
#include "platform/command_icon.h"

#include "platform/lazy_icon.h"
#include "platform/light_palette.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace kx {

namespace {

// The corners round by a fifth of the size and the glyph is 68% of it: size 24 gives a radius of
// 4.8 and a 16-pixel font.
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
    auto make = [themeName, symbol, colour] {
        kx::useDesktopIconTheme();
        // A dark desktop's icon theme draws light symbols for dark bars; the
        // program's bars stay light, so there its own drawn symbols are shown.
        if (!themeName.isEmpty() && !kx::desktopIsDark() && QIcon::hasThemeIcon(themeName))
            return QIcon::fromTheme(themeName);
        QIcon icon;
        for (int size : {16, 24, 32, 48})
            icon.addPixmap(symbolPixmap(symbol, colour, size));
        return icon;
    };
    if (!themeName.isEmpty() && !kx::desktopIsDark()) {
        const QIcon kept = kx::keptThemeIcon(themeName, make);
        if (!kept.isNull())
            return kept;
    }
    return kx::lazyIcon(make, true);
}

} // namespace kx

#include "platform/ui/program_look.h"

#include "platform/light_palette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

namespace kx {

void useProgramLook() {
    // The icon theme the desktop chose goes with its own palette, not with ours.
    noteDesktopPalette(QApplication::palette());
    if (QStyle *style = QApplication::style(); style && isDarkPalette(style->standardPalette()))
        if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(fusion);
    const QPalette light = lightPalette();
    // The application's palette replaces the palettes a theme gives single
    // classes (menus, item views); the tooltips keep one of their own.
    QApplication::setPalette(light);
    QToolTip::setPalette(light);
}

} // namespace kx

#include "platform/ui/light_window.h"

#include "platform/light_palette.h"

#include <QWidget>

namespace kx {

void keepLightPalette(QWidget *window) {
    window->setPalette(lightPalette());
    // The background is filled from the palette, not left to a style that may
    // paint the desktop's own.
    window->setAutoFillBackground(true);
}

} // namespace kx

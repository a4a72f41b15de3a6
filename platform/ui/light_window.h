#pragma once
// A window whose fixed colours need a light background keeps the light palette
// (platform/light_palette.h); its child windows and menus follow the desktop.
class QWidget;

namespace kx {

void keepLightPalette(QWidget *window);

} // namespace kx

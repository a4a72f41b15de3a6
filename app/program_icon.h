#pragma once
// The program's own icon, painted: the window, the tray and the launcher's icon
// files of an install all show this one picture.
#include <QImage>

namespace kx {

// A calendar leaf with a red top and a day number, size × size pixels, on a
// transparent background; at 16 and 22 pixels (panels, menus) the leaf is drawn
// on the pixel grid, with day cells instead of the number.
QImage programIconImage(int size);

} // namespace kx

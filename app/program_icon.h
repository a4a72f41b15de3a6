#pragma once
// The program's own icon, painted: the window, the tray and the launcher's icon
// files of an install all show this one picture.
#include <QImage>

namespace kx {

// A calendar leaf with a red top and a day number, size × size pixels, on a
// transparent background.
QImage programIconImage(int size);

} // namespace kx

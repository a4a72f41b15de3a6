// Icons of the main window (Form1): its commands' and the program's own.
#pragma once
// The main window's icons: its commands' (platform/command_icon.h) and the
// program's own.
#include "platform/command_icon.h"

#include <QIcon>

namespace kx {

// The program's own icon (window, tray).
QIcon programIcon();

} // namespace kx

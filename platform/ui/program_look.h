#pragma once
// The program's one look: every window, menu, message box and tooltip of the
// program on the light palette (platform/light_palette.h), whatever the
// desktop's theme. The event kinds' colours (navy, maroon, the user's) are drawn
// on a light face, and windows of two themes side by side would read as two
// programs. Dialogs the desktop draws itself (its file dialogs) follow the desktop.

namespace kx {

// Called once by the program after the application is made, before its first
// window. Keeps the desktop's style where it draws with the palette it is given;
// a style whose own palette is dark paints dark faces of its own, and gives way
// to Fusion.
void useProgramLook();

} // namespace kx

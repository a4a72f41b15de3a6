// The connection to the display server, tuned for a window that stays open all day.
#pragma once

namespace kx {

// On X11, gives the connection a send buffer that holds a whole repaint of the
// main window. With the default one a repaint of the rotating rows fills it, and
// the program sleeps until the server has read the rest: more wakeups of an idle
// window than its one-second clock needs. Elsewhere nothing happens.
void tuneDisplayConnection();

} // namespace kx

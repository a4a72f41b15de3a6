// Start-up steps of the main window (Form1) that other windows carry out; empty until built.
#pragma once
// Steps of the start-up and of the main window's show that other parts of the
// program carry out. Until a part lands, its step is an empty routine here, so
// that the start-up keeps its order; the call sites in main_window_start.cpp and
// main.cpp switch to the real routine when it comes.
#include <QDateTime>

class MainWindow;

namespace pending {

// Sun and moon: today's times into the main window (nastav_slunce_mesic, mode 0).
void nastav_slunce_mesic(MainWindow &form, const QDateTime &when);

} // namespace pending

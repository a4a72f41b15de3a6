// Main-timer steps of the main window (Form1) that other windows carry out; empty until built.
#pragma once
// Steps of the main timer's tick that other parts of the program carry out. Until
// a part lands its step is an empty routine here, so the tick keeps its order; the
// call sites in main_window_timer.cpp switch to the real routine when it comes.
class MainWindow;

namespace pending {

// Task list: when it is open, its show handler again and the focus on its list.
// True when it was open.
bool obnovseznamukolu();

} // namespace pending

// Main-timer steps of the main window (Form1) that other windows carry out; empty until built.
#pragma once
// Steps of the main timer's tick that other parts of the program carry out. Until
// a part lands its step is an empty routine here, so the tick keeps its order; the
// call sites in main_window_timer.cpp switch to the real routine when it comes.
class MainWindow;

namespace pending {

// Alarm clock: the countdown line, the tray hint and the ringing window at the
// alarm's minute (every tick).
void odpocetbudiku(MainWindow &form);
// Timed program launches: the launch rule (the timer calls it during the first
// 4 seconds of a minute and on its first check after start).
void spustprogramy(MainWindow &form);
// Task list: when it is open, its show handler again and the focus on its list.
// True when it was open.
bool obnovseznamukolu();

} // namespace pending

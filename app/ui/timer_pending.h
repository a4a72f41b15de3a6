// Main-timer steps of the main window (Form1) that other windows carry out.
#pragma once

namespace kx {

// Steps of the main timer's tick that another window carries out. Once a task
// that the tick popped up is saved, the open task list shows it anew
// (upozornenanaukol in second_tick.cpp); the tick calls the step here and
// does not reach into the task list itself.
class MainWindow;

namespace pending {

// Task list: when it is open, its show handler again and the focus on its list.
// True when it was open.
bool obnovseznamukolu();

} // namespace pending

} // namespace kx

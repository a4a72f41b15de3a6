#include "app/ui/timer_pending.h"

namespace pending {

void odpocetbudiku(MainWindow &) {}                // alarm clock
void spustprogramy(MainWindow &) {}                // timed program launches
bool obnovseznamukolu() { return false; }      // task list

} // namespace pending

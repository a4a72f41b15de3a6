#include "app/timer_pending.h"

namespace pending {

void odpocetbudiku(TForm1 &) {}                // alarm clock
void spustprogramy(TForm1 &) {}                // timed program launches
bool obnovseznamukolu() { return false; }      // task list

} // namespace pending

/*
 * Keeps the one function-local RemindersState and resets it by assigning a fresh default object.
 */
#include "reminders/state.h"

namespace kx {

RemindersState &remindersState() {
    static RemindersState state;
    return state;
}

void resetRemindersState() { remindersState() = RemindersState(); }

} // namespace kx

/*
 * Gives every caller the same RecordsState, built on first use, and resets it.
 */
#include "records/state.h"

#include "platform/ini.h"

namespace kx {

RecordsState &recordsState() {
    static RecordsState state;
    return state;
}

// Assigning a default object releases the previously owned data document.
void resetRecordsState() { recordsState() = RecordsState(); }

} // namespace kx

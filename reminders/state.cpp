#include "reminders/state.h"

#include "records/state.h"
#include "texts/state.h"

namespace kx {

AppState &appState() {
    static AppState state;
    return state;
}

void resetAppState() { appState() = AppState(); }

void resetProgramState() {
    resetTextsState();
    resetRecordsState();
    resetAppState();
}

} // namespace kx

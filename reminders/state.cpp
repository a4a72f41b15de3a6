#include "reminders/state.h"

namespace kx {

AppState &appState() {
    static AppState state;
    return state;
}

void resetAppState() { appState() = AppState(); }

} // namespace kx

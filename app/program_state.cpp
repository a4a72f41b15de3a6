/*
 * Resets the shared state of each subsystem in turn, texts first and the sound player's flags
 * last.
 */
#include "app/program_state.h"

#include "platform/sound.h"
#include "records/state.h"
#include "reminders/state.h"
#include "texts/state.h"
#include "tools/state.h"
#include "views/state.h"

namespace kx {

void resetProgramState() {
    resetTextsState();
    resetRecordsState();
    resetRemindersState();
    resetViewsState();
    resetToolsState();
    resetSoundPlayerState();
}

} // namespace kx

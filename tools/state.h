#pragma once
// The tools subsystem's shared state: the greeting wizard's hand-over, the notes
// pad's flags and the alarm clock's run state. One object, so that a test can
// start afresh with kx::resetToolsState(); code names the object
// (toolsState().alarms.budik). The sound player's flags are its own
// (platform/sound.h).
#include "tools/alarms.h"
#include "tools/greetings.h"

namespace kx {

struct ToolsState {
    // The greeting wizard's page, sender, recipient, occasion and pending request;
    // the current reminders preset them before they open the wizard.
    GreetingWizardState pruvodce;
    // The notes pad exists (the opener brings it to the front) / its text changed.
    bool otevrenepoznamky = false;
    bool zmenenepoznamky = false;
    // The nearest alarm, the open alarm windows and the ring loop.
    AlarmState alarms;
    // The almanac month window: 1 almanac, 2 weather sayings, 3 on this day; and
    // the month it shows (1..12).
    int rezimkalendaria = 1;
    int zobrazenymesic = 1;
};

ToolsState &toolsState();
void resetToolsState();

} // namespace kx

#pragma once
// The tools subsystem's shared state: the sound player's words, the greeting
// wizard's hand-over, the notes pad's flags and the alarm clock's run state. One
// object, so that a test can start afresh with kx::resetToolsState(); code names
// the object (toolsState().alarms.budik).
#include "tools/alarms.h"
#include "tools/greetings.h"

namespace kx {

struct ToolsState {
    // Set while a sound host exists: from a play until the host is freed. After a
    // sound has ended the silent host stays (and the flag with it) until the next
    // play or stop, except while the alarm's ringing window is open.
    bool prehravacvytvoren = false;
    // Set by the alarm clock while its ringing window is open; read by the sound layer.
    bool otevrenozvoneni = false;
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


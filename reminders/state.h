#pragma once
// The reminders subsystem's shared state: the event table of the engine and the
// open-window words of the reminder windows. One object, so that a test can start
// afresh with kx::resetRemindersState(); code names the object
// (kx::remindersState().tabulkaoslav).
#include "reminders/engine.h"

#include <vector>

namespace kx {

struct RemindersState {
    // The event table of the last engine run and its row count.
    EventTable tabulkaoslav;
    int pocetoslav = 0;
    // The switched-on reminders the last engine run counted (EngineResult::switchedOn).
    int switchedOn = 0;
    // Set from the current reminders' show to their close.
    int otevreneupozorneni = 0;
    // Seconds left in the countdown window.
    int zbyvajicisekundy = 7;
    // Days per month with February 28 (index 1..12).
    int delkymesicu[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
};

RemindersState &remindersState();
void resetRemindersState();

} // namespace kx

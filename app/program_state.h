#pragma once
// The program's shared state as one: each subsystem keeps its own object, and a
// test that starts clean makes them all afresh at once.

namespace kx {

// Texts, records, reminders, views and tools afresh, and the sound player's flags.
void resetProgramState();

} // namespace kx

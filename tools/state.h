#pragma once
// The tools subsystem's shared state: the sound player's words. One object, so that
// a test can start afresh with kx::resetToolsState(); the Parts' names are
// references into it.

namespace kx {

struct ToolsState {
    // Set while a sound host exists: from a play until the host is freed. After a
    // sound has ended the silent host stays (and the flag with it) until the next
    // play or stop, except while the alarm's ringing window is open.
    bool prehravacvytvoren = false;
    // Set by the alarm clock while its ringing window is open; read by the sound layer.
    bool otevrenozvoneni = false;
};

ToolsState &toolsState();
void resetToolsState();

} // namespace kx

inline bool &prehravacvytvoren = kx::toolsState().prehravacvytvoren;
inline bool &otevrenozvoneni = kx::toolsState().otevrenozvoneni;

#pragma once
// Sound playback: one file at a time, started without waiting. Every sound of the
// program (reminders, tasks, the settings' test buttons, the alarm clock) goes
// through prehrajsoubor.
#include <QString>
#include <QStringList>

namespace kx {

// Plays a WAV or MIDI file once, without waiting; a sound that plays is cut off.
// A file that does not exist changes nothing (the playing sound goes on); a file
// that cannot be played, or a machine without an audio output, stays silent.
// A sound named in the program folder that is not there is taken from the files
// installed with the program (the default "sound.wav").
void prehrajsoubor(const QString &file);
// Stops the sound and frees its host; nothing happens when there is none.
void zastavzvuk();

// The player's flags as other parts of the program see them. One object, so that
// a test can start afresh with kx::resetSoundPlayerState().
struct SoundPlayerState {
    // Set while a sound host exists: from a play until the host is freed. After a
    // sound has ended the silent host stays (and the flag with it) until the next
    // play or stop, except while the alarm's ringing window is open.
    bool prehravacvytvoren = false;
    // Set by the alarm clock while its ringing window is open: an ended sound then
    // frees its host at once, so that the ring loop knows to play the next.
    bool otevrenozvoneni = false;
};
SoundPlayerState &soundPlayerState();
void resetSoundPlayerState();

enum class SoundState {
    None,    // no host
    Playing, // started, its length not yet passed
    Ended,   // silent host: the length has passed
    Failed,  // the file could not be opened or played, or there is no audio output
};
SoundState soundState();
// Length of the current sound in milliseconds; 0 while unknown or without a host.
int soundLength();
// The files handed to the player since the last clear (after the existence check).
const QStringList &soundLog();
void clearSoundLog();

} // namespace kx

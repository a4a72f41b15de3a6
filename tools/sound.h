#pragma once
// Sound playback: one file at a time, started without waiting. Every sound of the
// program (reminders, tasks, the settings' test buttons, the alarm clock) goes
// through prehrajsoubor.
#include <QString>
#include <QStringList>


// Plays a WAV or MIDI file once, without waiting; a sound that plays is cut off.
// A file that does not exist changes nothing (the playing sound goes on); a file
// that cannot be played, or a machine without an audio output, stays silent.
// A sound named in the program folder that is not there is taken from the files
// installed with the program (the default "sound.wav").
void prehrajsoubor(const QString &file);
// Stops the sound and frees its host; nothing happens when there is none.
void zastavzvuk();

namespace kx {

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

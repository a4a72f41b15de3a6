#pragma once
// The audio side of sound playback. It lives in a module of its own that is
// loaded with the first sound: the media libraries behind it (the audio server's
// client, the codecs) would otherwise be loaded, and held in memory, by every
// start of the program, most of which play nothing.
#include <QObject>
#include <QString>

#include <functional>

namespace kx {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual bool hasAudioOutput() = 0;
    // Starts the file on a player that belongs to owner (it goes with it).
    // onError: the file cannot be played; onDuration: its length became known.
    virtual void play(QObject *owner, const QString &path, std::function<void()> onError,
                      std::function<void(qint64)> onDuration) = 0;
    // Stops what plays on the players of owner.
    virtual void stop(QObject *owner) = 0;
};

// The loaded module's backend, or nullptr when the module cannot be loaded (the
// program then stays silent, as on a machine without sound).
SoundBackend *soundBackend();
// Tests: plays through backend instead of the module's (nullptr: the module's again).
void useSoundBackend(SoundBackend *backend);

} // namespace kx

// The module's one entry point.
extern "C" kx::SoundBackend *kalvorix_sound_backend();

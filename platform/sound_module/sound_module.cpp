// The sound module: plays files with Qt Multimedia for the program's sound
// playback (platform/sound.cpp), which loads it on the first sound.
#include "platform/sound_backend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// Each play makes a new output and player as children of owner and deletes neither, so they live
// as long as owner does.
class MultimediaBackend : public kx::SoundBackend {
public:
    // True when Qt Multimedia lists at least one audio output device.
    bool hasAudioOutput() override { return !QMediaDevices::audioOutputs().isEmpty(); }

    void play(QObject *owner, const QString &path, std::function<void()> onError,
              std::function<void(qint64)> onDuration) override {
        auto *output = new QAudioOutput(owner);
        auto *player = new QMediaPlayer(owner);
        player->setAudioOutput(output);
        // The connections use owner as their context, so the callbacks stop with owner's
        // destruction.
        QObject::connect(player, &QMediaPlayer::errorOccurred, owner, [onError] { onError(); });
        QObject::connect(player, &QMediaPlayer::durationChanged, owner, [onDuration](qint64 ms) { onDuration(ms); });
        player->setSource(QUrl::fromLocalFile(path));
        player->play();
    }

    // Stops every player directly under owner, those of earlier plays included, without deleting
    // any.
    void stop(QObject *owner) override {
        for (QMediaPlayer *player : owner->findChildren<QMediaPlayer *>(Qt::FindDirectChildrenOnly))
            player->stop();
    }
};

} // namespace

// Every call returns the same static backend, built on the first call.
extern "C" Q_DECL_EXPORT kx::SoundBackend *kalvorix_sound_backend() {
    static MultimediaBackend backend;
    return &backend;
}

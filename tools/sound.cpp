#include "tools/sound.h"

#include "platform/folders.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QObject>
#include <QTimer>
#include <QUrl>


namespace kx {
namespace {

// The player of one sound. Its timer runs for the sound's length: the end of a
// sound is known by time, as the alarm clock expects it.
class SoundHost : public QObject {
public:
    QMediaPlayer *player = nullptr;
    QAudioOutput *output = nullptr;
    QTimer endTimer;
    SoundState state = SoundState::Playing;
    int length = 0;

    SoundHost() { prehravacvytvoren = true; }
    ~SoundHost() override {
        if (player)
            player->stop();
        prehravacvytvoren = false;
    }
};

SoundHost *g_host = nullptr;
QStringList g_log;

void freeHost() {
    delete g_host;
    g_host = nullptr;
}

void useGStreamer() {
    // The FFmpeg backend plays no MIDI and fails without an audio device.
    static const bool once = [] {
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
        return true;
    }();
    (void)once;
}

QString resolveSoundFile(const QString &file) {
    if (file.isEmpty())
        return QString();
    const QFileInfo info(file);
    if (info.isFile())
        return info.absoluteFilePath();
    // The settings name the program folder's sound; the program brings its own copy.
    const bool inProgramFolder =
        info.isRelative() || QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(programFolder());
    return inProgramFolder ? findDataFile(info.fileName()) : QString();
}

void onEndTimer(SoundHost *host) {
    if (host != g_host)
        return;
    if (host->state == SoundState::Playing)
        host->state = SoundState::Ended;
    if (!otevrenozvoneni)
        return; // the silent host stays; the timer fires again after the same length
    host->endTimer.stop();
    g_host = nullptr;
    prehravacvytvoren = false;
    host->deleteLater(); // freed once this timer event has returned
}

void fail(SoundHost *host) {
    host->state = SoundState::Failed;
    host->endTimer.stop();
    if (host->player)
        host->player->stop();
}

} // namespace

SoundState soundState() { return g_host ? g_host->state : SoundState::None; }
int soundLength() { return g_host ? g_host->length : 0; }
const QStringList &soundLog() { return g_log; }
void clearSoundLog() { g_log.clear(); }

} // namespace kx

void prehrajsoubor(const QString &file) {
    using namespace kx;
    const QString path = resolveSoundFile(file);
    if (path.isEmpty())
        return;
    freeHost();
    auto *host = new SoundHost;
    g_host = host;
    g_log.append(path);

    useGStreamer();
    if (QMediaDevices::audioOutputs().isEmpty()) {
        fail(host); // no audio output: silent, never a message in the middle of a reminder
        return;
    }
    host->output = new QAudioOutput(host);
    host->player = new QMediaPlayer(host);
    host->player->setAudioOutput(host->output);
    QObject::connect(&host->endTimer, &QTimer::timeout, host, [host] { onEndTimer(host); });
    QObject::connect(host->player, &QMediaPlayer::errorOccurred, host, [host] { fail(host); });
    QObject::connect(host->player, &QMediaPlayer::durationChanged, host, [host](qint64 ms) {
        // A length of 0 never ends the host by time, as a timer of no interval would not fire.
        if (host->state != SoundState::Playing || ms <= 0 || host->length > 0)
            return;
        host->length = int(qMin<qint64>(ms, std::numeric_limits<int>::max()));
        host->endTimer.start(host->length);
    });
    host->player->setSource(QUrl::fromLocalFile(path));
    host->player->play();
}

void zastavzvuk() { kx::freeHost(); }

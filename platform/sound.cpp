#include "platform/sound.h"

#include "platform/folders.h"
#include "platform/sound_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QObject>
#include <QTimer>

namespace kx {

namespace {

// The player of one sound. Its timer runs for the sound's length: the end of a
// sound is known by time, as the alarm clock expects it.
class SoundHost : public QObject {
public:
    SoundBackend *backend = nullptr; // set while a player belongs to the host
    QTimer endTimer;
    SoundState state = SoundState::Playing;
    int length = 0;

    SoundHost();
    ~SoundHost() override;
};

SoundHost *g_host = nullptr;
SoundBackend *g_backendInUse = nullptr; // tests' stand-in for the module
QStringList g_log;

SoundHost::SoundHost() { soundPlayerState().prehravacvytvoren = true; }

// A host that ended during ringing is freed after the ring loop may have started
// the next sound: only the current host's end clears the flag, and only its own
// player is stopped.
SoundHost::~SoundHost() {
    if (backend)
        backend->stop(this);
    if (g_host == this) {
        g_host = nullptr;
        soundPlayerState().prehravacvytvoren = false;
    }
}

void freeHost() { delete g_host; }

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
    if (!soundPlayerState().otevrenozvoneni)
        return; // the silent host stays; the timer fires again after the same length
    host->endTimer.stop();
    g_host = nullptr;
    soundPlayerState().prehravacvytvoren = false;
    host->deleteLater(); // freed once this timer event has returned
}

void fail(SoundHost *host) {
    host->state = SoundState::Failed;
    host->endTimer.stop();
    if (host->backend)
        host->backend->stop(host);
    // While the alarm rings a failed sound is over at once, as an ended one is, so the
    // ring loop counts on to its end instead of waiting for a host that stays.
    if (soundPlayerState().otevrenozvoneni && host == g_host) {
        g_host = nullptr;
        soundPlayerState().prehravacvytvoren = false;
        host->deleteLater();
    }
}

} // namespace

SoundBackend *soundBackend() {
    static SoundBackend *const backend = []() -> SoundBackend * {
        using Entry = SoundBackend *(*)();
        // Beside the program in the build tree, in lib/kalvorix of an install; a
        // build tree's test programs live apart from it.
        const QString dir = QCoreApplication::applicationDirPath();
        QStringList candidates{dir + QStringLiteral("/libkalvorix-sound.so"),
                               dir + QStringLiteral("/../lib/kalvorix/libkalvorix-sound.so")};
#ifdef KX_SOUND_MODULE_BUILT
        candidates.append(QStringLiteral(KX_SOUND_MODULE_BUILT));
#endif
        for (const QString &file : candidates) {
            if (!QFileInfo::exists(file))
                continue;
            QLibrary module(file);
            if (auto entry = reinterpret_cast<Entry>(module.resolve("kalvorix_sound_backend")))
                return entry();
        }
        return nullptr;
    }();
    return backend;
}

SoundPlayerState &soundPlayerState() {
    static SoundPlayerState state;
    return state;
}

void resetSoundPlayerState() { soundPlayerState() = SoundPlayerState(); }

void useSoundBackend(SoundBackend *backend) { g_backendInUse = backend; }

SoundState soundState() { return g_host ? g_host->state : SoundState::None; }
int soundLength() { return g_host ? g_host->length : 0; }
const QStringList &soundLog() { return g_log; }
void clearSoundLog() { g_log.clear(); }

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
    SoundBackend *backend = g_backendInUse ? g_backendInUse : soundBackend();
    if (!backend || !backend->hasAudioOutput()) {
        fail(host); // no audio output: silent, never a message in the middle of a reminder
        return;
    }
    host->backend = backend;
    QObject::connect(&host->endTimer, &QTimer::timeout, host, [host] { onEndTimer(host); });
    backend->play(
        host, path, [host] { fail(host); },
        [host](qint64 ms) {
            // A length of 0 never ends the host by time, as a timer of no interval would not fire.
            if (host->state != SoundState::Playing || ms <= 0 || host->length > 0)
                return;
            host->length = int(qMin<qint64>(ms, std::numeric_limits<int>::max()));
            host->endTimer.start(host->length);
        });
}

void zastavzvuk() { kx::freeHost(); }

} // namespace kx

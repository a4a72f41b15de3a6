// Sound playback: one sound at a time, silence instead of errors, and the end of
// a sound as the alarm clock sees it. With an audio output (a PulseAudio server)
// the sounds really play; without one every play must stay silent.
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "platform/sound.h"
#include "platform/sound_backend.h"
#include "support/testenv.h"
#include "tools/state.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <vector>

using namespace kx;

namespace {

bool haveAudioOutput() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return soundBackend() && soundBackend()->hasAudioOutput();
}

QString installedSound() { return installedDataFolder() + QStringLiteral("/sound.wav"); }

void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits for done; the bound is one only a hang reaches.
bool waitFor(const std::function<bool()> &done, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        wait(20);
    return done();
}

// A player that plays nothing: the test says when a sound's length is known, and
// each host's deletion is the test's to make, at the moment it chooses.
class FakePlayer : public QObject, public SoundBackend {
public:
    struct Play {
        QPointer<QObject> host;
        std::function<void(qint64)> lengthKnown;
        int stops = 0;
    };
    std::vector<Play> plays;

    bool hasAudioOutput() override { return true; }
    void play(QObject *owner, const QString &, std::function<void()>, std::function<void(qint64)> onDuration) override {
        plays.push_back({owner, std::move(onDuration), 0});
        owner->installEventFilter(this);
    }
    void stop(QObject *owner) override {
        for (Play &p : plays)
            if (p.host == owner)
                ++p.stops;
    }
    // A host that freed itself waits for the test's delete.
    bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::DeferredDelete; }
};

class Sound : public test::Fixture {
protected:
    void SetUp() override {
        zastavzvuk();
        clearSoundLog();
        soundPlayerState().otevrenozvoneni = false;
    }
    void TearDown() override {
        zastavzvuk();
        soundPlayerState().otevrenozvoneni = false;
    }
};

} // namespace

TEST_F(Sound, TheProgramBringsARealWaveSound) {
    QFile f(installedSound());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(44);
    EXPECT_TRUE(head.startsWith("RIFF"));
    EXPECT_EQ(head.mid(8, 4), "WAVE");
    EXPECT_GT(f.size(), 10000);
}

TEST_F(Sound, ThePlayerModuleIsFoundAndLoadsNoMediaLibraryBeforeTheFirstSound) {
    // Without the module every sound would be silent, with no message at all.
    const auto mediaLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
    };
    EXPECT_FALSE(mediaLoaded());
    ASSERT_NE(soundBackend(), nullptr);
    EXPECT_TRUE(mediaLoaded());
}

TEST_F(Sound, AMissingFileChangesNothingAndTheSoundThatPlaysGoesOn) {
    prehrajsoubor(home.programFolder() + "/nic.wav");
    EXPECT_FALSE(soundPlayerState().prehravacvytvoren);
    EXPECT_EQ(soundState(), SoundState::None);

    prehrajsoubor(installedSound());
    ASSERT_TRUE(soundPlayerState().prehravacvytvoren);
    const SoundState before = soundState();
    prehrajsoubor(home.programFolder() + "/nic.wav");
    prehrajsoubor(QString());
    EXPECT_TRUE(soundPlayerState().prehravacvytvoren);
    EXPECT_EQ(soundState(), before);
    EXPECT_EQ(soundLog(), QStringList{installedSound()});
    EXPECT_TRUE(MessageBoxes::log().isEmpty());
}

TEST_F(Sound, TheProgramFoldersSoundComesFromTheInstalledFilesWhenTheFolderHasNone) {
    prehrajsoubor(programFile("sound.wav"));
    EXPECT_EQ(soundLog(), QStringList{installedSound()});
    EXPECT_TRUE(soundPlayerState().prehravacvytvoren);
    // Elsewhere a missing file stays missing.
    clearSoundLog();
    prehrajsoubor(home.dataHome() + "/sound.wav");
    EXPECT_TRUE(soundLog().isEmpty());
}

TEST_F(Sound, ANewSoundReplacesThePlayingOneAndAStopFreesTheHost) {
    const QString copy = home.programFolder() + "/druhy.wav";
    ASSERT_TRUE(QFile::copy(installedSound(), copy));
    prehrajsoubor(installedSound());
    prehrajsoubor(copy);
    EXPECT_EQ(soundLog(), (QStringList{installedSound(), copy}));
    EXPECT_TRUE(soundPlayerState().prehravacvytvoren);
    zastavzvuk();
    EXPECT_FALSE(soundPlayerState().prehravacvytvoren);
    EXPECT_EQ(soundState(), SoundState::None);
    zastavzvuk(); // a second stop is harmless
    EXPECT_FALSE(soundPlayerState().prehravacvytvoren);
}

TEST_F(Sound, AFileThatIsNoSoundIsSilentWithoutAMessage) {
    const QString bad = home.programFolder() + "/pokazeny.wav";
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a sound at all");
    f.close();
    prehrajsoubor(bad);
    EXPECT_TRUE(soundPlayerState().prehravacvytvoren); // the failed host stays until the next play or stop
    EXPECT_TRUE(waitFor([] { return soundState() == SoundState::Failed; }));
    EXPECT_TRUE(MessageBoxes::log().isEmpty());
}

// A General MIDI file of two quarter notes at 120 beats a minute (one second).
QByteArray twoNoteMidi() {
    const QByteArray track = QByteArray::fromHex("00c000"     // piano
                                                 "00903c64"   // C on
                                                 "60803c00"   // a quarter later: off
                                                 "00904064"   // E on
                                                 "60804000"   // off
                                                 "00ff2f00"); // end of track
    QByteArray midi = QByteArray::fromHex("4d546864"
                                          "00000006"
                                          "0000"
                                          "0001"
                                          "0060"); // one track, 96 ticks a quarter
    midi += "MTrk";
    const quint32 n = quint32(track.size());
    midi += char(n >> 24);
    midi += char(n >> 16);
    midi += char(n >> 8);
    midi += char(n);
    midi += track;
    return midi;
}

TEST_F(Sound, AMidiFilePlaysToItsEnd) {
    if (!haveAudioOutput())
        GTEST_SKIP() << "no audio output (start a PulseAudio server to run this)";
    const QString path = home.programFolder() + "/melodie.mid";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(twoNoteMidi());
    f.close();
    prehrajsoubor(path);
    ASSERT_TRUE(waitFor([] { return soundLength() > 0 || soundState() == SoundState::Failed; }));
    EXPECT_NE(soundState(), SoundState::Failed);
    EXPECT_NEAR(soundLength(), 1000, 150);
    EXPECT_TRUE(waitFor([] { return soundState() == SoundState::Ended; }));
}

TEST_F(Sound, WithoutAnAudioOutputEverySoundIsSilent) {
    if (haveAudioOutput())
        GTEST_SKIP() << "an audio output exists here";
    prehrajsoubor(installedSound());
    EXPECT_EQ(soundState(), SoundState::Failed);
    EXPECT_TRUE(soundPlayerState().prehravacvytvoren);
    EXPECT_TRUE(MessageBoxes::log().isEmpty());
}

TEST_F(Sound, ASoundEndsAfterItsLengthAndFreesItsHostOnlyWhileTheAlarmRings) {
    if (!haveAudioOutput())
        GTEST_SKIP() << "no audio output (start a PulseAudio server to run this)";
    prehrajsoubor(installedSound());
    ASSERT_TRUE(waitFor([] { return soundLength() > 0; }));
    EXPECT_NEAR(soundLength(), 900, 60);
    ASSERT_TRUE(waitFor([] { return soundState() == SoundState::Ended; }));
    wait(200);
    EXPECT_TRUE(soundPlayerState().prehravacvytvoren); // the silent host stays after an ordinary sound

    soundPlayerState().otevrenozvoneni = true;
    prehrajsoubor(installedSound());
    ASSERT_TRUE(waitFor([] { return !soundPlayerState().prehravacvytvoren; }));
    EXPECT_EQ(soundState(), SoundState::None);
}

class SoundOnAFakePlayer : public Sound {
protected:
    void SetUp() override {
        Sound::SetUp();
        useSoundBackend(&player);
    }
    void TearDown() override {
        Sound::TearDown();
        useSoundBackend(nullptr);
    }
    FakePlayer player;
};

TEST_F(SoundOnAFakePlayer, AnEndedHostFreedLateNeverEndsTheSoundPlayedAfterIt) {
    // The alarm rings: each ended sound frees its host, and the ring loop may start
    // the next sound before the ended host is gone.
    soundPlayerState().otevrenozvoneni = true;
    const QString copy = home.programFolder() + "/druhy.wav";
    ASSERT_TRUE(QFile::copy(installedSound(), copy));

    prehrajsoubor(installedSound());
    ASSERT_EQ(player.plays.size(), 1u);
    player.plays[0].lengthKnown(20);
    ASSERT_TRUE(waitFor([] { return !soundPlayerState().prehravacvytvoren; }));
    ASSERT_TRUE(player.plays[0].host); // ended, not yet deleted

    prehrajsoubor(copy);
    ASSERT_EQ(player.plays.size(), 2u);
    player.plays[1].lengthKnown(200);
    delete player.plays[0].host.data(); // the first host goes after the second started
    QCoreApplication::processEvents();
    EXPECT_TRUE(soundPlayerState().prehravacvytvoren);
    EXPECT_EQ(soundState(), SoundState::Playing);
    EXPECT_EQ(soundLength(), 200);
    EXPECT_EQ(player.plays[1].stops, 0);

    // The second sound ends by its own length, and only then frees its host.
    ASSERT_TRUE(waitFor([] { return !soundPlayerState().prehravacvytvoren; }));
    EXPECT_EQ(soundState(), SoundState::None);
    EXPECT_EQ(player.plays[1].stops, 0);
    delete player.plays[1].host.data();
    EXPECT_FALSE(soundPlayerState().prehravacvytvoren);

    // A stop frees the host that plays; a late end of an older host changes nothing.
    prehrajsoubor(installedSound());
    ASSERT_EQ(player.plays.size(), 3u);
    zastavzvuk();
    EXPECT_EQ(player.plays[2].stops, 1);
    EXPECT_FALSE(soundPlayerState().prehravacvytvoren);
}

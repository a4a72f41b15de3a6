// Sound playback: one sound at a time, silence instead of errors, and the end of
// a sound as the alarm clock sees it. With an audio output (a PulseAudio server)
// the sounds really play; without one every play must stay silent.
#include "platform/folders.h"
#include "platform/message_boxes.h"
#include "support/testenv.h"
#include "platform/sound.h"
#include "platform/sound_backend.h"
#include "tools/state.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QTimer>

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

bool waitFor(const std::function<bool()> &done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        wait(20);
    return done();
}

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
    EXPECT_TRUE(waitFor([] { return soundState() == SoundState::Failed; }, 5000));
    EXPECT_TRUE(MessageBoxes::log().isEmpty());
}

// A General MIDI file of two quarter notes at 120 beats a minute (one second).
QByteArray twoNoteMidi() {
    const QByteArray track = QByteArray::fromHex("00c000"    // piano
                                                 "00903c64"  // C on
                                                 "60803c00"  // a quarter later: off
                                                 "00904064"  // E on
                                                 "60804000"  // off
                                                 "00ff2f00"); // end of track
    QByteArray midi = QByteArray::fromHex("4d546864" "00000006" "0000" "0001" "0060"); // one track, 96 ticks a quarter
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
    ASSERT_TRUE(waitFor([] { return soundLength() > 0 || soundState() == SoundState::Failed; }, 5000));
    EXPECT_NE(soundState(), SoundState::Failed);
    EXPECT_NEAR(soundLength(), 1000, 150);
    EXPECT_TRUE(waitFor([] { return soundState() == SoundState::Ended; }, 5000));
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
    ASSERT_TRUE(waitFor([] { return soundLength() > 0; }, 5000));
    EXPECT_NEAR(soundLength(), 900, 60);
    ASSERT_TRUE(waitFor([] { return soundState() == SoundState::Ended; }, 5000));
    wait(200);
    EXPECT_TRUE(soundPlayerState().prehravacvytvoren); // the silent host stays after an ordinary sound

    soundPlayerState().otevrenozvoneni = true;
    prehrajsoubor(installedSound());
    ASSERT_TRUE(waitFor([] { return !soundPlayerState().prehravacvytvoren; }, 5000));
    EXPECT_EQ(soundState(), SoundState::None);
}

#include "common/sound.h"

#include <gtest/gtest.h>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <chrono>
#include <string_view>
#include <thread>

#include "common/sound_player.h"
#include "tests/common/wave_builder.h"
#ifdef FALBRIN_MONITOR_RECORDER
#include "tests/common/monitor_recorder.h"
#endif

namespace falbrin {
namespace {

QByteArray Wave(int milliseconds) {
    const std::string bytes = wave_builder::MakeWave(milliseconds);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool HasOutput() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// Whatever the machine's audio: disabled and missing sounds play nothing, a waited sound has
// ended when the call returns, and nothing hangs without an output.
TEST(Sound, PlaysOnlyWhatItShouldAndNeverHangs) {
    PlayNamedSound(QStringLiteral("GFree"), true, false);  // disabled
    EXPECT_FALSE(SoundPlaying());
    PlayNamedSound(QStringLiteral("WNoSuchSound"), true, true);
    EXPECT_FALSE(SoundPlaying());
    PlayNamedSound(QStringLiteral("GFree"), true, true);  // a picture, not a sound
    EXPECT_FALSE(SoundPlaying());
    PlayWaveSound(QByteArray("RIFF....WAVEjunk"), false);
    EXPECT_FALSE(SoundPlaying());

    PlayWaveSound(Wave(150), true);
    EXPECT_FALSE(SoundPlaying());

    const bool output = HasOutput();
    PlayWaveSound(Wave(2000), false);
    EXPECT_EQ(SoundPlaying(), output) << "an asynchronous sound plays on while there is output";
    PlayWaveSound(Wave(100), true);  // replaces the long sound
    EXPECT_FALSE(SoundPlaying());
    PlayWaveSound(Wave(2000), false);
    StopSound();
    EXPECT_FALSE(SoundPlaying());
}

// A machine without audio (no sound server, no device): a sound that cannot be heard does not
// hold the caller for its length, and nothing counts as playing.
TEST(Sound, WithoutAnOutputEveryCallReturnsAtOnce) {
    if (HasOutput()) {
        GTEST_SKIP() << "this machine has an audio output";
    }
    constexpr int kLongMs = 10000;
    QElapsedTimer clock;
    clock.start();
    PlayWaveSound(Wave(kLongMs), true);
    EXPECT_LT(clock.elapsed(), kLongMs / 2) << "a waited sound without output held the caller";
    EXPECT_FALSE(SoundPlaying());
    PlayNamedSound(QStringLiteral("WTasoKo"), true, true);
    EXPECT_FALSE(SoundPlaying());
    PlayWaveSound(Wave(kLongMs), false);
    EXPECT_FALSE(SoundPlaying());
    StopSound();
    EXPECT_FALSE(SoundPlaying());
}

// With an audio output, a waited sound holds the caller until it has been played, and not
// much longer: a short sound too (an output that waits for a full buffer must still start it),
// and a sound that replaces a long one still playing.
TEST(Sound, AWaitedSoundHoldsTheCallerForItsLength) {
    if (!HasOutput()) {
        GTEST_SKIP() << "no audio output (no sound server)";
    }
    // A sound server may start a new stream on an idle device only after its longest latency
    // (PulseAudio's null sink: about two seconds). A silent stream kept open lets the device
    // settle at a short latency, and a first sound waits that settling out, so that what is
    // timed below is the player's own waiting.
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(1);
    format.setSampleRate(8000);
    QAudioSink awake(QMediaDevices::defaultAudioOutput(), format);
    QIODevice* silence = awake.start();
    ASSERT_NE(silence, nullptr);
    silence->write(QByteArray(awake.bytesFree(), '\0'));
    PlayWaveSound(Wave(300), true);

    struct Case {
        std::string_view what;
        int beforeMs;  // an asynchronous sound still playing when the timed one comes; 0: none
        int soundMs;
        int atMostMs;
    };
    const Case cases[] = {
        {"300 ms", 0, 300, 800},
        {"50 ms, shorter than the output's buffer", 0, 50, 800},
        {"300 ms replacing a long sound", 3000, 300, 800},
    };
    for (const Case& c : cases) {
        if (c.beforeMs > 0) {
            PlayWaveSound(Wave(c.beforeMs), false);
        }
        QElapsedTimer clock;
        clock.start();
        PlayWaveSound(Wave(c.soundMs), true);
        const qint64 held = clock.elapsed();
        EXPECT_GE(held, c.soundMs) << c.what << ": returned before the sound could be heard";
        EXPECT_LE(held, c.atMostMs) << c.what << ": held long after the sound";
        EXPECT_FALSE(SoundPlaying()) << c.what;
    }
    awake.stop();
}

#ifdef FALBRIN_MONITOR_RECORDER
// What reaches the output: its monitor is recorded around each waited sound, and the whole
// sound must be there, however late the output starts it (a sound server may hold a new stream
// back on an idle device) and however short it is. The monitor may miss the first few
// milliseconds of a stream; the check allows for that.
TEST(Sound, EveryWaitedSoundIsHeardWhole) {
    const auto recorder = MonitorRecorder::Open();
    if (!recorder || !HasOutput()) {
        GTEST_SKIP() << "no PulseAudio server";
    }
    constexpr auto kLead = std::chrono::milliseconds(200);   // the recording is running
    constexpr auto kAfter = std::chrono::milliseconds(300);  // the monitor has caught up
    constexpr int kThreshold = 256;                          // the test sound's level is 1024
    constexpr int kToleranceMs = 40;
    struct Case {
        std::string_view what;
        int soundMs;
    };
    const Case cases[] = {
        {"300 ms", 300},
        {"50 ms, shorter than the output's buffer", 50},
        {"a second", 1000},
    };
    for (const Case& c : cases) {
        recorder->start();
        std::this_thread::sleep_for(kLead);
        PlayWaveSound(Wave(c.soundMs), true);
        std::this_thread::sleep_for(kAfter);
        EXPECT_NEAR(AudibleMs(recorder->stop(), kThreshold), c.soundMs, kToleranceMs) << c.what;
    }
}
#endif

}  // namespace
}  // namespace falbrin

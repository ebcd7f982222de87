#include "common/sound.h"

#include <gtest/gtest.h>
#include <QAudioDevice>
#include <QMediaDevices>

#include "common/sound_player.h"
#include "tests/common/wave_builder.h"

namespace falbrin {
namespace {

QByteArray Wave(int milliseconds) {
    const std::string bytes = wave_builder::MakeWave(milliseconds);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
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

    const bool output = !QMediaDevices::defaultAudioOutput().isNull();
    PlayWaveSound(Wave(2000), false);
    EXPECT_EQ(SoundPlaying(), output) << "an asynchronous sound plays on while there is output";
    PlayWaveSound(Wave(100), true);  // replaces the long sound
    EXPECT_FALSE(SoundPlaying());
    PlayWaveSound(Wave(2000), false);
    StopSound();
    EXPECT_FALSE(SoundPlaying());
}

}  // namespace
}  // namespace falbrin

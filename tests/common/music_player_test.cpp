#include "common/music_player.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/midi_synth.h"
#include "common/resource_library.h"
#include "common/wave.h"
#include "common/word_table.h"
#include "wire/game_number.h"

namespace falbrin {
namespace {

constexpr int kGameNumber = net::kGameNumber;

// One quarter-second middle C, then the end of the track (format 0, 96 ticks a quarter).
const unsigned char kShortTune[] = {
    'M', 'T', 'h', 'd', 0,  0,    0,    6,    0,    0,    0,    1,    0,    96,   'M',  'T',  'r',
    'k', 0,   0,   0,   12, 0x00, 0x90, 0x3C, 0x64, 0x30, 0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An output that cannot open: a driver FluidSynth does not have.
MidiOutput NoOutput() {
    MidiOutput output;
    output.drivers = {"no-such-driver"};
    return output;
}

// FluidSynth's file driver: it plays in real time into a sound file instead of a device.
MidiOutput FileOutput(const QTemporaryDir& dir) {
    MidiOutput output;
    output.drivers = {"file"};
    output.renderFile = dir.filePath(QStringLiteral("render.wav")).toStdString();
    return output;
}

// Waits until the synthesiser has stopped on its own, or the limit has passed.
bool WaitUntilStopped(const MidiSynth& synth, int limitMs) {
    QElapsedTimer waited;
    waited.start();
    while (synth.playing() && waited.elapsed() < limitMs) {
        QThread::msleep(20);
    }
    return !synth.playing();
}

struct Reports {
    MusicPlayer::ReportError sink() {
        return [this](const QString& message) { messages.push_back(message); };
    }
    std::vector<QString> messages;
};

TEST(MusicPlayer, TheFileIsNamedByTheGameNumber) {
    EXPECT_EQ(MusicFileName(kGameNumber), QStringLiteral("temp38_25.mid"));
    const QTemporaryDir dir;
    const MusicPlayer player(kGameNumber, {}, dir.path(), NoOutput());
    EXPECT_EQ(player.musicFile(), dir.filePath(QStringLiteral("temp38_25.mid")));
}

// The first run writes the built-in tune; a second run finds the file and leaves it as it is.
TEST(MusicPlayer, PrepareWritesTheTuneOnce) {
    const QTemporaryDir dir;
    Reports reports;
    const auto tune = ReadBuiltinResource(kMusicResource, kTypeRawData);
    ASSERT_TRUE(tune.has_value());
    ASSERT_TRUE(tune->startsWith("MThd"));
    {
        MusicPlayer first(kGameNumber, reports.sink(), dir.path(), NoOutput());
        first.PrepareMusic();
        EXPECT_EQ(ReadAll(first.musicFile()), *tune);
    }
    const QString file = dir.filePath(MusicFileName(kGameNumber));
    WriteAll(file, QByteArray("left by the first run"));
    MusicPlayer second(kGameNumber, reports.sink(), dir.path(), NoOutput());
    second.PrepareMusic();
    EXPECT_EQ(ReadAll(file), QByteArray("left by the first run"));
    EXPECT_TRUE(reports.messages.empty());

    second.RemoveMusicFile();
    EXPECT_FALSE(QFile::exists(file));
}

TEST(MusicPlayer, AFileThatCannotBeWrittenIsReportedOnce) {
    const QTemporaryDir dir;
    SetLanguageIndex(kEnglish);
    Reports reports;
    MusicPlayer player(kGameNumber, reports.sink(), dir.filePath(QStringLiteral("no/such/folder")),
                       FileOutput(dir));
    player.PrepareMusic();
    player.PrepareMusic();
    ASSERT_EQ(reports.messages.size(), 1U);
    EXPECT_EQ(reports.messages[0], QStringLiteral("Can`t create music file!"));
    EXPECT_FALSE(player.PlayMusic());
    EXPECT_FALSE(player.MusicStopped());
    player.StopMusic();
}

// Without an audio output every call does nothing, and the timer is never asked to restart.
TEST(MusicPlayer, WithoutAudioOutputNothingPlays) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/falbrin-test-socket");
    struct Case {
        std::string_view what;
        MidiOutput output;
    };
    MidiOutput noServer;
    noServer.drivers = {"pulseaudio"};
    MidiOutput noSoundFont = NoOutput();
    noSoundFont.soundFont = "/nonexistent/sounds.sf2";
    MidiOutput noDriver;
    noDriver.drivers.clear();
    const Case cases[] = {
        {"unknown driver", NoOutput()},
        {"no sound server", noServer},
        {"no soundfont", noSoundFont},
        {"no driver at all", noDriver},
    };
    for (const Case& c : cases) {
        const QTemporaryDir dir;
        MusicPlayer player(kGameNumber, {}, dir.path(), c.output);
        player.PrepareMusic();
        EXPECT_TRUE(QFile::exists(player.musicFile())) << c.what;
        EXPECT_FALSE(player.PlayMusic()) << c.what;
        EXPECT_FALSE(player.MusicStopped()) << c.what;
        player.StopMusic();
        player.CloseMusic();
    }
    qunsetenv("PULSE_SERVER");
}

// Prepared off the window's thread: the player stays silent until the ready call comes as an
// event, then plays; when the asker has gone by then, nothing is called.
TEST(MusicPlayer, PreparedAsideItPlaysOnceReadyAndNotForAnAskerThatWent) {
    static int argc = 1;
    static char name[] = "test_common_music";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);  // left alive: Qt's globals must not outlive it
    }
    const QTemporaryDir dir;
    MusicPlayer player(kGameNumber, {}, dir.path(), FileOutput(dir));
    QObject asker;
    bool ready = false;
    player.PrepareMusicAside(&asker, [&ready] { ready = true; });
    EXPECT_FALSE(player.PlayMusic()) << "the synthesiser comes as an event";
    QElapsedTimer waited;
    waited.start();
    while (!ready && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_TRUE(ready);
    EXPECT_TRUE(player.PlayMusic());
    player.CloseMusic();

    const QTemporaryDir other;
    MusicPlayer late(kGameNumber, {}, other.path(), FileOutput(other));
    bool called = false;
    {
        QObject gone;
        late.PrepareMusicAside(&gone, [&called] { called = true; });
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    EXPECT_FALSE(late.PlayMusic());
}

// Played into a sound file: the tune sounds at once, a second start while it plays changes
// nothing, a stop is reported as stopped, and a deleted file is not played.
TEST(MusicPlayer, PlaysStopsAndReportsTheStop) {
    const QTemporaryDir dir;
    MusicPlayer player(kGameNumber, {}, dir.path(), FileOutput(dir));
    EXPECT_FALSE(player.PlayMusic()) << "not prepared yet";
    player.PrepareMusic();
    EXPECT_TRUE(player.MusicStopped());
    ASSERT_TRUE(player.PlayMusic());
    EXPECT_FALSE(player.MusicStopped());
    QThread::msleep(400);
    EXPECT_TRUE(player.PlayMusic());
    EXPECT_FALSE(player.MusicStopped());
    player.StopMusic();
    EXPECT_TRUE(player.MusicStopped());
    player.RemoveMusicFile();
    EXPECT_FALSE(player.PlayMusic());
    player.CloseMusic();

    // The file driver has written what it played: the first notes, loud enough and not clipped.
    const QByteArray rendered = ReadAll(dir.filePath(QStringLiteral("render.wav")));
    const auto sound = ParseWave(std::string_view(rendered.constData(), rendered.size()));
    ASSERT_TRUE(sound.has_value());
    ASSERT_EQ(sound->format.sample, WaveFormat::Sample::Int16);
    int peak = 0;
    for (std::size_t i = 0; i + 1 < sound->samples.size(); i += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, sound->samples.data() + i, sizeof sample);
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    EXPECT_GT(peak, 1000);
    EXPECT_LT(peak, 32000);
}

TEST(MidiSynth, ReportsTheEndOfATune) {
    const QTemporaryDir dir;
    const QString tune = dir.filePath(QStringLiteral("short.mid"));
    WriteAll(tune, QByteArray(reinterpret_cast<const char*>(kShortTune), sizeof kShortTune));
    WriteAll(dir.filePath(QStringLiteral("junk.mid")), QByteArray("no MIDI file"));
    const auto synth = MidiSynth::Open(FileOutput(dir));
    ASSERT_NE(synth, nullptr);
    EXPECT_FALSE(synth->play(dir.filePath(QStringLiteral("junk.mid")).toStdString()));
    EXPECT_FALSE(synth->play(dir.filePath(QStringLiteral("missing.mid")).toStdString()));
    EXPECT_FALSE(synth->playing());
    ASSERT_TRUE(synth->play(tune.toStdString()));
    EXPECT_TRUE(synth->playing());
    EXPECT_TRUE(WaitUntilStopped(*synth, 5000));
    ASSERT_TRUE(synth->play(tune.toStdString())) << "a tune that ended plays again";
    EXPECT_TRUE(synth->playing());
}

}  // namespace
}  // namespace falbrin

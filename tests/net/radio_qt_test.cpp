// The audio stream, the internet radio, its window and the music player against a real companion
// service started on loopback (its own stations and pieces). Where a PulseAudio server answers
// (the test script starts one with a null output when pulseaudio is installed), the output's
// monitor is recorded to prove that sound came out; without one those checks are skipped and the
// rest must still pass without hanging.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "client/internet_radio.h"
#include "client/web_curl_transport.h"
#include "common/audio_stream.h"
#include "common/mp3_frames.h"
#include "common/qt_path.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "windows/radio/media_player.h"
#include "windows/radio/radio_window.h"
#ifdef FALBRIN_MONITOR_RECORDER
#include "tests/common/monitor_recorder.h"
#endif
#include "tests/service/service_process.h"
#include "tests/widgets/design_test_host.h"

namespace falbrin::net {
namespace {

using namespace std::chrono_literals;
using service::ServiceProcess;
using service::SilentPort;

#ifdef FALBRIN_MONITOR_RECORDER
constexpr int kLoud = 300;  // a sample above this is sound, not silence
#endif

std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

// The folder whose parent holds the built libraries.
QString LibraryProgramFolder() {
    return QStringLiteral(FALBRIN_LIBRARY_DIR "/Falbrin/");
}

// Waits with the event loop turning until the stream has played this long.
bool PlaysFor(AudioStream& stream, std::int64_t ms, int timeoutMs = 15000) {
    const std::int64_t start = stream.Position();
    return QTest::qWaitFor([&] { return stream.Position() - start >= ms; }, timeoutMs);
}

class Radio : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        widgets::StartTestApplication("test_net_radio");
        RegisterBuiltinResources();
        SetLanguageIndex(kEnglish);
    }
    void SetUp() override {
        service_ = std::make_unique<ServiceProcess>();
        ASSERT_TRUE(service_->Started()) << service_->Log();
        ASSERT_TRUE(shared_.isValid());
    }
    void TearDown() override {
        if (service_) {
            EXPECT_EQ(service_->Stop(), 0) << service_->Log();
        }
    }
    std::string Base() const { return net::Base(service_->Port()); }
    RadioFolders Folders(const QString& program = LibraryProgramFolder()) const {
        return {program, ToPath(shared_.path()), ToPath(shared_.path()), {}};
    }
    InternetRadio::ListFetch ServerList() const {
        const std::string base = Base();
        return [base] {
            return CurlGet(base + "/radio/ZibRadio.ser", 5s, kMaxStationListBytes).reply;
        };
    }
    // A radio prepared with the service's list. It counts as having a sound output, so that
    // its streams run on a machine without sound too (silently); the refusal without one has a
    // test of its own.
    std::unique_ptr<InternetRadio> PreparedRadio(bool soundOutput = true) {
        auto radio = std::make_unique<InternetRadio>(Folders());
        radio->SetOutputCheck([soundOutput] { return soundOutput; });
        QSignalSpy ready(radio.get(), &InternetRadio::ready);
        radio->PrepareRadio(true, ServerList());
        EXPECT_TRUE(ready.count() > 0 || ready.wait(10000));
        return radio;
    }

    std::unique_ptr<ServiceProcess> service_;
    QTemporaryDir shared_;
};

TEST_F(Radio, TheServiceStationPlaysAndSoundComesOut) {
#ifdef FALBRIN_MONITOR_RECORDER
    const auto recorder = MonitorRecorder::Open();
    if (recorder) {
        recorder->start();
    }
#endif
    AudioStream stream(QString::fromStdString(Base() + "/radio/stream/1"), 100);
    stream.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stream.Playing(); }, 10000))
        << "the station never started to play";
    EXPECT_TRUE(PlaysFor(stream, 3000)) << "the position did not advance";
    EXPECT_EQ(stream.Length(), 0) << "an endless stream has no length";
    stream.SetVolume(40);
    EXPECT_EQ(stream.volume(), 40);
#ifdef FALBRIN_MONITOR_RECORDER
    if (recorder) {
        // The output runs a little behind the stream's position: three seconds played give
        // more than one second heard.
        const auto samples = recorder->stop();
        EXPECT_GT(AudibleMs(samples, kLoud), 500)
            << "the output received no sound (" << samples.size() << " samples recorded)";
        return;
    }
#endif
    GTEST_SKIP() << "no PulseAudio server: the stream played, the sound was not recorded";
}

TEST_F(Radio, StreamsThatCannotBeOpenedPlayNothingAndNeverHold) {
    SilentPort silent;
    ASSERT_GT(silent.Port(), 0);
    const std::vector<std::string> addresses = {
        Base() + "/radio/stream/9",                                 // no such station
        "http://127.0.0.1:" + std::to_string(silent.Port()) + "/",  // accepts, never answers
        "http://127.0.0.1:1/radio",                                 // refused
        "/nonexistent/folder/track.mp3"};
    for (const auto& address : addresses) {
        QElapsedTimer clock;
        clock.start();
        auto stream = std::make_unique<AudioStream>(QString::fromStdString(address), 50);
        stream->Play();
        EXPECT_LT(clock.elapsed(), 500) << address;
        QTest::qWait(300);
        EXPECT_EQ(stream->Position(), 0) << address;
        clock.restart();
        stream.reset();
        EXPECT_LT(clock.elapsed(), 2000) << "freeing the stream held the window: " << address;
    }
}

TEST_F(Radio, PreparesTogglesSwitchesStationsAndKeepsItsStateAcrossARestart) {
    auto radio = PreparedRadio();
    ASSERT_TRUE(radio->CanUse());
    EXPECT_TRUE(std::filesystem::exists(ToPath(shared_.path()) / "ZibRadio.ser"));
    const auto stations = radio->Stations();
    ASSERT_EQ(stations.size(), 2U);
    EXPECT_EQ(stations[0].url, Base() + "/radio/stream/1");
    EXPECT_EQ(radio->PictureName(), "GRadioR");
    EXPECT_FALSE(radio->state().Enabled);

    radio->SelectStation("ZIB0001");
    ASSERT_TRUE(radio->ToggleRadio());
    EXPECT_EQ(radio->PictureName(), "GRadioG");
    EXPECT_EQ(radio->Hint(), "Zib Internet-Radio: Falbrin Radio");
    ASSERT_NE(radio->stream(), nullptr);
    EXPECT_TRUE(PlaysFor(*radio->stream(), 500));

    // Another station: the old stream goes, the new one plays at the same volume.
    radio->SetVolume(70);
    radio->SelectStation("ZIB0002");
    EXPECT_EQ(radio->state().URL, Base() + "/radio/stream/2");
    EXPECT_EQ(radio->state().Resurs, "RRADIO_LOGO_FALBRIN2");
    ASSERT_NE(radio->stream(), nullptr);
    EXPECT_EQ(radio->stream()->volume(), 70);
    EXPECT_EQ(radio->stream()->url().toString().toStdString(), Base() + "/radio/stream/2");
    EXPECT_TRUE(PlaysFor(*radio->stream(), 500));

    // The options reload the list: the station, the volume and the sound stay.
    QSignalSpy reloaded(radio.get(), &InternetRadio::ready);
    radio->ReloadRadioList(true, ServerList());
    ASSERT_TRUE(reloaded.wait(10000));
    EXPECT_EQ(radio->state().Name, "Falbrin Radio Two");
    ASSERT_NE(radio->stream(), nullptr);
    EXPECT_EQ(radio->stream()->volume(), 70);
    EXPECT_TRUE(PlaysFor(*radio->stream(), 300));
    radio->SetFilter(14);
    radio->SaveState();
    radio.reset();

    // The next start finds the radio on, the second station, the volume and the filter; at the
    // end of the intro it plays and the background music makes way.
    auto again = PreparedRadio();
    EXPECT_TRUE(again->state().Enabled);
    EXPECT_EQ(again->state().Name, "Falbrin Radio Two");
    EXPECT_EQ(again->state().Volume, 70);
    EXPECT_EQ(again->state().KakStations, 14);
    QSignalSpy launched(again.get(), &InternetRadio::startedAtLaunch);
    again->StartAtLaunch();
    EXPECT_EQ(launched.count(), 1);
    ASSERT_NE(again->stream(), nullptr);
    EXPECT_TRUE(PlaysFor(*again->stream(), 500));
    ASSERT_TRUE(again->ToggleRadio());
    EXPECT_FALSE(again->state().Enabled);
    EXPECT_FALSE(again->stream()->Playing());
}

TEST_F(Radio, WithoutASoundOutputTheStationShowsAsOffAndTheUserIsTold) {
    auto radio = PreparedRadio(false);
    ASSERT_TRUE(radio->CanUse());
    radio->SelectStation("ZIB0001");
    // The switch refuses: no stream, the picture stays red, and the reason is the output.
    EXPECT_FALSE(radio->ToggleRadio());
    EXPECT_FALSE(radio->state().Enabled);
    EXPECT_EQ(radio->stream(), nullptr);
    EXPECT_EQ(radio->PictureName(), "GRadioR");
    EXPECT_EQ(radio->RefusalMessage(), "No sound output: the radio cannot play!");
    // The window's switch says the same.
    widgets::TestHost host(LibraryProgramFolder());
    {
        TFormRadio window(*radio, host);
        window.show();
        window.Image1Click();
        EXPECT_FALSE(radio->state().Enabled);
        ASSERT_EQ(host.notices.size(), 1U);
        EXPECT_EQ(host.notices[0].value(0), "No sound output: the radio cannot play!");
    }
    // A radio left on at the last close shows as off at the next start and does not play.
    auto withSound = PreparedRadio();
    ASSERT_TRUE(withSound->ToggleRadio());
    withSound->SaveState();
    withSound.reset();
    auto again = PreparedRadio(false);
    ASSERT_TRUE(again->state().Enabled);
    QSignalSpy launched(again.get(), &InternetRadio::startedAtLaunch);
    again->StartAtLaunch();
    EXPECT_EQ(launched.count(), 0);
    EXPECT_FALSE(again->state().Enabled);
    EXPECT_EQ(again->stream(), nullptr);
    EXPECT_EQ(again->PictureName(), "GRadioR");
}

TEST_F(Radio, WithoutTheLibraryOrTheListTheRadioCannotBeUsed) {
    QTemporaryDir bare;
    // No library beside this program folder.
    InternetRadio noLibrary(Folders(bare.path() + QStringLiteral("/program/")));
    noLibrary.PrepareRadio(false, {});
    std::ofstream(ToPath(shared_.path()) / "ZibRadio.rad")
        << "RUS#ZIB0001#A#B#http://127.0.0.1:1/#L\n";
    EXPECT_TRUE(noLibrary.Prepared());
    EXPECT_FALSE(noLibrary.CanUse());
    EXPECT_FALSE(noLibrary.ToggleRadio());
    EXPECT_EQ(noLibrary.PictureName(), "GRadioB");
    EXPECT_EQ(InternetRadio::MissingMessage(), "Can`t find ZibRadio.rad + ZibRadio02.dll");

    // The shipped list in the shared folder makes it usable; the service's list that cannot be
    // fetched (the service stopped) does not, and nothing waits for it.
    InternetRadio fromDisk(Folders());
    fromDisk.PrepareRadio(false, {});
    EXPECT_TRUE(fromDisk.CanUse());
    service_->Stop();
    InternetRadio fromServer(Folders());
    QSignalSpy ready(&fromServer, &InternetRadio::ready);
    QElapsedTimer clock;
    clock.start();
    fromServer.PrepareRadio(true, ServerList());
    EXPECT_LT(clock.elapsed(), 200) << "the fetch held the window";
    ASSERT_TRUE(ready.wait(10000));
    EXPECT_FALSE(fromServer.CanUse());
    // A radio left on cannot start at launch then, and its file is not overwritten.
    fromServer.StartAtLaunch();
    EXPECT_EQ(fromServer.stream(), nullptr);
    service_.reset();
}

TEST_F(Radio, TheWindowChoosesCountriesStationsAndVolume) {
    auto radio = PreparedRadio();
    ASSERT_TRUE(radio->CanUse());
    widgets::TestHost host(LibraryProgramFolder());
    TFormRadio window(*radio, host);
    window.show();
    ASSERT_EQ(window.ComboBox1->count(), 28);
    EXPECT_EQ(window.ComboBox1->itemText(0), "Russian Federation");
    EXPECT_FALSE(window.ComboBox1->itemIcon(27).isNull()) << "South Korea's flag";
    ASSERT_EQ(window.ComboBox2->count(), 2);
    EXPECT_EQ(window.ComboBox2->itemText(1), "Falbrin Radio Two");

    // A country without stations lists none; back to the first one.
    window.ComboBox1->setCurrentIndex(12);
    EXPECT_EQ(window.ComboBox2->count(), 0);
    EXPECT_EQ(radio->state().KakStations, 12);
    window.ComboBox1->setCurrentIndex(0);
    window.ComboBox2->setCurrentIndex(1);
    EXPECT_EQ(radio->state().Name, "Falbrin Radio Two");
    EXPECT_EQ(window.ComboBox2->toolTip(), "Zib Internet-Radio: Falbrin Radio Two");

    window.Image1Click();
    EXPECT_TRUE(radio->state().Enabled);
    ASSERT_NE(radio->stream(), nullptr);
    EXPECT_TRUE(PlaysFor(*radio->stream(), 300));
    for (int i = 0; i < 12; ++i) {
        window.ButtonPlus->click();
    }
    EXPECT_EQ(radio->state().Volume, 100);
    EXPECT_EQ(radio->stream()->volume(), 100);
    for (int i = 0; i < 12; ++i) {
        window.ButtonMinus->click();
    }
    EXPECT_EQ(radio->state().Volume, 0);
    window.ButtonPlus->click();
    EXPECT_EQ(radio->state().Volume, 10);
    window.Image1Click();
    EXPECT_FALSE(radio->state().Enabled);
    window.close();

    // The menu command without a usable radio shows the notice instead of the window.
    InternetRadio unusable(Folders(QStringLiteral("/nonexistent/program/")));
    unusable.PrepareRadio(false, {});
    OpenRadioWindow(unusable, host);
    ASSERT_EQ(host.notices.size(), 1U);
    EXPECT_EQ(host.notices[0].value(0), InternetRadio::MissingMessage());
}

TEST_F(Radio, TheMusicPlayerPlaysSkipsAndChangesVolume) {
    QWidget window;
    window.resize(760, 500);
    TMyMediaPL player(&window, {});
    player.random().seed(7);
    QSignalSpy loaded(&player, &TMyMediaPL::loaded);
    const std::string base = Base();
    player.LoadPlaylist([base] { return CurlGet(base + "/playlist", 5s, 1 << 20).reply; },
                        base + "/music/");
    ASSERT_TRUE(loaded.wait(10000));
    ASSERT_TRUE(player.Create()) << "the service's pieces offer the player";
    EXPECT_GE(player.Max(), 5);
    EXPECT_GE(player.N(), 1);
    EXPECT_LE(player.N(), player.Max());
    EXPECT_EQ(player.Volume(), 50);
    EXPECT_FALSE(player.Play());
    ASSERT_NE(player.ImagePlay, nullptr);
    EXPECT_FALSE(player.ImagePlay->isVisible());
    player.ShowPictures(true, 500);
    EXPECT_EQ(player.ImageVol->geometry(), QRect(140, 430, 61, 61));

    player.ImagePlayMouseUp();
    EXPECT_TRUE(player.Play());
    ASSERT_NE(player.stream(), nullptr);
    EXPECT_TRUE(PlaysFor(*player.stream(), 500));
    EXPECT_GT(player.stream()->Length(), 0) << "a track has its length";
    player.ImagePlayMouseUp();
    EXPECT_FALSE(player.Play());
    EXPECT_FALSE(player.stream()->Playing());

    const AudioStream* before = player.stream();
    player.ImageNextMouseUp();
    EXPECT_NE(player.stream(), before);
    EXPECT_TRUE(player.Play());
    const auto& track = player.Tracks()[static_cast<std::size_t>(player.N() - 1)];
    EXPECT_EQ(player.ImageNext->toolTip().toStdString(), track.artist + "  :  " + track.song);
    EXPECT_TRUE(PlaysFor(*player.stream(), 300));

    struct Click {
        int x;
        int volume;
    };
    for (const auto& c :
         {Click{40, 55}, Click{35, 60}, Click{30, 60}, Click{25, 55}, Click{0, 50}}) {
        player.ImageVolMouseUp(c.x);
        EXPECT_EQ(player.Volume(), c.volume) << "click at " << c.x;
        EXPECT_EQ(player.stream()->volume(), c.volume);
    }
    player.Close();
    EXPECT_FALSE(player.Play());
}

TEST_F(Radio, AtTheEndOfATrackTheTimerStartsAnother) {
    // A short track (the first two seconds of a piece, cut at a frame) served by the service.
    const auto music = service_->DataDir() / "music";
    std::ifstream in(music / "Last_Trick.mp3", std::ios::binary);
    const std::string piece((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto frames = FindMp3Frames(piece);
    ASSERT_GT(frames.size(), 80U);
    std::ofstream(music / "Short.mp3", std::ios::binary) << piece.substr(0, frames[77].offset);
    std::string list;
    for (int i = 1; i <= 5; ++i) {
        list += "Artist_" + std::to_string(i) + "~Short.mp3\n";
    }
    QWidget window;
    TMyMediaPL player(&window, {});
    QSignalSpy loaded(&player, &TMyMediaPL::loaded);
    player.LoadPlaylist([list] { return std::optional(list); }, Base() + "/music/");
    ASSERT_TRUE(loaded.wait(5000));
    ASSERT_TRUE(player.Create());
    player.ImagePlayMouseUp();
    const AudioStream* first = player.stream();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.stream() != first; }, 15000))
        << "no next track after the end of the first";
    EXPECT_TRUE(player.Play());
    EXPECT_TRUE(PlaysFor(*player.stream(), 300));
}

TEST_F(Radio, APlaylistOfFourTracksOrNoneOffersNoPlayer) {
    QWidget window;
    for (const std::optional<std::string>& text :
         {std::optional<std::string>("a~1.mp3\na~2.mp3\na~3.mp3\na~4.mp3\n"),
          std::optional<std::string>()}) {
        TMyMediaPL player(&window, {});
        QSignalSpy loaded(&player, &TMyMediaPL::loaded);
        player.LoadPlaylist([text] { return text; }, "http://127.0.0.1:1/music/");
        ASSERT_TRUE(loaded.wait(5000));
        EXPECT_FALSE(player.Create());
        EXPECT_EQ(player.ImagePlay, nullptr);
        player.ShowPictures(true, 500);  // nothing to show
    }
}

}  // namespace
}  // namespace falbrin::net

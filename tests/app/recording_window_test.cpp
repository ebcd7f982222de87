// Deals recorded as GIF pictures in the real main window (offscreen): a deal played to its end
// and deals left early for the menu or by closing the window each leave a file in "GIFGame" that
// an independent reader (gifsicle) reads with the frames and delays the recording stored; other
// window sizes record nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/picture_loading.h"
#include "table/game_recording.h"
#include "table/recording_rules.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"

namespace falbrin {
namespace {

using game::TurnState;
using test::QuietSettings;

constexpr int kWaitMs = 5000;
constexpr int kFrameDelayMs = 300;

// What gifsicle says of a GIF file: its screen, its frames' delays in hundredths.
struct GifInfo {
    QSize screen;
    bool loops = false;
    std::vector<int> delays;
};

GifInfo ReadWithGifsicle(const QString& file) {
    const QString gifsicle = QStandardPaths::findExecutable(QStringLiteral("gifsicle"));
    if (gifsicle.isEmpty()) {
        ADD_FAILURE() << "gifsicle is not installed (scripts/setup.sh installs it)";
        return {};
    }
    QProcess run;
    run.start(gifsicle, {QStringLiteral("--info"), file});
    run.waitForFinished();
    const QString text = QString::fromLocal8Bit(run.readAllStandardOutput());
    GifInfo info;
    const QRegularExpressionMatch screen =
        QRegularExpression(QStringLiteral("logical screen (\\d+)x(\\d+)")).match(text);
    if (screen.hasMatch()) {
        info.screen = QSize(screen.captured(1).toInt(), screen.captured(2).toInt());
    }
    info.loops = text.contains(QStringLiteral("loop forever"));
    // Every image line, and the delay of the image when it has one.
    for (const QString& image : text.split(QStringLiteral("+ image #")).mid(1)) {
        const QRegularExpressionMatch delay =
            QRegularExpression(QStringLiteral("delay (\\d+)\\.(\\d\\d)s")).match(image);
        info.delays.push_back(
            delay.hasMatch() ? delay.captured(1).toInt() * 100 + delay.captured(2).toInt() : 0);
    }
    return info;
}

// The main window past its intro with recording on, its recordings going to a folder of the test.
class Recorded {
  public:
    explicit Recorded(Settings settings)
        : form_([settings] { return settings; }, programFolder_.Path()), driver_(form_, 3) {
        form_.SetNotice([this](const QString& text) { notices_ << text; });
        form_.SetConfirmation([](const QString&) { return true; });
        form_.View().Recording().SetProgramFolder(folder_.path() + QLatin1Char('/'));
        form_.show();
        driver_.EndIntro();
    }
    static Settings Recording(int windowSize = 1) {
        Settings s = QuietSettings(windowSize);
        s.flyingCards = false;
        s.saveGamesAsGif = true;
        s.gifFrameDelay = kFrameDelayMs;
        return s;
    }
    TForm1& form() { return form_; }
    test::TableDriver& driver() { return driver_; }
    table::GameRecording& recording() { return form_.View().Recording(); }
    const QStringList& notices() const { return notices_; }
    // The recordings written so far.
    QStringList Files() const {
        return QDir(folder_.path() + QLatin1Char('/') + QLatin1String(table::kRecordingFolder))
            .entryList({QStringLiteral("*.gif")}, QDir::Files, QDir::Name);
    }
    // Lets the computer move until the recording holds a few frames.
    void PlayAWhile() {
        test::TableDriver::Press(form_.View().Button7());  // "To Begin"
        ASSERT_TRUE(QTest::qWaitFor([&] { return recording().FrameCount() >= 2; }, kWaitMs));
    }

  private:
    QTemporaryDir folder_;
    test::FreshProgramFolder programFolder_;
    TForm1 form_;
    test::TableDriver driver_;
    QStringList notices_;
};

QRgb RecordingFeltPixel(QPoint at) {
    QImage felt;
    EXPECT_TRUE(LoadPngResource(QStringLiteral("GIFBackGr"), QString(), felt));
    return felt.pixel(at);
}

TEST(GameRecording, AWholeDealIsRecordedFrameByFrame) {
    Recorded w(Recorded::Recording());
    w.driver().StartGame();
    const game::DealState& s = w.form().Flow().deal();
    // The deal is played on the recording felt; the first frame is taken at once and the timer
    // looks at the window ten times a second.
    const QPoint middle(380, 250);
    EXPECT_EQ(w.form().Background().Picture().pixel(middle), RecordingFeltPixel(middle));
    EXPECT_TRUE(w.recording().Running());
    EXPECT_EQ(w.recording().FrameCount(), 1);
    EXPECT_TRUE(w.recording().TimerGIF().isActive());
    EXPECT_EQ(w.recording().TimerGIF().interval(), table::kRecordingIntervalMs);
    // The deal to its last trick (resolved, so the trick number is past the last); the frames
    // stored before it is collected.
    for (int step = 0; step < 20000 && !(s.TrickNumber > game::kTricksInDeal &&
                                         s.TurnState == TurnState::TrickComplete);
         ++step) {
        w.driver().Step();
    }
    ASSERT_EQ(s.TurnState, TurnState::TrickComplete);
    const int frames = w.recording().FrameCount();
    EXPECT_GT(frames, 10);
    EXPECT_LE(frames, table::kMaxRecordedFrames);
    // Collecting the last trick ends the deal: the final table is one more frame, and the file
    // is written.
    test::TableDriver::Press(w.form().View().Button7());
    EXPECT_TRUE(s.TurnState == TurnState::NextDeal || s.TurnState == TurnState::GameOver);
    EXPECT_FALSE(w.recording().Running());
    EXPECT_FALSE(w.recording().TimerGIF().isActive());
    ASSERT_EQ(w.Files().size(), 1);
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^\\d{4}\\.\\d\\d\\.\\d\\d-\\d\\d\\.\\d\\d\\.\\d\\d\\.gif$"))
                    .match(w.Files()[0])
                    .hasMatch())
        << w.Files()[0].toStdString();
    EXPECT_TRUE(w.notices().isEmpty());
    const GifInfo info = ReadWithGifsicle(w.recording().LastFile());
    EXPECT_EQ(info.screen, QSize(760, 500));
    EXPECT_TRUE(info.loops);
    ASSERT_EQ(static_cast<int>(info.delays.size()), frames + 1);
    for (std::size_t i = 0; i + 1 < info.delays.size(); ++i) {
        ASSERT_EQ(info.delays[i], kFrameDelayMs / 10) << i;
    }
    EXPECT_EQ(info.delays.back(), table::kLastFrameDelayMs / 10);
}

TEST(GameRecording, LeavingADealKeepsWhatWasRecorded) {
    enum class Leave { ToTheMenu, ClosingTheWindow };
    for (Leave leave : {Leave::ToTheMenu, Leave::ClosingTheWindow}) {
        Recorded w(Recorded::Recording());
        w.driver().StartGame();
        w.PlayAWhile();
        const int frames = w.recording().FrameCount();
        if (leave == Leave::ToTheMenu) {
            w.form().QuitClick();
            EXPECT_TRUE(w.form().MenuShown());
            // The menu has its own background again.
            const QPoint middle(380, 250);
            EXPECT_NE(w.form().Background().Picture().pixel(middle), RecordingFeltPixel(middle));
        } else {
            QCloseEvent close;
            QApplication::sendEvent(&w.form(), &close);
            EXPECT_TRUE(close.isAccepted());
        }
        EXPECT_FALSE(w.recording().Running());
        ASSERT_EQ(w.Files().size(), 1) << static_cast<int>(leave);
        const GifInfo info = ReadWithGifsicle(w.recording().LastFile());
        // The table as it was left is the last frame unless it had been stored already.
        EXPECT_GE(static_cast<int>(info.delays.size()), frames);
        EXPECT_LE(static_cast<int>(info.delays.size()), frames + 1);
        EXPECT_EQ(info.delays.back(), table::kLastFrameDelayMs / 10);
    }
}

TEST(GameRecording, AFileThatCannotBeWrittenIsReported) {
    Recorded w(Recorded::Recording());
    // A plain file stands where the folder "GIFGame" would be made.
    QTemporaryDir blocked;
    QFile in_the_way(blocked.filePath(QLatin1String(table::kRecordingFolder)));
    ASSERT_TRUE(in_the_way.open(QIODevice::WriteOnly));
    in_the_way.close();
    w.recording().SetProgramFolder(blocked.path() + QLatin1Char('/'));
    w.driver().StartGame();
    w.PlayAWhile();
    w.form().QuitClick();
    EXPECT_FALSE(w.recording().Running());
    EXPECT_TRUE(w.recording().LastFile().isEmpty());
    ASSERT_EQ(w.notices().size(), 1);
    EXPECT_TRUE(w.notices()[0].startsWith(qText("Can`t write the file") + QLatin1Char(' ')))
        << w.notices()[0].toStdString();
}

TEST(GameRecording, OnlyTheSmallestWindowRecords) {
    Recorded w(Recorded::Recording(3));
    EXPECT_FALSE(w.form().CurrentSettings().saveGamesAsGif);
    w.driver().StartGame();
    EXPECT_FALSE(w.recording().Running());
    w.form().QuitClick();
    EXPECT_TRUE(w.Files().isEmpty());
}

TEST(GameRecording, SwitchedOffDuringADealRecordsNothingMore) {
    // A plain window that changes colour between looks.
    QWidget window;
    window.resize(40, 30);
    window.setAutoFillBackground(true);
    auto paint = [&](Qt::GlobalColor colour) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, colour);
        window.setPalette(palette);
    };
    paint(Qt::darkGreen);
    window.show();
    Settings settings = Recorded::Recording();
    int trickRepaints = 0;
    table::GameRecording recording(
        table::RecordingHost{&window, &settings, nullptr, {}, [&] { ++trickRepaints; }, {}});
    QTemporaryDir folder;
    recording.SetProgramFolder(folder.path() + QLatin1Char('/'));
    recording.TimerGIF().stop();  // the looks below are the test's own
    recording.StartGameRecording();
    EXPECT_EQ(recording.FrameCount(), 1);
    paint(Qt::darkRed);
    recording.CaptureRecordingFrame();
    EXPECT_EQ(recording.FrameCount(), 2);
    // Switched off: later changes are not looked at, and the end writes no file but still stops
    // the timer and lets the frames go.
    settings.saveGamesAsGif = false;
    paint(Qt::darkBlue);
    recording.CaptureRecordingFrame();
    EXPECT_EQ(recording.FrameCount(), 2);
    recording.FinishGameRecording();
    EXPECT_FALSE(recording.Running());
    EXPECT_FALSE(recording.TimerGIF().isActive());
    EXPECT_EQ(recording.FrameCount(), 0);
    EXPECT_EQ(recording.MemoryUsed(), 0u);
    EXPECT_EQ(trickRepaints, 1);
    EXPECT_FALSE(
        QDir(folder.path() + QLatin1Char('/') + QLatin1String(table::kRecordingFolder)).exists());
}

}  // namespace
}  // namespace falbrin

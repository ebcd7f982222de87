// Figures of the recording of deals as GIF pictures in the real main window: the time one look
// at the window takes (capture and encoding of a stored frame, and of a dropped unchanged one),
// the time the end of a 250-frame deal takes (notice, last delay, file written), the file's
// size and the memory the recording holds. Two deals: one recorded as the program records it
// (TimerGIF), and one captured far more often (also during card flights) until it holds its
// 250 frames. Prints the figures; not run by the tests.
// Usage: bench_recording   (QT_QPA_PLATFORM=xcb under Xvfb, or offscreen)
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/start_up.h"
#include "table/recording_rules.h"
#include "testing/table_driver.h"

namespace {

using falbrin::game::TurnState;

constexpr int kStepLimit = 20000;
// In the busy deal the window is also looked at on every n-th pass of a flying card.
constexpr int kPassesPerCapture = 12;
constexpr int kGrabSamples = 20;

struct Times {
    std::vector<double> ms;
    void Add(double v) { ms.push_back(v); }
    void Print(const char* what) {
        if (ms.empty()) {
            std::printf("%-34s none\n", what);
            return;
        }
        std::sort(ms.begin(), ms.end());
        double sum = 0;
        for (double v : ms) {
            sum += v;
        }
        std::printf("%-34s %4zu  mean %6.2f ms  median %6.2f ms  95%% %6.2f ms  max %6.2f ms\n",
                    what, ms.size(), sum / ms.size(), ms[ms.size() / 2], ms[ms.size() * 95 / 100],
                    ms.back());
    }
};

falbrin::Settings RecordingSettings() {
    falbrin::Settings s = falbrin::test::QuietSettings(1, 6);
    s.saveGamesAsGif = true;
    s.gifFrameDelay = 1000;
    return s;
}

struct Deal {
    Times stored;
    Times dropped;
    double finishMs = 0;
    int frames = 0;
    std::size_t memory = 0;
    qint64 fileBytes = 0;
};

// Plays one deal to its last trick and finishes the recording, timing the finish. With `busy`
// the timer is stopped and the window is looked at after every action and during flights.
Deal PlayDeal(falbrin::TForm1& form, bool busy, int seed) {
    falbrin::test::TableDriver driver(form, static_cast<std::uint64_t>(seed));
    falbrin::table::GameRecording& recording = form.View().Recording();
    Deal deal;
    auto capture = [&] {
        const int before = recording.FrameCount();
        QElapsedTimer clock;
        clock.start();
        recording.CaptureRecordingFrame();
        const double ms = clock.nsecsElapsed() / 1e6;
        (recording.FrameCount() > before ? deal.stored : deal.dropped).Add(ms);
        deal.memory = std::max(deal.memory, recording.MemoryUsed());
    };
    int passes = 0;
    form.View().Flight().SetPassObserver([&](const QRect&) {
        if (busy && ++passes % kPassesPerCapture == 0) {
            capture();
        }
    });
    driver.StartGame();
    if (busy) {
        recording.TimerGIF().stop();
    }
    const falbrin::game::DealState& s = form.Flow().deal();
    for (int step = 0;
         step < kStepLimit && recording.FrameCount() < falbrin::table::kMaxRecordedFrames &&
         !(s.TrickNumber > falbrin::game::kTricksInDeal && s.TurnState == TurnState::TrickComplete);
         ++step) {
        driver.Step();
        if (busy) {
            capture();
        }
    }
    form.View().Flight().SetPassObserver({});
    deal.frames = recording.FrameCount();
    deal.memory = std::max(deal.memory, recording.MemoryUsed());
    QElapsedTimer clock;
    clock.start();
    recording.FinishGameRecording();
    deal.finishMs = clock.nsecsElapsed() / 1e6;
    deal.fileBytes = QFileInfo(recording.LastFile()).size();
    form.QuitClick();
    return deal;
}

void Print(const char* title, Deal& d) {
    std::printf("\n%s\n", title);
    d.stored.Print("capture, frame stored");
    d.dropped.Print("capture, unchanged picture dropped");
    std::printf("%-34s %d frames  %.1f ms\n", "finish (notice, file written)", d.frames,
                d.finishMs);
    std::printf("%-34s %lld bytes (%.1f KB per frame)\n", "file",
                static_cast<long long>(d.fileBytes),
                d.frames > 0 ? d.fileBytes / 1024.0 / d.frames : 0.0);
    std::printf("%-34s %.2f MB\n", "recording's memory at most", d.memory / 1048576.0);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    falbrin::StartCommonServices();
    QTemporaryDir folder;
    falbrin::TForm1 form([] { return RecordingSettings(); });
    form.SetConfirmation([](const QString&) { return true; });
    form.SetNotice([](const QString& text) { std::printf("notice: %s\n", qPrintable(text)); });
    form.View().Recording().SetProgramFolder(folder.path() + QLatin1Char('/'));
    form.show();
    falbrin::test::TableDriver(form, 1).EndIntro();

    // The look at the window alone, without encoding.
    Times grab;
    for (int i = 0; i < kGrabSamples; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QImage picture = form.grab().toImage();
        grab.Add(clock.nsecsElapsed() / 1e6);
    }
    grab.Print("grab of the window alone");

    Deal timed = PlayDeal(form, false, 1);
    Print("A deal recorded by TimerGIF (to its last trick):", timed);
    Deal busy = PlayDeal(form, true, 2);
    Print("A deal captured until it holds 250 frames:", busy);
    return 0;
}

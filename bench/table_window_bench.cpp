// Figures of the main window: the time from the start of the process to the intro's first frame
// on the window, the resident memory while a deal is played (in the stock phase and in the final
// phase, after the computer's searches) with its peak during the card flights, the time a flight
// takes per pass, the processor time the table takes while it waits for the human's card, and
// the time back to the menu when the game is left. Prints the figures; not run by the tests.
// Usage: bench_table_window [WINDOW_SIZE]   (QT_QPA_PLATFORM=xcb under Xvfb, or offscreen)
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/memory_tuning.h"
#include "bench/mapped_window.h"
#include "common/start_up.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"

namespace {

constexpr int kTricksBeforeMemory = 12;
constexpr int kFinalPhaseTrick = 29;
constexpr int kIdleMs = 2000;
constexpr int kWaitMs = 10000;  // for the intro
constexpr const char* kResetPeak = "5";
// Passes further apart than this belong to different flights.
constexpr qint64 kSameFlightNs = 20'000'000;

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
long StatusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::stol(line.substr(line.find(':') + 1));
        }
    }
    return -1;
}

// The resident memory now, its peak since the last ResetPeak, and what of it is the program's
// own (anonymous) memory rather than mapped files.
void PrintMemory(const char* when) {
    std::printf("resident memory %s: %.1f MB (peak %.1f MB; anonymous %.1f MB, files %.1f MB)\n",
                when, StatusKb("VmRSS") / 1024.0, StatusKb("VmHWM") / 1024.0,
                StatusKb("RssAnon") / 1024.0, StatusKb("RssFile") / 1024.0);
}

// Starts the peak of the resident memory anew from the current figure (Linux's clear_refs).
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << kResetPeak;
}

double CpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto mainStart = std::chrono::steady_clock::now();
    falbrin::app::ReturnLargeBuffersToTheSystem();
    QApplication app(argc, argv);
    const int windowSize = argc > 1 ? std::atoi(argv[1]) : 1;
    falbrin::StartCommonServices();
    const falbrin::test::FreshProgramFolder folder;
    falbrin::TForm1 form([windowSize] { return falbrin::test::QuietSettings(windowSize); },
                         folder.Path());
    double sinceProcess = 0;
    double sinceMain = 0;
    QObject::connect(&form, &falbrin::TForm1::IntroShown, [&] {
        sinceProcess = falbrin::bench::MsSinceProcessStart();
        sinceMain =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainStart)
                .count();
    });
    QSignalSpy shown(&form, &falbrin::TForm1::IntroShown);
    form.show();
    if (!shown.wait(kWaitMs)) {
        std::fprintf(stderr, "the intro did not show\n");
        return 1;
    }
    std::printf("window size %d\n", windowSize);
    std::printf(
        "start-up to the intro's first frame: %.0f ms since the process started "
        "(%.0f ms since main)\n",
        sinceProcess, sinceMain);
    // The menu, then a deal: the intro ends, a game starts, the human plays until his turn in trick
    // 12 or later.
    falbrin::test::TableDriver driver(form, 1);
    driver.EndIntro();
    QTest::qWait(kIdleMs);
    PrintMemory("on the menu");
    // The passes of the flights: their count and the time between two passes of one flight.
    long passes = 0;
    qint64 passNs = 0;
    QElapsedTimer sincePass;
    form.View().Flight().SetPassObserver([&](const QRect&) {
        if (sincePass.isValid() && sincePass.nsecsElapsed() < kSameFlightNs) {
            ++passes;
            passNs += sincePass.nsecsElapsed();
        }
        sincePass.start();
    });
    ResetPeak();
    driver.StartGame();
    const falbrin::game::DealState& s = form.Flow().deal();
    auto waiting = [&] {
        return s.TrickNumber >= kTricksBeforeMemory && s.PlayStarted == 2 &&
               s.TurnState == falbrin::game::TurnState::OwnMove;
    };
    for (int step = 0; step < 10000 && !waiting() && driver.Step(); ++step) {
    }
    PrintMemory("during the deal");
    // Waiting for the human's card: the main timer still ticks every 20 ms.
    if (!waiting()) {
        std::fprintf(stderr, "the human's turn did not come\n");
        return 1;
    }
    const double cpu0 = CpuMs();
    QElapsedTimer idle;
    idle.start();
    QTest::qWait(kIdleMs);
    std::printf("processor time while the table waits for the human: %.1f %%\n",
                100.0 * (CpuMs() - cpu0) / static_cast<double>(idle.elapsed()));
    // The final phase, where the computer searches the remaining tricks.
    for (int step = 0; step < 10000 && s.TrickNumber < kFinalPhaseTrick && driver.Step(); ++step) {
    }
    PrintMemory("in the final phase");
    std::printf(
        "card flights: %ld passes, %.1f us per pass\n", passes,
        passes > 0 ? static_cast<double>(passNs) / static_cast<double>(passes) / 1000.0 : 0.0);
    form.View().Flight().SetPassObserver({});
    // Back to the menu with "Exit to menu".
    form.SetConfirmation([](const QString&) { return true; });
    QElapsedTimer back;
    back.start();
    form.QuitClick();
    std::printf("back to the menu: %lld ms\n", static_cast<long long>(back.elapsed()));
    QTest::qWait(kIdleMs);
    PrintMemory("on the menu again");
    return 0;
}

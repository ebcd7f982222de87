// Plays a whole game in the real main window and saves what the screen shows on the way: the
// intro, the menu, a deal in progress, a card in flight and the final result. For looking
// at the table under Xvfb (QT_QPA_PLATFORM=xcb), not run by the tests.
// Usage: falbrin-table-tour OUTPUT_FOLDER [WINDOW_SIZE [SPEED [SEED]]]
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <cstdio>

#include "common/start_up.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"

namespace {

constexpr int kIntroWaitMs = 1500;
constexpr int kCardsBeforeInProgressShot = 9;
constexpr int kFlightShotTrick = 6;
// The flight shot is taken with the card's top at this part of the window's height.
constexpr double kFlightShotFrom = 0.58;
constexpr double kFlightShotTo = 0.62;
constexpr int kStepLimit = 100000;

// What the screen shows over the window.
void Shot(const falbrin::TForm1& form, const QString& file) {
    falbrin::test::SaveScreenArea(form.geometry(), file);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: falbrin-table-tour OUTPUT_FOLDER [SIZE [SPEED [SEED]]]\n");
        return 2;
    }
    const QDir out(args[1]);
    const int windowSize = args.size() > 2 ? args[2].toInt() : 1;
    const int speed = args.size() > 3 ? args[3].toInt() : 4;
    const int seed = args.size() > 4 ? args[4].toInt() : 1;
    const QString suffix = QStringLiteral("-size%1.png").arg(windowSize);
    falbrin::StartCommonServices();
    const falbrin::test::FreshProgramFolder folder;
    falbrin::TForm1 form([&] { return falbrin::test::QuietSettings(windowSize, speed); },
                         folder.Path());
    form.SetNotice([](const QString& text) { std::printf("notice: %s\n", qPrintable(text)); });
    form.show();
    falbrin::test::TableDriver driver(form, static_cast<std::uint64_t>(seed));
    // The intro, then the menu.
    QTest::qWait(kIntroWaitMs);
    Shot(form, out.filePath(QStringLiteral("intro") + suffix));
    driver.EndIntro();
    QTest::qWait(kIntroWaitMs / 3);
    Shot(form, out.filePath(QStringLiteral("start") + suffix));
    // A card the human plays, half-way between the hand and the trick.
    bool flightShot = false;
    form.View().Flight().SetPassObserver([&](const QRect& sprite) {
        const falbrin::game::DealState& s = form.Flow().deal();
        const double at = static_cast<double>(sprite.top()) / form.height();
        if (!flightShot && s.TrickNumber >= kFlightShotTrick &&
            s.TurnState == falbrin::game::TurnState::OwnMove && at > kFlightShotFrom &&
            at < kFlightShotTo) {
            flightShot = true;
            Shot(form, out.filePath(QStringLiteral("flight") + suffix));
        }
    });
    driver.StartGame();
    bool progressShot = false;
    bool resultShot = false;
    for (int step = 0; step < kStepLimit && driver.Step(); ++step) {
        const falbrin::game::DealState& s = form.Flow().deal();
        if (!progressShot && s.DealNumber == 1 && s.TrickNumber == kCardsBeforeInProgressShot &&
            s.TurnState == falbrin::game::TurnState::OwnMove) {
            progressShot = true;
            QTest::qWait(100);
            Shot(form, out.filePath(QStringLiteral("deal") + suffix));
        }
        if (!resultShot && s.gameIsOver && s.finalResultHighlight) {
            resultShot = true;
            QTest::qWait(100);
            Shot(form, out.filePath(QStringLiteral("result") + suffix));
            std::printf("result %d : %d after %d deals\n", s.GameScore[1], s.GameScore[2],
                        s.DealNumber);
        }
    }
    std::printf("left the game: %s\n", form.MenuShown() ? "yes" : "no");
    return form.MenuShown() && resultShot ? 0 : 1;
}

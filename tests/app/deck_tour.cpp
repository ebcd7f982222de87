// Plays into a deal in the real main window with the settings of the settings file beside the
// program (deck style, back style, window size as a player would choose them) and saves what the
// screen shows once a few tricks are on the table; a notice that comes up on the way (a missing
// card library) is saved too and closed. For looking at the deck styles under Xvfb
// (QT_QPA_PLATFORM=xcb), run from a program folder with the resource libraries beside it (see
// tests/app/deck_tour.sh); not run by the tests.
// Usage: falbrin-deck-tour OUTPUT.png [TRICK [SEED [PAUSE_MS [keys]]]]   (a pause after every
// action lets the window's timers run, as for a deal recorded as a GIF picture; "keys" stops at
// the human's move instead, with the keyboard's highlight on the third card of his hand)
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "common/start_up.h"
#include "table/hand_cursor.h"
#include "testing/table_driver.h"

namespace {

using falbrin::game::TurnState;

constexpr int kIntroWaitMs = 800;
constexpr int kNoticeCheckMs = 300;
constexpr int kSettleMs = 200;
constexpr int kStepLimit = 20000;
constexpr int kDefaultTrick = 6;

// What the screen shows over a window, its frame included.
void Shot(const QWidget& window, const QString& file) {
    falbrin::test::SaveScreenArea(window.frameGeometry(), file);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: falbrin-deck-tour OUTPUT.png [TRICK [SEED [PAUSE_MS]]]\n");
        return 2;
    }
    const QString out = args[1];
    const int trick = args.size() > 2 ? args[2].toInt() : kDefaultTrick;
    const int seed = args.size() > 3 ? args[3].toInt() : 1;
    const int pauseMs = args.size() > 4 ? args[4].toInt() : 0;
    const bool keys = args.size() > 5 && args[5] == QLatin1String("keys");
    falbrin::StartCommonServices();
    // The settings file of the program folder chooses the decks and the window size.
    falbrin::TForm1 form;
    form.SetConfirmation([](const QString&) { return true; });
    // A notice window (a missing library): saved beside the picture, then closed.
    QString noticeFile = out;
    noticeFile.replace(QStringLiteral(".png"), QStringLiteral("-notice.png"));
    QTimer notices;
    QObject::connect(&notices, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            QTest::qWait(kSettleMs);
            Shot(*modal, noticeFile);
            std::printf("notice saved: %s\n", qPrintable(noticeFile));
            modal->close();
        }
    });
    notices.start(kNoticeCheckMs);
    form.show();
    falbrin::test::TableDriver driver(form, static_cast<std::uint64_t>(seed));
    QTest::qWait(kIntroWaitMs);
    driver.EndIntro();
    QTest::qWait(kIntroWaitMs);
    driver.StartGame();
    // Into the deal until both cards of the trick are down (or the human is to move).
    const falbrin::game::DealState& s = form.Flow().deal();
    const auto there = [&] {
        return s.TrickNumber >= trick &&
               (keys ? falbrin::table::HandTakesClicks(s) && s.TurnState == TurnState::OwnMove
                     : s.TurnState == TurnState::TrickComplete);
    };
    for (int step = 0; step < kStepLimit && form.DealActive() && !there(); ++step) {
        driver.Step();
        if (pauseMs > 0) {
            QTest::qWait(pauseMs);
        }
    }
    if (keys) {
        // Xvfb has no window manager to make the window active, which the focus needs. The
        // first arrow brings the focus to the hand, the others move the highlight.
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        const auto key = [&form](Qt::Key k) {
            QTest::keyClick(form.focusWidget() != nullptr ? form.focusWidget() : &form, k);
        };
        for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}) {
            key(k);
        }
    }
    QTest::qWait(kSettleMs);
    Shot(form, out);
    const auto& settings = form.CurrentSettings();
    std::printf("deck style %d, back style %d, window size %d, trick %d\n", settings.faceStyle,
                settings.backStyle, settings.windowSize, s.TrickNumber);
    form.QuitClick();
    return 0;
}

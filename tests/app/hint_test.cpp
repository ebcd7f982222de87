// The hint in the real main window (offscreen, and under an X server), against the strong
// computer: the H key and the popup menu's "Hint" lift the card that the strong player chooses for
// the human's position (the cursor's highlight stands on it, and Enter plays it), and nothing is
// lifted while it is not the human's turn.
#include <gtest/gtest.h>

#include <QAction>
#include <QScreen>
#include <QTest>

#include "testing/program_folder.h"
#include "testing/table_driver.h"

namespace falbrin {
namespace {

constexpr int kStepLimit = 4000;
constexpr int kHintsWanted = 4;

TEST(Hint, TheKeyAndThePopupItemLiftTheStrongPlayersCard) {
    SetLanguageIndex(kEnglish);
    test::FreshProgramFolder folder;
    Settings settings = test::QuietSettings();
    settings.flyingCards = false;
    settings.shortGame = true;
    settings.strongOpponent = true;
    TForm1 form([settings] { return settings; }, folder.Path());
    form.SetNotice([](const QString&) {});
    form.SetConfirmation([](const QString&) { return true; });
    form.show();
    test::TableDriver driver(form, 9);
    driver.EndIntro();
    driver.StartGame();
    ASSERT_TRUE(form.DealActive());
    EXPECT_EQ(form.HintAction()->text(), QStringLiteral("Hint"));
    app::HandKeys& keys = form.View().Keys();
    QWidget* hand = form.View().Area(table::TableArea::Cards2);
    int hints = 0;
    bool checkedOffTurn = false;
    for (int step = 0; step < kStepLimit && hints < kHintsWanted && !HasFatalFailure(); ++step) {
        const game::DealState& s = form.Flow().deal();
        const bool humansTurn = s.PlayStarted == 2 && s.TurnState == game::TurnState::OwnMove &&
                                s.TableSlots.filled() == 0;
        if (!humansTurn && s.TurnState == game::TurnState::TrickComplete && !checkedOffTurn) {
            // Not the human's turn: the key lifts nothing.
            QTest::keyClick(&form, Qt::Key_H);
            EXPECT_FALSE(keys.HighlightShown());
            checkedOffTurn = true;
        }
        if (!humansTurn) {
            if (!driver.Step()) {
                break;
            }
            continue;
        }
        const int expected = form.Opponent().HumanHint(form.Flow().table());
        ASSERT_GE(expected, 1);
        ASSERT_TRUE(game::IsCard(s.HandCards[game::kHuman][expected]));
        // The key, from the window (which the closed welcome window left inactive).
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_H);
        EXPECT_TRUE(keys.HighlightShown());
        EXPECT_EQ(keys.Position(), expected);
        EXPECT_TRUE(hand->hasFocus());
        if (hints == 0 && !qEnvironmentVariableIsEmpty("FALBRIN_HINT_SCREENSHOT")) {
            QTest::qWait(100);
            form.screen()
                ->grabWindow(form.winId())
                .save(qEnvironmentVariable("FALBRIN_HINT_SCREENSHOT"));
        }
        // The popup item, with the cursor moved away first.
        QTest::keyClick(hand, expected == 1 ? Qt::Key_End : Qt::Key_Home);
        EXPECT_NE(keys.Position(), expected);
        form.HintAction()->trigger();
        EXPECT_TRUE(keys.HighlightShown());
        EXPECT_EQ(keys.Position(), expected);
        // Enter plays the lifted card.
        const game::Hand before = s.HandCards[game::kHuman];
        const game::CardCode card = before[expected];
        QTest::keyClick(hand, Qt::Key_Return);
        EXPECT_EQ(game::CopiesHeld(s.HandCards[game::kHuman], card),
                  game::CopiesHeld(before, card) - 1);
        EXPECT_NE(s.TurnState, game::TurnState::OwnMove);
        ++hints;
    }
    EXPECT_EQ(hints, kHintsWanted);
    EXPECT_TRUE(checkedOffTurn);
}

}  // namespace
}  // namespace falbrin

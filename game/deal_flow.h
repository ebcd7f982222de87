// The flow of a deal: setting a deal up (StartDeal), what the two table buttons and a click on
// the own hand do in each state, the computer's move on the main timer's tick, and the
// messages a network peer receives for the human's actions. The main window's handlers only
// find the position and forward here (Button7Click → MainButton, Button8Click → SecondButton,
// ImageCards2MouseUp → ClickOwnCard, Timer1Timer → ComputerTick); the protocol layer replays
// the peer's actions through the rule operations on table().
#pragma once

#include <optional>

#include "game/game_context.h"
#include "game/game_records.h"
#include "game/move_policy.h"
#include "game/random_source.h"

namespace falbrin::game {

/// What a click on the own hand did.
enum class ClickResult {
    Ignored,  // not the time for it, or no card there
    Refused,  // "WWrongs": the card may not be played or laid now
    Played,
    Laid,
    Spoken,  // right button: the card's name was spoken
};

enum class MouseButton { Left, Right };

class DealFlow {
  public:
    /// The flow shows through the view, files through the records, shuffles with the random
    /// source and asks the opponent policy for player 1's moves against the computer.
    DealFlow(Presentation& view, GameRecords& records, RandomSource& random, MovePolicy& opponent);

    /// The table: deal record, settings, names, buttons.
    GameContext& table() { return g_; }
    const DealState& deal() const { return g_.deal; }
    /// Whether the main timer runs (it lets the computer move).
    bool computerTimerRunning() const { return timerRunning_; }

    /// The next deal that this copy makes uses this pack instead of a shuffle.
    void SetNextPack(const Pile<kCardsInPack>& pack) { nextPack_ = pack; }
    /// Sets up and shows a deal; continuing is false for the first deal of a game.
    void StartDeal(bool continuing);
    /// Takes over a deal made by the other copy (network client, online seats) and starts it;
    /// ownCardsFirst: pack cards 1..8 are the human's hand.
    void ReceiveDeal(const Pile<kCardsInPack>& pack, bool ownCardsFirst, bool continuing);
    /// The main button (Button7). Returns false when it is disabled.
    bool MainButton();
    /// The second button (Button8). Returns false when it is disabled.
    bool SecondButton();
    /// A click on the human's hand position (ImageCards2MouseUp).
    ClickResult ClickOwnCard(int position, MouseButton button = MouseButton::Left);
    /// The main timer's tick: the computer moves when player 1 is to move. Returns true when a
    /// card was played.
    bool ComputerTick();
    /// Player 1's move as the main timer makes it when player 1 is to move (the policy's
    /// choice, then PlayCard), whether or not the timer runs. Returns the position played, 0
    /// when nothing was played.
    int ComputerMove();
    /// Collects the trick (the main button in TrickComplete, or the peer's "xslt").
    void CollectTrick();
    /// True when a left click on the position would play or lay its card (the hand-point
    /// cursor).
    bool CardIsClickable(int position) const;

  private:
    // A press of an enabled button starts with the click salute; a disabled one does nothing.
    bool Press(const ButtonState& button);
    void PressToBegin();
    void EndLayout();
    void CollectAndRecordDump();
    void StartMoveClock();

    GameContext g_;
    GameRecords& records_;
    RandomSource& random_;
    MovePolicy& opponent_;
    std::optional<Pile<kCardsInPack>> nextPack_;
    bool dealReceived_ = false;
    bool timerRunning_ = false;
};

}  // namespace falbrin::game

// The keyboard cursor on the human's hand: which card the highlight stands on, how the arrow,
// Home and End keys move it, and where it goes when the hand changes (a card played or laid, a
// card drawn, the hand sorted). It follows its card while the card stays in the hand; when the
// card leaves, it stays at the same place, taking the card that moved in there.
#pragma once

#include "game/deal_state.h"
#include "game/hand.h"

namespace falbrin::table {

enum class CursorMove { Left, Right, First, Last };

class HandCursor {
  public:
    /// The hand now shown (display order; its cards fill slots 1..n).
    void Follow(const game::Hand& hand);
    /// Moves the cursor; it stops at either end of the hand.
    void Move(CursorMove move);
    /// Puts the cursor on a hand position; one outside the hand leaves it where it is.
    void MoveTo(int position);
    /// The hand position under the cursor, 1..n; 0 when the hand is empty.
    int Position() const { return position_; }

  private:
    game::Hand hand_;
    int count_ = 0;
    int position_ = 0;
};

/// True when a click on the human's hand may do something now: play a card on his move or lay
/// one of a combination while he declares (a card that may not go gets the refusal sound).
bool HandTakesClicks(const game::DealState& deal);

/// The number of cards a hand shows: its slots 1.. up to the first empty one.
int ShownCards(const game::Hand& hand);

}  // namespace falbrin::table

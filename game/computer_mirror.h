// The computer on player 2's side, for self-play against itself. The computer on player 1's
// side counts as seen the played cards and the human's revealed cards: what the human has shown
// in declarations and still holds, and the trump card he took in an exchange. The deal record
// keeps no such list of player 1's cards, so a watcher around player 1's policy writes one:
// after each of player 1's moves it adds the cards of a declaration (all but the trump sevens,
// by the same rule as the human's) and the trump card taken in an exchange, and it strikes off
// the card player 1 played once that trick is over, as the rules strike off the human's. The
// mirrored computer then sees the played cards and that list, so each side knows exactly what
// the other has shown.
#pragma once

#include <cstdint>

#include "game/computer_player.h"
#include "game/move_policy.h"

namespace falbrin::game {

/// The cards player 1 has shown and still holds, kept as the deal record keeps the human's.
class OpponentShownCards {
  public:
    /// The cards in the order they were shown, "##" after the last.
    const Pile<kRevealedSlots>& cards() const { return cards_; }
    /// Brings the list up to the deal: a new deal (another pack) starts it empty, and the card
    /// player 1 last played leaves it once its trick is over.
    void Sync(const DealState& s);
    /// Records player 1's move: the trump card before it, the declared set before it, and the
    /// position played.
    void Record(const DealState& s, CardCode trumpCardBefore,
                const DeclaredElements& declaredBefore, int position);

  private:
    Pile<kRevealedSlots> cards_;
    std::uint16_t next_ = 1;
    Pile<kCardsInPack> pack_;  // the pack of the deal the list belongs to
    CardCode played_ = kNoCard;
    int playedInTrick_ = 0;
};

/// Player 1's policy under watch: every move it makes is recorded in the shown-cards list.
class WatchedPolicy : public MovePolicy {
  public:
    WatchedPolicy(MovePolicy& player1, OpponentShownCards& shown)
        : player1_(player1), shown_(shown) {}
    PlayerAction NextAction(const GameContext& g, int player, int step) override;

  private:
    MovePolicy& player1_;
    OpponentShownCards& shown_;
    CardCode trumpCardBefore_ = kNoCard;  // at the start of the move
    DeclaredElements declaredBefore_;
};

/// The computer playing player 2's side, seeing the played cards and player 1's shown cards.
class MirrorComputerPolicy : public MovePolicy {
  public:
    explicit MirrorComputerPolicy(OpponentShownCards& shown) : shown_(shown) {}
    PlayerAction NextAction(const GameContext& g, int player, int step) override;

  private:
    OpponentShownCards& shown_;
    ComputerMove move_;
};

}  // namespace falbrin::game

// Player 1 against the human: the classic computer player or the strong one, as the player has
// chosen in the options (asked at the start of every move), with the list of the cards player 1
// has shown kept beside it. The list is what the human has seen of player 1's hand, so the hint
// for the human (the strong player's card for his position) is drawn from it and from the
// played cards, never from player 1's hand or the stock.
#pragma once

#include <cstdint>
#include <functional>

#include "game/computer_mirror.h"
#include "game/computer_player.h"
#include "game/strong_policy.h"

namespace falbrin::game {

class ChosenOpponent : public MovePolicy {
  public:
    /// `strong` tells whether the strong player is chosen now.
    ChosenOpponent(std::uint64_t seed, std::function<bool()> strong);

    PlayerAction NextAction(const GameContext& g, int player, int step) override;

    /// The strong player's card for the human's position, a hand position; 0 when the human is
    /// not to play a card now.
    int HumanHint(const GameContext& g);

  private:
    std::function<bool()> strong_;
    ComputerPolicy classic_;
    StrongPolicy strongPolicy_;
    OpponentShownCards shown_;
    WatchedPolicy watchedClassic_{classic_, shown_};
    WatchedPolicy watchedStrong_{strongPolicy_, shown_};
    MovePolicy* current_ = &watchedClassic_;
    StrongChooser hints_;
};

}  // namespace falbrin::game

// Who decides player 1's moves in a game against the computer. The deal flow asks the policy on
// the main timer's tick when player 1 is to move; before a lead the policy may declare and
// exchange the seven through the rule operations (declaring.h, seven_exchange.h) on the table
// it is given, then returns the hand position of the card to play.
#pragma once

#include "game/game_context.h"

namespace falbrin::game {

class MovePolicy {
  public:
    virtual ~MovePolicy() = default;
    /// The hand position (1..8) of the card the player plays now; 0 or a position above the
    /// hand's count means position 1.
    virtual int ChooseCard(GameContext& g, int player) = 0;
};

/// The position that is played for a policy's answer: position 1 when the answer is 0 or above
/// the player's hand count.
inline int PositionToPlay(const DealState& s, int player, int answer) {
    return answer < 1 || answer > s.HandCount[player] ? 1 : answer;
}

}  // namespace falbrin::game

// Who decides a player's moves when no one clicks for him: the computer on player 1's side, a
// random or mirrored player in self-play. A policy only proposes: it reads the table and names
// the next step of the move (exchange, lay a card, declare, cancel, play); the deal flow applies
// each step through the rule operations and asks again until the policy names the card to play.
#pragma once

#include "game/game_context.h"
#include "game/player_action.h"

namespace falbrin::game {

class MovePolicy {
  public:
    virtual ~MovePolicy() = default;
    /// The next step of the player's move. `step` counts the steps asked for in this move, 0
    /// for its first, and the table already shows the steps applied before. A move ends with a
    /// Play step; its position 0 or above the hand's count means position 1.
    virtual PlayerAction NextAction(const GameContext& g, int player, int step) = 0;
};

/// No move takes more steps than this (an exchange, five cards laid, the declaration and the
/// card fit well below); a policy still proposing steps then plays position 1.
inline constexpr int kMaxStepsInMove = 16;

/// Asks the policy for the player's move and applies each step before asking again; returns the
/// hand position its Play step names, not yet played (0 when it named none).
int PrepareMove(GameContext& g, MovePolicy& policy, int player);

/// The position that is played for a policy's answer: position 1 when the answer is 0 or above
/// the player's hand count.
inline int PositionToPlay(const DealState& s, int player, int answer) {
    return answer < 1 || answer > s.HandCount[player] ? 1 : answer;
}

}  // namespace falbrin::game

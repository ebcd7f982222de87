/*
 * Drives one move by alternating policy requests and rule steps until the policy names a card.
 */
#include "game/move_policy.h"

namespace falbrin::game {

int PrepareMove(GameContext& g, MovePolicy& policy, int player) {
    for (int step = 0; step < kMaxStepsInMove; ++step) {
        const PlayerAction action = policy.NextAction(g, player, step);
        if (action.kind == PlayerAction::Kind::Play) {
            return action.position;
        }
        // Whether the step changed anything is not passed back to the policy.
        ApplyStep(g, player, action);
    }
    return 0;
}

}  // namespace falbrin::game

// Who plays player 1 against the human: the move policy the deal flow asks on the main timer's
// tick. Swapping the computer player is a change of this one function.
#pragma once

#include <memory>

#include "game/move_policy.h"

namespace falbrin::app {

/// The move policy of player 1 in a game against the computer: the game's computer player.
std::unique_ptr<game::MovePolicy> MakeOpponentPolicy();

}  // namespace falbrin::app

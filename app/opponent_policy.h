// Who plays player 1 against the human: the classic computer player or the strong one, as the
// options choose, asked by the deal flow on the main timer's tick. It also gives the human's
// hint (the strong player's card for his position).
#pragma once

#include <memory>

#include "common/settings.h"
#include "game/chosen_opponent.h"

namespace falbrin::app {

/// Player 1's policy in a game against the computer, following `settings.strongOpponent` (read
/// at the start of every move; the settings outlive the policy).
std::unique_ptr<game::ChosenOpponent> MakeOpponentPolicy(const Settings& settings);

}  // namespace falbrin::app

#include "app/computer_player.h"

#include <chrono>

#include "game/random_policy.h"

namespace falbrin::app {

std::unique_ptr<game::MovePolicy> MakeComputerPlayer() {
    // Until the rule-list player and its endgame search land, a player that plays at random
    // within the rules, seeded from the clock.
    const auto seed = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::make_unique<game::RandomPolicy>(static_cast<std::uint64_t>(seed));
}

}  // namespace falbrin::app

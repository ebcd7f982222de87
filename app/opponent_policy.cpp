#include "app/opponent_policy.h"

#include <chrono>

namespace falbrin::app {

std::unique_ptr<game::ChosenOpponent> MakeOpponentPolicy(const Settings& settings) {
    // Like the shuffles, the strong player's worlds are drawn anew in every run.
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return std::make_unique<game::ChosenOpponent>(seed,
                                                  [&settings] { return settings.strongOpponent; });
}

}  // namespace falbrin::app

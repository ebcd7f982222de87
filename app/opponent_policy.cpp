#include "app/opponent_policy.h"

#include "game/computer_player.h"

namespace falbrin::app {

std::unique_ptr<game::MovePolicy> MakeOpponentPolicy() {
    return std::make_unique<game::ComputerPolicy>();
}

}  // namespace falbrin::app

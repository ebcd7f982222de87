/*
 * Gives the caller a new game::ComputerPolicy, owned by the caller, as its game::MovePolicy.
 */
#include "app/computer_player.h"

#include "game/computer_player.h"

namespace falbrin::app {

std::unique_ptr<game::MovePolicy> MakeComputerPlayer() {
    return std::make_unique<game::ComputerPolicy>();
}

}  // namespace falbrin::app

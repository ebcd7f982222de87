/*
 * Builds the ": position/count" text that follows the progress word.
 */
#include "game/endgame.h"

namespace falbrin::game {

std::string EndgameProgress::Suffix() const {
    return ": " + std::to_string(position) + "/" + std::to_string(count);
}

}  // namespace falbrin::game

/*
 * Puts ": position/count" after a fixed word on player 1's name plate in the thinking colour.
 */
#include "game/presentation.h"

#include <string>

namespace falbrin::game {

void ShowThinking(Presentation& view, int position, int count) {
    const std::string text = ": " + std::to_string(position) + "/" + std::to_string(count);
    view.DrawNamePlate(1, Word("I think... "), text, kPlateThinking);
}

}  // namespace falbrin::game

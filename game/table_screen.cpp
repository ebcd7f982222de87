/*
 * Writes the computer's progress on a player's name plate: the thinking word, then ":
 * position/count", such as ": 3/8".
 */
#include "game/table_screen.h"

#include <string>

namespace falbrin::game {

void ShowThinking(TableScreen& view, int player, int position, int count) {
    const std::string text = ": " + std::to_string(position) + "/" + std::to_string(count);
    view.DrawNamePlate(player, Word("I think... "), text, kPlateThinking);
}

}  // namespace falbrin::game

// DrawScoreBoard: a player's score board with the game score on top, the deal points and the
// points just scored below, and the mark of the player to lead. Fields are redrawn one by one
// from clean pieces of the board, so a field can be left as it is or cleared.
#pragma once

#include "game/table_screen.h"
#include "table/table_paint.h"

namespace falbrin::table {

/// Draws player 1's or 2's board; the numbers may be the field markers of game/presentation.h.
/// With highlight the top number is red (the final result of a game).
void DrawScoreBoard(widgets::TImage& image, const TablePaint& paint, int player,
                    const game::ScoreBoard& board, bool highlight);

}  // namespace falbrin::table

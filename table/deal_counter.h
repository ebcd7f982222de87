// DrawDealCounter and DrawTurnTimer: the framed number of the deal beside the score boards, and
// the move clock of a player at the online table.
#pragma once

#include "table/table_paint.h"

namespace falbrin::table {

/// The deal number in red in its frame.
void DrawDealCounter(widgets::TImage& image, const TablePaint& paint, int dealNumber);

/// The seconds left on a move clock: yellow on the red face below 8, red on the yellow face from
/// 8, centred across the clock; -1 only clears the control.
void DrawTurnTimer(widgets::TImage& image, const TablePaint& paint, int seconds);

/// The width of a move clock of this height: square, or wider where two digits of its font and a
/// margin on each side need more room.
int TurnTimerWidth(const TablePaint& paint, int height);

}  // namespace falbrin::table

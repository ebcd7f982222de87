// DrawStock: the stock area with its counter plate and the count of cards left, the turned-up
// trump card under a pile of turned backs (one per eight cards), and once the stock is empty the
// empty-stock plate with the trump suit's symbol.
#pragma once

#include "game/card.h"
#include "table/table_paint.h"

namespace falbrin::table {

/// Paints the stock area for a stock position 17..65 (100 only clears it); the trump card "##"
/// is not shown.
void DrawStock(widgets::TImage& image, const TablePaint& paint, game::CardCode trumpCard,
               game::Suit trumpSuit, int position);

}  // namespace falbrin::table

// Rounding of design arithmetic to whole pixels and colour channels: one rule everywhere, so that
// a position computed by the table, the menu or a drawing helper lands on the same pixel.
#pragma once

namespace falbrin {

/// v rounded to the nearest integer, halves to the even neighbour.
int Nearest(double v);

}  // namespace falbrin

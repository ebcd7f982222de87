// Where the menu screen puts its clock and counter display at the large window sizes: below the
// ornaments on either side, halfway down to the buttons under them. Pure arithmetic.
#pragma once

#include "table/scaling.h"
#include "table/table_layout.h"

namespace falbrin::table {

/// True when the menu screen shows its clock and counter display: window sizes 4 and 5, and
/// size 2 with a client area larger than 1290 x 850.
bool MenuClocksShown(const Scaling& s);

/// The top-left corners of the clock (left side) and the counter display (right side); d is 20
/// when the holiday calendar is shown, else 0.
struct MenuClockPlaces {
    Point clock;
    Point counter;
};
MenuClockPlaces PlaceMenuClocks(const Scaling& s, int calendarShift);

}  // namespace falbrin::table

// Rounding to whole numbers the way the program's drawing and scoring rules expect: halves go
// to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as in banker's rounding.
#pragma once

#include <cmath>

namespace falbrin {

/// The nearest whole number; a value exactly halfway goes to the even neighbour.
inline double RoundHalfToEven(double value) {
    const double nearest = std::round(value);  // halves away from zero
    if (std::abs(value - std::trunc(value)) == 0.5) {
        return 2.0 * std::round(value / 2.0);
    }
    return nearest;
}

/// RoundHalfToEven as an int (the value must fit).
inline int RoundToInt(double value) {
    return static_cast<int>(RoundHalfToEven(value));
}

}  // namespace falbrin

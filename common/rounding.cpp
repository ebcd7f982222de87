/*
 * Rounds to the nearest integer by comparing the fractional part with one half.
 */
#include "common/rounding.h"

#include <cmath>

namespace falbrin {

int Nearest(double v) {
    const double floor = std::floor(v);
    const double fraction = v - floor;
    if (fraction > 0.5) {
        return static_cast<int>(floor) + 1;
    }
    if (fraction < 0.5) {
        return static_cast<int>(floor);
    }
    // Ties go to the even neighbour: 2.5 gives 2, and 3.5 gives 4.
    const auto lower = static_cast<long long>(floor);
    return static_cast<int>(lower % 2 == 0 ? lower : lower + 1);
}

}  // namespace falbrin

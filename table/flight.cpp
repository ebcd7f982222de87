/*
 * Computes a flying card's pixel path by stepping along the line's longer axis and rounding the
 * other coordinate. FlightPace spaces the passes with a counter that carries over between flights.
 */
#include "table/flight.h"

#include <cstdlib>

namespace falbrin::table {

std::vector<Point> FlightPath(Point from, Point to, int speed) {
    std::vector<Point> path;
    if (from == to) {
        path.push_back(to);
        return path;
    }
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    int x = from.x;
    int y = from.y;
    for (int pass = 1;; ++pass) {
        // 1. One pixel along the longer axis; the other coordinate follows the line.
        if (std::abs(dx) >= std::abs(dy)) {
            x += to.x >= from.x ? 1 : -1;
            // From (0, 0) to (3, 1), x steps 1, 2, 3 and y rounds 1/3, 2/3, 1 to 0, 1, 1. At the
            // fastest speed (1, 0) is dropped.
            y = Nearest(static_cast<double>(dy) * (x - from.x) / dx + from.y);
        } else {
            y += to.y >= from.y ? 1 : -1;
            x = Nearest(static_cast<double>(dx) * (y - from.y) / dy + from.x);
        }
        const bool arrived = x == to.x && y == to.y;
        // 2. The fastest speed skips drawing the first pass.
        if (!(speed == kFastestSpeed && pass == 1 && !arrived)) {
            path.push_back({x, y});
        }
        if (arrived) {
            return path;
        }
    }
}

int FlightPace::SleepAfterPass(int speed) {
    switch (speed) {
        case 1:
            return 2;
        case 2:
            return 1;
        case 3:
            // Speed 3 toggles the counter and sleeps 1 ms every second call; speed 4 sleeps every
            // third; speeds 5, 6 and other values never sleep.
            counter_ = counter_ == 0 ? 1 : 0;
            return counter_ == 0 ? 1 : 0;
        case 4:
            counter_ = (counter_ + 1) % 3;
            return counter_ == 0 ? 1 : 0;
        default:
            return 0;
    }
}

}  // namespace falbrin::table

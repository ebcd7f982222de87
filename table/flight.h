// The path and pace of a flying card: one pixel per pass along the longer axis, the other
// coordinate rounded onto the straight line, and a per-pass sleep chosen by the speed setting.
// Pure arithmetic; the window moves the sprite along it.
#pragma once

#include <vector>

#include "table/table_layout.h"

namespace falbrin::table {

inline constexpr int kSlowestSpeed = 1;
inline constexpr int kFastestSpeed = 6;

/// The points a card passes from `from` to `to`, one per pass, `to` last. At the fastest speed
/// the first pass is skipped (unless it already reaches the target). Equal ends give just `to`.
std::vector<Point> FlightPath(Point from, Point to, int speed);

/// The sleeps of the passes of one flight. Speeds 3 and 4 sleep on every second or third pass
/// and carry their pass counter from flight to flight.
class FlightPace {
  public:
    /// Milliseconds to sleep after the next pass at a speed 1..6.
    int SleepAfterPass(int speed);

  private:
    int counter_ = 0;  // 0..2, kept between flights
};

}  // namespace falbrin::table

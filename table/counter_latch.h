// The latch of the menu's counter display: during the menu the display changes once a minute, at
// second 01, however many ticks of the main timer fall into that second; any other second opens
// the latch again. Pure.
#pragma once

namespace falbrin::table {

/// The second of the minute at which the counter display changes.
inline constexpr int kCounterChangeSecond = 1;

class CounterLatch {
  public:
    /// One tick at a second of the minute; true when the display is to change now.
    bool Tick(int second);

  private:
    bool closed_ = false;
};

}  // namespace falbrin::table

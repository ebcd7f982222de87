// The move clock of the online table: one counter of seconds and the side whose clock runs. The
// player to move has 26 seconds; the owner's one-second timer calls Tick while the clock runs,
// and each tick counts down, says which clock to redraw and which ticking sound to play, and
// reports when the own time has run out. The opponent's clock stops at 0 and waits: the game
// server tells when the opponent's time is up. Nothing here knows about sockets or windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace falbrin::net {

/// Whose move clock runs: nobody's, the own (player 2's) or the opponent's (player 1's).
enum class ClockSide : std::uint8_t { None, Own, Opponent };

/// The seconds a player has for a move.
inline constexpr int kMoveSeconds = 26;
/// From this many seconds left the own clock ticks with its last-seconds sound.
inline constexpr int kLastSeconds = 7;

/// What one tick did.
struct ClockTick {
    /// The clock to redraw with `seconds` (None when the clock does not run).
    ClockSide redrawn = ClockSide::None;
    int seconds = 0;
    /// The ticking sound to play ("STimerA", "STimerB"), empty for none.
    std::string_view sound;
    /// The own time ran out with this tick: the clock has stopped.
    bool ownTimeUp = false;
    friend bool operator==(const ClockTick&, const ClockTick&) = default;
};

class MoveClock {
  public:
    /// The clock of `side` starts again at 26 seconds; the other clock is cleared; the timer runs.
    void Restart(ClockSide side);
    /// Both clocks are cleared and the timer stops.
    void Stop();
    /// One second of the timer. Does nothing while the timer is stopped.
    ClockTick Tick();

    /// Whether the one-second timer runs.
    bool running() const { return running_; }
    /// The side whose clock runs (None when both are cleared).
    ClockSide side() const { return side_; }
    /// What a clock shows: the counter on the running side, nothing on a cleared one.
    std::optional<int> Shown(ClockSide side) const;

  private:
    ClockSide side_ = ClockSide::None;
    int seconds_ = 0;
    bool running_ = false;
};

/// The rules' player number (1 the opponent, 2 the own player) as a clock side.
ClockSide ClockOfPlayer(int player);

}  // namespace falbrin::net

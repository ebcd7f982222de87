/*
 * Runs one countdown shared by both move clocks. Restart puts one side on 26 seconds, each Tick
 * takes a second off and picks the redraw and the sound, and Shown shows the counter only on the
 * running side.
 */
#include "client/move_clock.h"

#include "game/game_context.h"

namespace falbrin::net {

void MoveClock::Restart(ClockSide side) {
    side_ = side;
    seconds_ = kMoveSeconds;
    // Restart(None) clears both clocks and leaves the timer stopped.
    running_ = side != ClockSide::None;
}

void MoveClock::Stop() {
    side_ = ClockSide::None;
    seconds_ = 0;
    running_ = false;
}

ClockTick MoveClock::Tick() {
    ClockTick tick;
    if (!running_) {
        return tick;
    }
    if (seconds_ > 0) {
        --seconds_;
    }
    tick.redrawn = side_;
    tick.seconds = seconds_;
    if (side_ != ClockSide::Own) {
        return tick;
    }
    // The counter is lowered before this check, so a tick that starts at 8 ends at 7 with the
    // last-seconds sound, and one that starts at 1 ends at 0 and stops the clock.
    if (seconds_ > kLastSeconds) {
        tick.sound = game::sound::kClockTick;
    } else if (seconds_ >= 1) {
        tick.sound = game::sound::kClockTickLast;
    } else {
        // The own time is up: the clock stops here; the table ends the game.
        tick.ownTimeUp = true;
        running_ = false;
    }
    return tick;
}

std::optional<int> MoveClock::Shown(ClockSide side) const {
    if (side == ClockSide::None || side != side_) {
        return std::nullopt;
    }
    return seconds_;
}

ClockSide ClockOfPlayer(int player) {
    return player == game::kOpponent ? ClockSide::Opponent
                                     : (player == game::kHuman ? ClockSide::Own : ClockSide::None);
}

}  // namespace falbrin::net

// The step player of the table: the deal flow runs to its end at once and hands the table the
// steps it showed (draws, flights, pauses, sounds played to their end, click salutes), and the
// player plays them one after the other. A step that shows at once runs when its turn comes; a
// step that takes time is started with a "done" callback and the next step waits for that call
// (a flight's timer, a pause's single-shot timer, the end of a sound). Nothing here sleeps or
// turns the event loop: the time passes in the window's own event loop.
//
// Inputs (clicks, keys, the computer's move, a peer's message) go through the same player: an
// input posted while steps play, or while another input is being handled (a modal window it
// opened), waits in one queue and is handled in arrival order once the player is idle. Pure C++:
// the Qt timers live in the steps the table gives it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace falbrin::table {

class StepPlayer {
  public:
    using Done = std::function<void()>;
    /// A step that takes time: it calls done (once, now or later) when it is over.
    using TimedStep = std::function<void(Done done)>;

    /// A step that shows at once (a draw): runs now when nothing plays before it.
    void Show(std::function<void()> step);
    /// A step that takes time: starts now when nothing plays before it.
    void Play(TimedStep step);
    /// An input: handled now when the player is idle, else queued behind what waits. Returns
    /// whether it was handled now.
    bool Post(std::function<void()> input);

    /// Nothing plays, no step or input waits and no input is being handled.
    bool idle() const;
    /// True while steps play, run or wait (inputs aside).
    bool playing() const { return playing_ || !steps_.empty() || advancing_; }
    /// True while an input is being handled and nothing it showed has started to play: the
    /// moment an input may act on the deal (a peer's driver handles what it received only then).
    bool handlingInput() const { return handling_ && !playing(); }
    /// Steps that take time play as zero-length ones (tests that need speed; the flights are
    /// skipped, the pauses and waited sounds end at once). The steps read it.
    void SetZeroLength(bool zero) { zeroLength_ = zero; }
    bool zeroLength() const { return zeroLength_; }
    /// Drops the steps and inputs that wait; a step that is running still ends. For leaving
    /// the table while something plays.
    void Clear();
    /// Called each time the player becomes idle (tests wait for it; the window may look again).
    void SetIdleObserver(std::function<void()> observer) { idleObserver_ = std::move(observer); }

  private:
    struct Step {
        std::function<void()> instant;
        TimedStep timed;
    };

    void Add(Step step);
    // Runs the steps in order until one takes time or none is left; then the inputs.
    void Advance();
    // Handles the waiting inputs while no step plays or waits.
    void HandleInputs();

    std::deque<Step> steps_;
    std::deque<std::function<void()>> inputs_;
    bool playing_ = false;    // a timed step runs
    bool advancing_ = false;  // Advance is on the stack
    bool handling_ = false;   // an input is being handled
    bool zeroLength_ = false;
    std::uint64_t generation_ = 0;  // of the running timed step; Clear moves it on
    std::function<void()> idleObserver_;
};

}  // namespace falbrin::table

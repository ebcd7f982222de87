#include "table/step_player.h"

#include <utility>

namespace falbrin::table {

void StepPlayer::Show(std::function<void()> step) {
    Add(Step{std::move(step), {}});
}

void StepPlayer::Play(TimedStep step) {
    Add(Step{{}, std::move(step)});
}

void StepPlayer::Add(Step step) {
    steps_.push_back(std::move(step));
    Advance();
}

bool StepPlayer::Post(std::function<void()> input) {
    const bool now = idle();
    inputs_.push_back(std::move(input));
    HandleInputs();
    return now;
}

bool StepPlayer::idle() const {
    return !playing() && !handling_ && inputs_.empty();
}

void StepPlayer::Clear() {
    steps_.clear();
    inputs_.clear();
}

void StepPlayer::Advance() {
    if (advancing_) {
        return;  // the loop below, further up the stack, goes on
    }
    advancing_ = true;
    while (!playing_ && !steps_.empty()) {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        if (step.instant) {
            step.instant();
            continue;
        }
        playing_ = true;
        const std::uint64_t generation = ++generation_;
        step.timed([this, generation] {
            if (generation != generation_ || !playing_) {
                return;  // called a second time
            }
            playing_ = false;
            Advance();
        });
    }
    advancing_ = false;
    if (!playing_ && steps_.empty()) {
        HandleInputs();
    }
}

void StepPlayer::HandleInputs() {
    if (handling_) {
        return;  // the input being handled finishes first; the loop below takes the next
    }
    // One input at a time; the steps an input shows start at once and play before the next
    // input is handled.
    while (!playing() && !inputs_.empty()) {
        std::function<void()> input = std::move(inputs_.front());
        inputs_.pop_front();
        handling_ = true;
        input();
        handling_ = false;
    }
    if (idle() && idleObserver_) {
        idleObserver_();
    }
}

}  // namespace falbrin::table

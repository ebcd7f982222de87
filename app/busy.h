// A guard that keeps the main timer's work from running inside a handler that holds the game:
// a click's salute, a pause or a modal window lets the event loop turn while the handler waits.
#pragma once

namespace falbrin::app {

class Busy {
  public:
    /// Marks the window busy until the guard goes.
    explicit Busy(int& counter) : counter_(counter) { ++counter_; }
    ~Busy() { --counter_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    int& counter_;
};

}  // namespace falbrin::app

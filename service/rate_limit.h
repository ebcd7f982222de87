// Counting events per key (an address, a nick) in fixed windows of time, to slow down password
// guessing and mass registration. The table is bounded: when it is full, windows that have ended
// are dropped, and if that is not enough the oldest half goes.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace falbrin::service {

class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    /// At most `limit` events per key in each window; a limit of 0 switches the limiter off.
    RateLimiter(unsigned limit, Clock::duration window, std::size_t maxKeys = 100000);

    /// Whether the key has room for one more event (nothing is counted).
    bool Allowed(const std::string& key, Clock::time_point now = Clock::now());
    /// Counts an event of the key.
    void Count(const std::string& key, Clock::time_point now = Clock::now());
    /// Counts an event and tells whether it was within the limit.
    bool Take(const std::string& key, Clock::time_point now = Clock::now());

  private:
    struct Window {
        Clock::time_point start;
        unsigned count = 0;
    };
    Window& Current(const std::string& key, Clock::time_point now);
    void MakeRoom(Clock::time_point now);

    unsigned limit_;
    Clock::duration window_;
    std::size_t maxKeys_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

}  // namespace falbrin::service

/*
 * Keeps one fixed window per key in an unordered map guarded by a single mutex. Current finds or
 * opens the key's window and restarts it once window_ has passed since its start; Allowed, Count
 * and Take then read or bump its count under the lock. A new key that arrives at a full table
 * calls MakeRoom first. Allowed also creates or restarts the window, so asking has side effects.
 */
#include "service/rate_limit.h"

#include <algorithm>
#include <vector>

namespace falbrin::service {

RateLimiter::RateLimiter(unsigned limit, Clock::duration window, std::size_t maxKeys)
    : limit_(limit), window_(window), maxKeys_(std::max<std::size_t>(maxKeys, 2)) {}

RateLimiter::Window& RateLimiter::Current(const std::string& key, Clock::time_point now) {
    auto it = windows_.find(key);
    if (it == windows_.end()) {
        if (windows_.size() >= maxKeys_) {
            MakeRoom(now);
        }
        it = windows_.emplace(key, Window{now, 0}).first;
    } else if (now - it->second.start >= window_) {
        it->second = Window{now, 0};
    }
    return it->second;
}

void RateLimiter::MakeRoom(Clock::time_point now) {
    std::erase_if(windows_, [&](const auto& entry) { return now - entry.second.start >= window_; });
    if (windows_.size() < maxKeys_) {
        return;
    }
    std::vector<Clock::time_point> starts;
    starts.reserve(windows_.size());
    for (const auto& [key, w] : windows_) {
        starts.push_back(w.start);
    }
    auto middle = starts.begin() + static_cast<std::ptrdiff_t>(starts.size() / 2);
    // Finds the median start without a full sort. Erasing every start at or before it removes at
    // least half the table: starts 1, 5, 9, 12 give a cut of 9 and keep only 12.
    std::nth_element(starts.begin(), middle, starts.end());
    const Clock::time_point cut = *middle;
    std::erase_if(windows_, [&](const auto& entry) { return entry.second.start <= cut; });
}

bool RateLimiter::Allowed(const std::string& key, Clock::time_point now) {
    if (limit_ == 0) {
        return true;
    }
    std::lock_guard lock(mutex_);
    return Current(key, now).count < limit_;
}

void RateLimiter::Count(const std::string& key, Clock::time_point now) {
    if (limit_ == 0) {
        return;
    }
    std::lock_guard lock(mutex_);
    ++Current(key, now).count;
}

bool RateLimiter::Take(const std::string& key, Clock::time_point now) {
    if (limit_ == 0) {
        return true;
    }
    std::lock_guard lock(mutex_);
    Window& w = Current(key, now);
    if (w.count >= limit_) {
        return false;
    }
    ++w.count;
    return true;
}

}  // namespace falbrin::service

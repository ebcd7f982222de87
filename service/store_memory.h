// What the service remembers of its store between requests, so that the hot paths read less of
// it: the operator's switches, read again once they are older than a fixed span (another process,
// such as `falbrin-service admin`, may change them); how long each proof of an account holds,
// which is exact to remember because a proof is only ever extended and dropped once it has run
// out; and replies built from the store, kept with the version of what they were read from.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace falbrin::service {

/// A switch of the store, read again when the value held is older than `freshFor`.
class RememberedSwitch {
  public:
    explicit RememberedSwitch(std::chrono::milliseconds freshFor) : freshFor_(freshFor) {}
    /// The value, from `read` when the one held is too old (or none is held yet).
    bool Get(const std::function<bool()>& read) const;

  private:
    using Clock = std::chrono::steady_clock;
    std::chrono::milliseconds freshFor_;
    mutable std::atomic<bool> value_{false};
    /// When the value was read (the clock's ticks); the lowest value: never.
    mutable std::atomic<Clock::rep> readAt_{std::numeric_limits<Clock::rep>::min()};
};

/// The latest expiry seen of each proof (nick at address), as seconds since the epoch.
class RememberedProofs {
  public:
    explicit RememberedProofs(std::size_t maxProofs = 100000) : maxProofs_(maxProofs) {}
    /// The expiry remembered, 0 when none is.
    std::int64_t Expiry(std::string_view nick, std::string_view address) const;
    /// Remembers an expiry the store holds (at least); a later one than remembered wins.
    void Remember(std::string_view nick, std::string_view address, std::int64_t expiry);

  private:
    static std::string Key(std::string_view nick, std::string_view address);
    std::size_t maxProofs_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::int64_t> expiries_;
};

/// Replies by key (a board), each taken again while the version it was read at still holds and
/// it is younger than `freshFor`.
class RememberedReplies {
  public:
    explicit RememberedReplies(std::chrono::milliseconds freshFor) : freshFor_(freshFor) {}
    std::optional<std::string> Get(int key, std::uint64_t version) const;
    /// `version` must have been taken before the reply was read.
    void Remember(int key, std::uint64_t version, std::string reply);

  private:
    using Clock = std::chrono::steady_clock;
    struct Reply {
        std::uint64_t version;
        Clock::time_point readAt;
        std::string text;
    };
    std::chrono::milliseconds freshFor_;
    mutable std::mutex mutex_;
    std::unordered_map<int, Reply> replies_;
};

}  // namespace falbrin::service

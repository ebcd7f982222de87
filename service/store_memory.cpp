#include "service/store_memory.h"

#include <algorithm>

namespace falbrin::service {

bool RememberedSwitch::Get(const std::function<bool()>& read) const {
    const Clock::rep now = Clock::now().time_since_epoch().count();
    const Clock::rep readAt = readAt_.load(std::memory_order_acquire);
    const auto fresh = std::chrono::duration_cast<Clock::duration>(freshFor_).count();
    if (readAt != std::numeric_limits<Clock::rep>::min() && now - readAt < fresh) {
        return value_.load(std::memory_order_relaxed);
    }
    // Requests that find the value old at the same moment each read it: a few reads, once.
    const bool value = read();
    value_.store(value, std::memory_order_relaxed);
    readAt_.store(now, std::memory_order_release);
    return value;
}

std::string RememberedProofs::Key(std::string_view nick, std::string_view address) {
    // An address never holds a line break, so the pair cannot be taken for another.
    std::string key;
    key.reserve(nick.size() + 1 + address.size());
    key.append(nick).append(1, '\n').append(address);
    return key;
}

std::int64_t RememberedProofs::Expiry(std::string_view nick, std::string_view address) const {
    const std::string key = Key(nick, address);
    std::lock_guard lock(mutex_);
    const auto it = expiries_.find(key);
    return it == expiries_.end() ? 0 : it->second;
}

void RememberedProofs::Remember(std::string_view nick, std::string_view address,
                                std::int64_t expiry) {
    std::string key = Key(nick, address);
    std::lock_guard lock(mutex_);
    if (expiries_.size() >= maxProofs_ && expiries_.find(key) == expiries_.end()) {
        // Forgetting costs only a read of the store next time.
        expiries_.clear();
    }
    std::int64_t& held = expiries_[std::move(key)];
    held = std::max(held, expiry);
}

std::optional<std::string> RememberedReplies::Get(int key, std::uint64_t version) const {
    const auto now = Clock::now();
    std::lock_guard lock(mutex_);
    const auto it = replies_.find(key);
    if (it == replies_.end() || it->second.version != version ||
        now - it->second.readAt >= freshFor_) {
        return std::nullopt;
    }
    return it->second.text;
}

void RememberedReplies::Remember(int key, std::uint64_t version, std::string reply) {
    const auto now = Clock::now();
    std::lock_guard lock(mutex_);
    replies_[key] = {version, now, std::move(reply)};
}

}  // namespace falbrin::service

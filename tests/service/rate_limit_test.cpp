#include "service/rate_limit.h"

#include <gtest/gtest.h>

namespace falbrin::service {
namespace {

using std::chrono::seconds;

TEST(RateLimiter, CountsPerKeyAndForgetsAfterTheWindow) {
    RateLimiter limiter(2, seconds(60));
    const auto t0 = RateLimiter::Clock::time_point{} + seconds(1000);
    EXPECT_TRUE(limiter.Take("a", t0));
    EXPECT_TRUE(limiter.Take("a", t0 + seconds(1)));
    EXPECT_FALSE(limiter.Take("a", t0 + seconds(2)));
    EXPECT_FALSE(limiter.Allowed("a", t0 + seconds(59)));
    EXPECT_TRUE(limiter.Allowed("b", t0 + seconds(2)));   // keys are apart
    EXPECT_TRUE(limiter.Allowed("a", t0 + seconds(60)));  // a new window
    // Allowed counts nothing; Count does.
    EXPECT_TRUE(limiter.Allowed("c", t0));
    limiter.Count("c", t0);
    limiter.Count("c", t0);
    EXPECT_FALSE(limiter.Allowed("c", t0));
}

TEST(RateLimiter, StaysBoundedAndKeepsTheNewestKeys) {
    RateLimiter limiter(1, seconds(60), 4);
    const auto t0 = RateLimiter::Clock::time_point{} + seconds(1000);
    for (int i = 0; i < 10; ++i) {
        limiter.Count("k" + std::to_string(i), t0 + seconds(i));
    }
    // The latest key is still counted; the oldest were dropped to make room.
    EXPECT_FALSE(limiter.Allowed("k9", t0 + seconds(10)));
    EXPECT_TRUE(limiter.Allowed("k0", t0 + seconds(10)));
}

TEST(RateLimiter, ZeroSwitchesItOff) {
    RateLimiter limiter(0, seconds(60));
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(limiter.Take("a"));
    }
}

}  // namespace
}  // namespace falbrin::service

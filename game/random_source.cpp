/*
 * Both sources draw through UniformBelow from a 64-bit Mersenne Twister, and only the clock source
 * reseeds, at each BeginShuffle.
 */
#include "game/random_source.h"

#include <chrono>
#include <limits>

namespace falbrin::game {

int UniformBelow(std::mt19937_64& engine, int bound) {
    // A bound of 0 or 1 returns 0 without drawing, so it does not advance the engine.
    if (bound <= 1) {
        return 0;
    }
    const std::uint64_t n = static_cast<std::uint64_t>(bound);
    // Values at or above the largest multiple of n would favour the low results.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t x = engine();
    while (x >= limit) {
        x = engine();
    }
    return static_cast<int>(x % n);
}

int SeededRandom::Below(int bound) {
    return UniformBelow(engine_, bound);
}

void ClockRandom::BeginShuffle() {
    // The clock's tick count since its epoch becomes the seed.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(ticks));
}

int ClockRandom::Below(int bound) {
    return UniformBelow(engine_, bound);
}

}  // namespace falbrin::game

// The one seam for chance in the rules: the shuffle draws its numbers here. The program uses a
// source that reseeds itself from the clock at every shuffle; tests, self-play and game records
// use a seeded source, so that a seed reproduces every later shuffle too.
#pragma once

#include <cstdint>
#include <random>

namespace falbrin::game {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    /// Called once at the start of every shuffle.
    virtual void BeginShuffle() = 0;
    /// A uniform integer in 0..bound-1 (bound >= 1).
    virtual int Below(int bound) = 0;
};

/// A reproducible source: the same seed gives the same numbers on every platform.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void BeginShuffle() override {}
    int Below(int bound) override;

  private:
    std::mt19937_64 engine_;
};

/// The program's source: seeded anew from the clock at every shuffle.
class ClockRandom : public RandomSource {
  public:
    void BeginShuffle() override;
    int Below(int bound) override;

  private:
    std::mt19937_64 engine_;
};

/// A uniform integer in 0..bound-1 from a 64-bit engine, by rejection of the uneven tail (the
/// standard distributions differ between library implementations).
int UniformBelow(std::mt19937_64& engine, int bound);

}  // namespace falbrin::game

// Repeatable randomness for the generators' textures: uniform numbers from a seeded generator
// (the same on every platform) and smooth value noise.
#pragma once

#include <random>
#include <vector>

namespace falbrin::art {

/// A uniform number in [0, 1) from the generator's raw output.
double Uniform(std::mt19937& rng);

/// Smooth value noise over the unit square: a grid of random values in [-1, 1], interpolated
/// with a smoothstep.
class ValueNoise {
  public:
    ValueNoise(int cells, std::mt19937& rng);
    /// The noise at (x, y), both in 0..1.
    double at(double x, double y) const;

  private:
    int cells_;
    std::vector<double> values_;
};

}  // namespace falbrin::art

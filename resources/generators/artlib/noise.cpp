/*
 * Turns raw 32-bit generator output into numbers in [0, 1) and builds value noise. The constructor
 * draws a grid of (cells + 1) x (cells + 1) values in [-1, 1], row by row from the generator, so
 * one seed always gives the same grid. at() blends the four grid values around a point with
 * smoothstep weights.
 */
#include "resources/generators/artlib/noise.h"

#include <algorithm>

namespace falbrin::art {

namespace {

constexpr double kTwoTo32 = 4294967296.0;

double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

double Uniform(std::mt19937& rng) {
    return rng() / kTwoTo32;
}

ValueNoise::ValueNoise(int cells, std::mt19937& rng)
    : cells_(cells), values_(static_cast<std::size_t>((cells + 1) * (cells + 1))) {
    for (double& v : values_) {
        v = Uniform(rng) * 2 - 1;
    }
}

double ValueNoise::at(double x, double y) const {
    const double gx = x * cells_;
    const double gy = y * cells_;
    // Clamping to cells_ - 1 keeps ix + 1 inside the grid. With 4 cells and x = 1, gx is 4, ix is
    // 3 and fx clamps to 1, which reads the grid's right edge.
    const int ix = std::clamp(static_cast<int>(gx), 0, cells_ - 1);
    const int iy = std::clamp(static_cast<int>(gy), 0, cells_ - 1);
    const double fx = Smooth(std::clamp(gx - ix, 0.0, 1.0));
    const double fy = Smooth(std::clamp(gy - iy, 0.0, 1.0));
    const auto v = [&](int i, int j) {
        return values_[static_cast<std::size_t>(j * (cells_ + 1) + i)];
    };
    const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * fx;
    const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
}

}  // namespace falbrin::art

#include "table/surface_fill.h"

#include <utility>
#include <vector>

namespace falbrin::table {

namespace {

constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;
constexpr std::uint32_t kOpaque = 0xFF000000u;

// The 0xRRGGBB form of a colour value (which keeps red in its low byte).
constexpr std::uint32_t PixelRgb(ColourValue c) {
    return (static_cast<std::uint32_t>(RedOf(c)) << 16) |
           (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
}

}  // namespace

int FloodFillSurface(std::uint32_t* pixels, int width, int height, int pixelsPerLine, int x, int y,
                     ColourValue surface, ColourValue fill) {
    const std::uint32_t from = PixelRgb(surface);
    const std::uint32_t to = PixelRgb(fill) | kOpaque;
    const auto at = [&](int px, int py) -> std::uint32_t& {
        return pixels[static_cast<std::ptrdiff_t>(py) * pixelsPerLine + px];
    };
    const auto isSurface = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < width && py < height && (at(px, py) & kRgbMask) == from;
    };
    if (from == (to & kRgbMask) || !isSurface(x, y)) {
        return 0;
    }
    // 1. Fill the start pixel and keep a stack of filled pixels whose neighbours are unseen.
    int filled = 0;
    std::vector<std::pair<int, int>> pending{{x, y}};
    at(x, y) = to;
    ++filled;
    // 2. Every neighbour of the surface colour is filled and visited in turn.
    while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        for (const auto& [nx, ny] : {std::pair{px - 1, py}, std::pair{px + 1, py},
                                     std::pair{px, py - 1}, std::pair{px, py + 1}}) {
            if (isSurface(nx, ny)) {
                at(nx, ny) = to;
                ++filled;
                pending.emplace_back(nx, ny);
            }
        }
    }
    return filled;
}

}  // namespace falbrin::table

// A picture of 32-bit pixels for the tests of the GIF writer and the recording: filled, drawn on
// in rectangles, and handed over as a pixel block.
#pragma once

#include <vector>

#include "table/colour_reduction.h"

namespace falbrin::test {

struct TestPicture {
    TestPicture(int w, int h, PixelColour fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    PixelColour& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    PixelColour at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// Fills the rectangle from (left, top), w x h.
    void Fill(int left, int top, int w, int h, PixelColour colour) {
        for (int y = top; y < top + h; ++y) {
            for (int x = left; x < left + w; ++x) {
                at(x, y) = colour;
            }
        }
    }
    PixelBlock Block() const { return {pixels.data(), width, height, width}; }

    int width;
    int height;
    std::vector<PixelColour> pixels;
};

/// A colour of three channels.
constexpr PixelColour Rgb(int r, int g, int b) {
    return (static_cast<PixelColour>(r) << 16) | (static_cast<PixelColour>(g) << 8) |
           static_cast<PixelColour>(b);
}

}  // namespace falbrin::test

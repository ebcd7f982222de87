// Colour reduction for GIF pictures: a block of 32-bit pixels becomes palette indices and a
// palette of at most 256 colours. A block with few colours keeps every colour exactly; a richer
// one gets a palette chosen by variance-driven median cut and refined by a few rounds of
// k-means, with the block's large flat colours (card faces, felt, panels) kept exactly. Pixels
// whose colour is in the palette are written as they are; only the others are dithered (error
// diffusion among themselves), so gradients show no banding while flat areas stay clean.
// Pure C++: shared by the recording of deals and the artwork generators.
#pragma once

#include <cstdint>
#include <vector>

namespace falbrin {

/// A pixel as 32-bit pictures hold it: 0xAARRGGBB; the alpha byte is ignored.
using PixelColour = std::uint32_t;

/// The most colours a GIF palette holds.
inline constexpr int kGifPaletteSize = 256;

/// A block of pixels: width x height, rows `stride` pixels apart.
struct PixelBlock {
    const PixelColour* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    /// The pixel at (x, y) without its alpha byte.
    PixelColour At(int x, int y) const;
};

/// A block as palette indices.
struct IndexedPixels {
    std::vector<PixelColour> palette;   ///< 0x00RRGGBB, at most kGifPaletteSize entries
    std::vector<std::uint8_t> indices;  ///< one per pixel, row by row
    int transparentIndex = -1;          ///< the index of the pixels left out; -1 when none
};

/// Reduces a block to palette indices. `keep` holds one byte per pixel of the block, row by row
/// (non-zero: encode the pixel); the pixels it leaves out take a transparent index of their own.
/// An empty `keep` encodes every pixel.
IndexedPixels ReduceColours(const PixelBlock& block, const std::vector<std::uint8_t>& keep = {});

}  // namespace falbrin

// Flood fill over a surface colour: starting at one pixel, every pixel of the given colour that
// is reached through neighbours of that colour (left, right, up, down) takes the fill colour.
// The table uses it on the small diamonds symbol of deck style 26, whose surround is stored in
// a grey just off silver and turned into silver, the transparent colour, after loading.
#pragma once

#include <cstdint>

#include "common/colour_value.h"

namespace falbrin::table {

/// Deck style 26 flood-fills its small diamonds symbol from the top-left pixel over this
/// colour (195, 195, 195) with silver.
inline constexpr int kSurfaceFilledSymbolStyle = 26;
inline constexpr ColourValue kSymbolSurfaceColour = 12829635;

/// Fills the region of `surface` around (x, y) with `fill` on 32-bit 0xAARRGGBB pixels
/// (colours are compared on red, green and blue; filled pixels become opaque). Nothing happens
/// when (x, y) is off the picture or not of the surface colour. pixelsPerLine is the row stride
/// in pixels. Returns the number of pixels filled.
int FloodFillSurface(std::uint32_t* pixels, int width, int height, int pixelsPerLine, int x, int y,
                     ColourValue surface, ColourValue fill);

}  // namespace falbrin::table

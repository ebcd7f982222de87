// Colour values as the program stores and passes them: 24-bit numbers with red in the low byte,
// green in the middle and blue in the high byte (255 red, 65535 yellow, 16777215 white).
#pragma once

#include <cstdint>

namespace falbrin {

using ColourValue = std::uint32_t;

inline constexpr ColourValue kColourBlack = 0;
inline constexpr ColourValue kColourRed = 255;
inline constexpr ColourValue kColourSilver = 12632256;
inline constexpr ColourValue kColourWhite = 16777215;

/// The red byte of a colour value.
constexpr int RedOf(ColourValue c) {
    return static_cast<int>(c & 0xFF);
}
/// The green byte of a colour value.
constexpr int GreenOf(ColourValue c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
/// The blue byte of a colour value.
constexpr int BlueOf(ColourValue c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
/// The colour value of three bytes (each 0..255).
constexpr ColourValue MakeColourValue(int red, int green, int blue) {
    return static_cast<ColourValue>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

}  // namespace falbrin

// The colours of the owner-drawn button: its eight colour styles, the transform that turns the
// red artwork into each style and lightens it, the three gradient tables of the bar's middle, and
// the colours of the focus contour and of the focus dots. Colour values are 24-bit numbers with
// red in the low byte and blue in the high byte. Pure arithmetic, shared by the button and tests.
#pragma once

#include <cstdint>
#include <span>

#include "common/colour_value.h"

namespace falbrin::widgets {

/// A 24-bit colour value: red in bits 0..7, green in 8..15, blue in 16..23.
using Colour = ColourValue;

/// Colour styles of the button, in their stored order.
enum class TColorSB : std::uint8_t { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };
inline constexpr int kColorSBCount = 8;

inline constexpr Colour kWhite = 16777215;
inline constexpr Colour kSilver = 12632256;
/// Lightening percent that turns every channel white.
inline constexpr int kFullLightening = 100;

/// What is recoloured: a colour value (a gradient line) or a pixel of a button picture. With
/// the alternative look some rules apply to pictures only.
enum class RecolourTarget : std::uint8_t { GradientLine, Picture };

/// The colour value of red, green and blue bytes.
constexpr Colour Rgb(int r, int g, int b) {
    return MakeColourValue(r, g, b);
}
using falbrin::BlueOf;
using falbrin::GreenOf;
using falbrin::RedOf;

/// Nearest(tenths / 10 * v) computed from whole numbers, so that exact halves stay halves
/// (0.7 * 5 is 3.5 and rounds to 4).
int NearestTenths(int tenths, int v);

/// True when a colour lies closer than 180 to pure red (the part of the alternative artwork that
/// the card style and the lightening change).
bool IsNearRed(Colour c);

/// The colour transform of one colour or picture pixel: the style's channel rule, then the
/// lightening by percent (0 none, 100 white).
Colour Recolour(Colour c, TColorSB style, bool nata, int percent, RecolourTarget target);

/// True when the pictures of a style and percent differ from the red artwork.
bool PictureNeedsRecolour(TColorSB style, int percent);

/// The red artwork's middle gradient of a standard size class (1: 29 lines, 2: 44, 3: 59), line 1
/// first; empty for the free size class 0.
std::span<const Colour> MiddleGradient(int sizeClass);

/// Pen colour of the focus contour of a style.
Colour FocusContourColour(TColorSB style);
/// Colour of the two focus dots of the alternative look.
Colour FocusDotColour(TColorSB style);

}  // namespace falbrin::widgets

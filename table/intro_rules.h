// The intro screen's moving parts: where each letter of the product name stands (letters that
// are wider or narrower than the others shift their neighbours), which palette entry colours it,
// how the palette rotates, and how the four travelling pictures go round their rectangle. Pure
// arithmetic in design pixels; the intro painter draws with it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/colour_value.h"
#include "table/table_layout.h"

namespace falbrin::table {

/// The ten colours of the letter palette (entries 1..10).
inline constexpr int kIntroPaletteSize = 10;
using IntroPalette = std::array<ColourValue, kIntroPaletteSize>;
/// The palette the intro starts with.
IntroPalette StartIntroPalette();
/// One rotation: each entry takes the next one's value, the last takes the first's.
void RotateIntroPalette(IntroPalette& palette);
/// The palette rotates on every tenth tick.
inline constexpr int kIntroTicksPerRotation = 10;

/// The x of every letter of the product name (given as Unicode code points).
std::vector<int> IntroLetterXs(std::u32string_view letters);
/// Top of the product name.
inline constexpr int kIntroLetterTop = 175;
/// The palette entry 1..10 of letter k (1-based): 10 - k for the first nine, 10 for the others.
int IntroLetterEntry(int k);

/// The rectangle the four pictures travel round, and their starting corners.
inline constexpr Rect kIntroTrack{155, 68, 550, 362};
inline constexpr std::array<Point, 4> kIntroPictureStarts{
    {{155, 68}, {550, 68}, {155, 362}, {550, 362}}};
/// The next place of a picture one pixel further clockwise along the track: right along the top,
/// down the right edge, left along the bottom, up the left edge.
Point NextClockwise(Point p, const Rect& track = kIntroTrack);

}  // namespace falbrin::table

// The language flags beside the language list of the options window: each flag waves from a pole
// on a transparent picture of the size of the flag control. The cloth's place is shared by the
// generator that draws the pictures and the window, which cuts the cloth out for the list's icons.
#pragma once

namespace falbrin::table {

/// The flag picture, drawn at (0, 0) of the flag control.
inline constexpr int kFlagPictureWidth = 68;
inline constexpr int kFlagPictureHeight = 100;
/// The cloth inside the picture (its 4 : 3 rectangle before the waving).
inline constexpr int kFlagClothLeft = 8;
inline constexpr int kFlagClothTop = 6;
inline constexpr int kFlagClothWidth = 56;
inline constexpr int kFlagClothHeight = 42;

}  // namespace falbrin::table

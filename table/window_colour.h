// The colour the main window shows wherever no picture covers its client area, chosen by the
// background colour setting and the menu design.
#pragma once

#include "common/colour_value.h"

namespace falbrin::table {

/// Background 0 means no picture.
inline constexpr int kNoBackground = 0;

/// The main window's own colour: green, maroon, brown, olive, teal, navy or purple by background
/// colour 0..6; green without a background; the purple design's colour over both.
ColourValue WindowColourValue(int background, int colour, int menuDesign);

}  // namespace falbrin::table

// The table background: which picture a background choice names, where it comes from, and the
// colour the main window shows wherever no picture covers it. Pure rules; the background module
// loads and stretches the picture.
#pragma once

#include <string>
#include <string_view>

#include "common/colour_value.h"

namespace falbrin::table {

/// Background 0 means none; 1..10 name the pictures, in colours 0..6.
inline constexpr int kNoBackground = 0;
inline constexpr int kBackgroundCount = 10;
inline constexpr int kBackgroundColourCount = 7;
/// The built-in background: index 2 in colour 0, "FonG".
inline constexpr int kBuiltinBackground = 2;
inline constexpr int kBuiltinBackgroundColour = 0;

/// Where a background picture is read from, and under which name.
struct BackgroundSource {
    std::string name;          ///< JPEG resource name
    std::string_view library;  ///< empty: the program's own resources
};

/// The picture of a background choice: "Fon" + two digits + colour part + "B" unless the window
/// size is 1; the built-in one ("FonG") comes from the program, the others from the background
/// library.
BackgroundSource BackgroundFor(int background, int colour, int windowSize);

/// The background of the purple design: "BGLilu" of the graphics library.
BackgroundSource DesignOneBackground();

/// The main window's own colour: green, maroon, brown, olive, teal, navy or purple by colour
/// 0..6; green without a background; the purple design's colour over both.
ColourValue WindowColourValue(int background, int colour, int menuDesign);

}  // namespace falbrin::table

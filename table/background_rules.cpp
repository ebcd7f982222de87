/*
 * Maps a background choice to a picture name and the library it comes from, and gives the main
 * window's colour. BackgroundFor joins "Fon", the two-digit background number, a colour part and,
 * unless the window size is 1, "B". The built-in pair (2, 0) becomes "FonG" from the program
 * itself. WindowColourValue picks from a seven-entry table indexed like the colour parts.
 */
#include "table/background_rules.h"

#include <array>
#include <cstdio>

#include "common/library_files.h"

namespace falbrin::table {

namespace {

constexpr std::array<std::string_view, kBackgroundColourCount> kColourParts{"Gr", "Re", "Or", "Ye",
                                                                            "B1", "B2", "Fi"};
constexpr std::string_view kBuiltinName = "FonG";
constexpr std::string_view kLargeSuffix = "B";
constexpr std::string_view kDesignOneName = "BGLilu";

constexpr std::array<ColourValue, kBackgroundColourCount> kWindowColours{
    32768, 128, 16512, 32896, 8421376, 8388608, 8388736};
constexpr ColourValue kNoBackgroundColour = 32768;
constexpr ColourValue kDesignOneColour = 13107320;
constexpr int kDesignOne = 1;

}  // namespace

BackgroundSource BackgroundFor(int background, int colour, int windowSize) {
    const std::string_view size = windowSize == 1 ? std::string_view{} : kLargeSuffix;
    if (background == kBuiltinBackground && colour == kBuiltinBackgroundColour) {
        return {std::string(kBuiltinName) + std::string(size), {}};
    }
    char index[8];
    // Pads to two digits. For example, background 3, colour 1 and window size 2 give "Fon03ReB",
    // and a colour outside 0..6 falls back to "Gr".
    std::snprintf(index, sizeof index, "%02d", background);
    const std::string_view part =
        colour >= 0 && colour < kBackgroundColourCount ? kColourParts[colour] : kColourParts[0];
    return {"Fon" + std::string(index) + std::string(part) + std::string(size), kBackgroundLibrary};
}

BackgroundSource DesignOneBackground() {
    return {std::string(kDesignOneName), kGraphicsLibrary};
}

ColourValue WindowColourValue(int background, int colour, int menuDesign) {
    if (menuDesign == kDesignOne) {
        return kDesignOneColour;
    }
    // The design-one colour wins over everything. Otherwise no background, or an out-of-range
    // colour, gives kNoBackgroundColour.
    if (background == kNoBackground || colour < 0 || colour >= kBackgroundColourCount) {
        return kNoBackgroundColour;
    }
    return kWindowColours[static_cast<std::size_t>(colour)];
}

}  // namespace falbrin::table

/*
 * Picks the main window's colour. The design-one colour overrides everything; otherwise a
 * background setting or colour index outside the table gives the no-background colour.
 */
#include "table/window_colour.h"

#include <array>

#include "table/picture_names.h"

namespace falbrin::table {

namespace {

constexpr std::array<ColourValue, kBackgroundColourCount> kWindowColours{
    32768, 128, 16512, 32896, 8421376, 8388608, 8388736};
constexpr ColourValue kNoBackgroundColour = 32768;
constexpr ColourValue kDesignOneColour = 13107320;
constexpr int kDesignOne = 1;

}  // namespace

ColourValue WindowColourValue(int background, int colour, int menuDesign) {
    if (menuDesign == kDesignOne) {
        return kDesignOneColour;
    }
    // For example, colour -1 or kBackgroundColourCount falls back here instead of indexing past
    // the table.
    if (background == kNoBackground || colour < 0 || colour >= kBackgroundColourCount) {
        return kNoBackgroundColour;
    }
    return kWindowColours[static_cast<std::size_t>(colour)];
}

}  // namespace falbrin::table

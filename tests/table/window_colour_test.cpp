/*
 * Checks WindowColourValue against fixed values for triples of background, colour index and
 * design.
 */
#include <gtest/gtest.h>

#include "table/window_colour.h"

namespace falbrin::table {
namespace {

TEST(WindowColour, ByBackgroundColourAndDesign) {
    struct Case {
        int background;
        int colour;
        int design;
        ColourValue value;
    };
    for (const Case& c :
         {Case{2, 0, 0, 32768}, Case{2, 1, 0, 128}, Case{3, 2, 0, 16512}, Case{3, 3, 0, 32896},
          Case{3, 4, 0, 8421376}, Case{3, 5, 0, 8388608}, Case{3, 6, 0, 8388736},
          Case{0, 5, 0, 32768}, Case{0, 5, 1, 13107320}, Case{2, 3, 1, 13107320}}) {
        // With design 0, background 0 ignores colour index 5 and gives the same value as
        // background 2 with colour 0, and design 1 gives one value for both backgrounds tried.
        EXPECT_EQ(WindowColourValue(c.background, c.colour, c.design), c.value)
            << c.background << " " << c.colour << " " << c.design;
    }
}

}  // namespace
}  // namespace falbrin::table

/*
 * Checks that RoundToInt sends exact halves to the even neighbour, negatives included, while
 * values just off a half, such as 2.4999 and 2.5001, go to the nearer integer.
 */
#include "common/rounding.h"

#include <gtest/gtest.h>

namespace falbrin {
namespace {

TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int rounded;
    };
    const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},    {127.5, 128},
                          {-0.5, 0},  {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
                          {-2.6, -3}, {7, 7},     {0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
    }
}

}  // namespace
}  // namespace falbrin

/*
 * Tests the calendar helpers: where the two boxes go at a given window size, how the right box's
 * pages turn, and which seconds of the day count as a new day.
 */
#include <gtest/gtest.h>

#include "table/calendar_placement.h"

namespace falbrin::table {
namespace {

// Each box stays 60 wide and 100 tall at every size; only the top-left corner moves.
TEST(CalendarPlacement, BoxesKeepTheirSizeAndFollowTheScaledCentres) {
    struct Case {
        int windowSize;
        Rect left;
        Rect right;
    };
    // Size 3 (1.3): left Nearest(195) + Nearest(9), top Nearest(123.5) + Nearest(15).
    for (const Case& c : {Case{1, {150, 95, 210, 195}, {550, 95, 610, 195}},
                          Case{3, {204, 139, 264, 239}, {724, 139, 784, 239}},
                          Case{5, {330, 240, 390, 340}, {1130, 240, 1190, 340}}}) {
        const CalendarBoxes boxes = PlaceCalendarBoxes(ScalingFor(c.windowSize));
        EXPECT_EQ(boxes.left, c.left) << c.windowSize;
        EXPECT_EQ(boxes.right, c.right) << c.windowSize;
    }
}

// Pages run from 2 up to the count, then back to 2; a count of 2 keeps page 2.
TEST(CalendarPlacement, PagesTurnBackToTwoAfterTheLast) {
    EXPECT_EQ(NextCalendarPage(2, 4), 3);
    EXPECT_EQ(NextCalendarPage(4, 4), 2);
    EXPECT_EQ(NextCalendarPage(2, 2), 2);  // no holidays: the eastern year at every tick
    EXPECT_EQ(NextCalendarPage(8, 8), 2);
}

// Seconds after midnight from 0 through 30 inclusive count as the new day.
TEST(CalendarPlacement, NewDayIsTheFirstHalfMinute) {
    EXPECT_TRUE(IsNewDayTime(0));
    EXPECT_TRUE(IsNewDayTime(30));
    EXPECT_FALSE(IsNewDayTime(31));
    EXPECT_FALSE(IsNewDayTime(86399));
}

}  // namespace
}  // namespace falbrin::table

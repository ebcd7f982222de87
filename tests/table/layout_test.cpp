/*
 * Checks table geometry. ScalingFor turns a window size, or a given client area, into factors, and
 * PlaceArea, CardSizeFor, ComputeHandPositions and the position helpers apply them to design
 * coordinates; expected values are built with Nearest. FlightPath and FlightPace cover a card's
 * flight and its sleeps. The panel rules cover stock backs, score text, clock, games counter and
 * day backs.
 */
#include <gtest/gtest.h>

#include "table/flight.h"
#include "table/panel_rules.h"
#include "table/scaling.h"
#include "table/table_layout.h"

namespace falbrin::table {
namespace {

// Halves go to the even neighbour (0.5 to 0, 2.5 to 2, −1.5 to −2), and anything off a half goes
// to the closer integer.
TEST(Nearest, RoundsHalvesToEven) {
    struct Case {
        double v;
        int expected;
    };
    for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2},
                          Case{2.4999, 2}, Case{2.5001, 3}, Case{-2.6, -3}, Case{92.3, 92}}) {
        EXPECT_EQ(Nearest(c.v), c.expected) << c.v;
    }
}

TEST(Scaling, WindowSizes) {
    struct Case {
        int size;
        int width;
        int height;
        double factor;
    };
    // Size 0 falls back to size 1. Size 2 is checked with an explicit client area further on.
    for (const Case& c : {Case{1, 760, 500, 1.0}, Case{3, 990, 650, 1.3}, Case{4, 1290, 850, 1.7},
                          Case{5, 1520, 1000, 2.0}, Case{0, 760, 500, 1.0}}) {
        const Scaling s = ScalingFor(c.size);
        EXPECT_EQ(s.clientWidth, c.width);
        EXPECT_EQ(s.clientHeight, c.height);
        EXPECT_EQ(s.scaleX, c.factor);
        EXPECT_EQ(s.scaleY, c.factor);
        EXPECT_EQ(s.scale, c.factor);
    }
}

TEST(Scaling, SizeOneUsesTheDesignRectanglesUnchanged) {
    const Scaling s = ScalingFor(1);
    for (int a = 0; a < kTableAreaCount; ++a) {
        const auto area = static_cast<TableArea>(a);
        Rect expected = DesignRect(area);
        if (IsHandArea(area)) {
            expected.bottom = expected.top + 96;  // a hand is one card high, shown or not
        }
        EXPECT_EQ(PlaceArea(s, area, 96), expected) << a;
    }
    // 481 = 385 + 96, the card height passed in.
    EXPECT_EQ(PlaceArea(s, TableArea::Cards2, 96), (Rect{170, 385, 590, 481}));
}

TEST(Scaling, FillScreenOnA1600x860Client) {
    const Scaling s = ScalingFor(2, 1600, 860);
    EXPECT_DOUBLE_EQ(s.scaleX, 1600.0 / 760);
    // 860 / 500 = 1.72 is below 1600 / 760 ≈ 2.105, so the smaller factor becomes the scale used
    // for sizes.
    EXPECT_DOUBLE_EQ(s.scaleY, 1.72);
    EXPECT_DOUBLE_EQ(s.scale, 1.72);
    const Rect stock = PlaceArea(s, TableArea::Koloda, 125);
    EXPECT_EQ(stock.width(), 172);
    // The stock's width of 172 = 1.72 × 100 is scaled by the smaller factor and centred within the
    // space the wider factor gives. Nearest(2.105 × 610) = 1284 and Nearest(0.385 × 100 / 2) = 19.
    EXPECT_EQ(stock.left, Nearest(1600.0 / 760 * 610) + Nearest((1600.0 / 760 - 1.72) * 100 / 2));
    EXPECT_EQ(stock.left, 1284 + 19);
}

TEST(CardSize, ByFactorAndFaceShape) {
    struct Case {
        double scale;
        bool wide;
        CardSize expected;
    };
    // Wide scaled cards round 71 × 96 by the factor: at 1.3, 92.3 → 92 and 124.8 → 125. Factor 2.0
    // gives the large picture sizes instead, and 1.29 still gives the Small card.
    const Case cases[] = {
        {1.0, true, {71, 96, CardSizeClass::Small}},
        {1.0, false, {71, 96, CardSizeClass::Small}},
        {1.3, true, {92, 125, CardSizeClass::Scaled}},
        {1.3, false, {79, 125, CardSizeClass::Scaled}},
        {1.7, true, {121, 163, CardSizeClass::Scaled}},
        {1.72, true, {122, 165, CardSizeClass::Scaled}},
        {2.0, true, {146, 198, CardSizeClass::Largest}},
        {2.0, false, {126, 198, CardSizeClass::Largest}},
        {1.29, true, {71, 96, CardSizeClass::Small}},
    };
    for (const Case& c : cases) {
        const CardSize got = CardSizeFor(c.scale, c.wide);
        EXPECT_EQ(got.width, c.expected.width) << c.scale << " " << c.wide;
        EXPECT_EQ(got.height, c.expected.height) << c.scale << " " << c.wide;
        EXPECT_EQ(got.sizeClass, c.expected.sizeClass) << c.scale << " " << c.wide;
    }
    EXPECT_EQ(StockShiftFor(false, 3), 5);
    EXPECT_EQ(StockShiftFor(false, 1), 0);
    EXPECT_EQ(StockShiftFor(true, 5), 0);
}

TEST(ComputeHandPositions, CentredWhenTheyFitOverlappingWhenNot) {
    // Ten 71-wide cards in 420: (420 − 71) / 9 ≈ 38.8 becomes a step of 38, so the last card ends
    // at 342 + 71 = 413, inside the hand. Unused slots stay 0.
    const auto ten = ComputeHandPositions(0, 420, 10, 71);
    EXPECT_EQ(ten[0], 0);
    EXPECT_EQ(ten[1], 38);
    EXPECT_EQ(ten[9], 342);
    EXPECT_EQ(ten[10], 0);

    const auto five = ComputeHandPositions(0, 420, 5, 71);
    for (int i = 0; i < 5; ++i) {
        // Five cards fit, so they are spaced 74 apart, leaving 3 pixels between cards.
        EXPECT_EQ(five[i], 25 + 74 * i);
    }
    const auto none = ComputeHandPositions(0, 420, 0, 71);
    EXPECT_EQ(none, (std::array<int, kHandLayoutSlots>{}));
    const auto one = ComputeHandPositions(0, 50, 1, 71);  // a single card wider than the hand
    EXPECT_EQ(one[0], 0);
}

TEST(TablePositions, SlotsTrickPlacesAndButtons) {
    const Scaling s1 = ScalingFor(1);
    EXPECT_EQ(TableSlotPosition(s1, 1), (Point{0, 47}));
    EXPECT_EQ(TableSlotPosition(s1, 5), (Point{288, 47}));
    EXPECT_EQ(TrickPosition(s1, 1, 0), (Point{187, 10}));
    EXPECT_EQ(TrickPosition(s1, 2, 0), (Point{102, 84}));
    EXPECT_EQ(MainButtonRect(s1), (Rect{570, 300, 750, 330}));
    EXPECT_EQ(SecondButtonRect(s1), (Rect{570, 330, 750, 360}));
    const Scaling s3 = ScalingFor(3);
    // The offset adds to the design x before scaling: 187 + 5 = 192, and 192 × 1.3 = 249.6. The y
    // of 10 becomes 13.
    EXPECT_EQ(TrickPosition(s3, 1, 5), (Point{Nearest(192 * 1.3), 13}));
    EXPECT_EQ(MainButtonRect(s3), (Rect{741, 390, 741 + 234, 390 + 39}));
}

TEST(Flight, PathFollowsTheLongerAxisPixelByPixel) {
    // The x distance of 200 is the longer axis, so there is one point per pixel; the start is
    // excluded and the destination is the last point.
    const auto path = FlightPath({100, 400}, {300, 200}, 1);
    ASSERT_EQ(path.size(), 200u);
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(path[i].x, 101 + static_cast<int>(i));
        EXPECT_EQ(path[i].y, 399 - static_cast<int>(i));
    }
    const auto steep = FlightPath({0, 0}, {3, -10}, 2);
    ASSERT_EQ(steep.size(), 10u);
    // Point 4 is at y = −5, and x = Nearest(1.5) = 2 by rounding halves to even.
    EXPECT_EQ(steep[4], (Point{Nearest(3.0 * -5 / -10), -5}));
    EXPECT_EQ(steep.back(), (Point{3, -10}));
    EXPECT_EQ(FlightPath({0, 0}, {5, 0}, 6).size(), 4u);  // the fastest speed skips a pass
    EXPECT_EQ(FlightPath({0, 0}, {1, 0}, 6).size(), 1u);
    EXPECT_EQ(FlightPath({7, 7}, {7, 7}, 3), (std::vector<Point>{{7, 7}}));
}

TEST(Flight, SleepsPerSpeed) {
    struct Case {
        int speed;
        int passes;
        int sleptMs;
    };
    for (const Case& c : {Case{1, 10, 20}, Case{2, 10, 10}, Case{3, 10, 5}, Case{4, 9, 3},
                          Case{5, 10, 0}, Case{6, 10, 0}}) {
        FlightPace pace;
        int slept = 0;
        for (int i = 0; i < c.passes; ++i) {
            slept += pace.SleepAfterPass(c.speed);
        }
        EXPECT_EQ(slept, c.sleptMs) << "speed " << c.speed;
    }
    FlightPace carried;
    EXPECT_EQ(carried.SleepAfterPass(3), 0);
    EXPECT_EQ(carried.SleepAfterPass(3), 1);
    EXPECT_EQ(carried.SleepAfterPass(4), 0);  // the counter is kept between flights
}

TEST(PanelRules, StockBacksScoreTextClockAndCounter) {
    struct Backs {
        int remaining;
        int backs;
    };
    for (const Backs& c : {Backs{48, 6}, Backs{41, 6}, Backs{40, 5}, Backs{9, 2}, Backs{8, 1},
                           Backs{2, 1}, Backs{1, 0}, Backs{0, 0}}) {
        // The count drops between 41 and 40 and between 9 and 8, and a single remaining card shows
        // no back.
        EXPECT_EQ(StockBackCount(c.remaining), c.backs) << c.remaining;
    }
    EXPECT_EQ(TopFieldText(0), "0");
    EXPECT_EQ(TopFieldText(35), "+35");
    EXPECT_EQ(TopFieldText(-12), "-12");

    const ClockFace at0905 = ClockFaceAt(9, 5, 600);
    // hourTens −1 leaves the tens digit of 9 blank. The separator shows at 600 but not at 400 or
    // 500.
    EXPECT_EQ(at0905.hourTens, -1);
    EXPECT_EQ(at0905.hourUnits, 9);
    EXPECT_EQ(at0905.minuteTens, 0);
    EXPECT_EQ(at0905.minuteUnits, 5);
    EXPECT_TRUE(at0905.separator);
    EXPECT_FALSE(ClockFaceAt(9, 5, 400).separator);
    EXPECT_FALSE(ClockFaceAt(9, 5, 500).separator);
    EXPECT_EQ(ClockFaceAt(21, 47, 0).hourTens, 2);

    struct Games {
        long long n;
        const char* digits;
        const char* unit;
    };
    for (const Games& c : {Games{999, "999", ""}, Games{1000, "1", "K"}, Games{1'234'567, "1", "M"},
                           Games{25'000'000'000LL, "25", "G"}, Games{0, "0", ""}}) {
        const CounterText t = GamesCounterText(c.n);
        EXPECT_EQ(t.digits, c.digits) << c.n;
        EXPECT_EQ(t.unit, c.unit) << c.n;
    }
    EXPECT_EQ(CounterModeForMinute(0), 1);
    EXPECT_EQ(CounterModeForMinute(13), 7);
}

TEST(PanelRules, DayBacks) {
    // Sunday = 1 .. Saturday = 7.
    const int expected[] = {0, 7, 1, 2, 3, 4, 5, 6};
    for (int day = 1; day <= 7; ++day) {
        // Sunday (1) maps to back 7 and Monday (2) to back 1. With true, every day gives back 7.
        EXPECT_EQ(DayBack(day, false), expected[day]) << day;
        EXPECT_EQ(DayBack(day, true), 7);
    }
}

}  // namespace
}  // namespace falbrin::table

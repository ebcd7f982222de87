/*
 * These tests check the layout and rule helpers of the table panels against fixed numbers.
 * PlanStock draws the stock pile and its counter from a scaling, a deal position and a third
 * argument, and StockCardPoint reads that plan back. BoardLayout and the plate text functions
 * place the score board and the name plates. The counter helpers give digit rows, percentages,
 * looks and hints, and ChooseBack picks a card back. Hand hit testing and the menu clocks are
 * checked too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "table/counter_display_rules.h"
#include "table/menu_clock_places.h"
#include "table/panel_layout.h"
#include "table/panel_rules.h"
#include "table/stock_layout.h"

namespace falbrin::table {
namespace {

TEST(StockPlan, PileHeightsTrumpAndCounterAtSizeOne) {
    const Scaling s = ScalingFor(1);
    struct Case {
        int position;
        int remaining;
        std::vector<int> backTops;
    };
    // In every case the remaining count is 65 minus the position, for example 65 - 17 = 48, and
    // each extra back sits 3 higher than the one before it, starting at 45.
    for (const Case& c :
         {Case{17, 48, {45, 42, 39, 36, 33, 30}}, Case{25, 40, {45, 42, 39, 36, 33}},
          Case{48, 17, {45, 42, 39}}, Case{57, 8, {45}}, Case{63, 2, {45}}, Case{64, 1, {}}}) {
        const StockPlan p = PlanStock(s, c.position, 0);
        EXPECT_FALSE(p.clearOnly);
        EXPECT_EQ(p.remaining, c.remaining);
        EXPECT_EQ(p.backTops, c.backTops) << c.position;
        ASSERT_TRUE(p.trumpCard);
        EXPECT_EQ(*p.trumpCard, (Point{12, 70}));
        EXPECT_EQ(p.counterPlate, (Rect{20, 1, 78, 26}));
        EXPECT_EQ(p.counterLeft, 20);
        EXPECT_EQ(p.counterRight, 79);
        EXPECT_TRUE(p.platesAtOwnSize);
    }
    EXPECT_EQ(StockCounterTop(s, 28), 4);
    // The cleared position only asks for the area to be cleared.
    EXPECT_TRUE(PlanStock(s, kStockCleared, 0).clearOnly);
}

TEST(StockPlan, EmptyStockShowsThePlateAndTheTrumpSuit) {
    // Position 65 leaves nothing in the stock: no trump card and no backs, just the empty plate
    // with the trump suit symbol on it.
    const StockPlan small = PlanStock(ScalingFor(1), 65, 0);
    EXPECT_EQ(small.remaining, 0);
    EXPECT_FALSE(small.trumpCard);
    EXPECT_TRUE(small.backTops.empty());
    EXPECT_EQ(small.emptyPlate, (Rect{20, 54, 80, 114}));
    EXPECT_EQ(small.suitSymbol, (Point{40, 74}));
    EXPECT_FALSE(small.largeSymbol);

    // At size 5 the plate and symbol point are doubled, and the large symbol is used.
    const StockPlan large = PlanStock(ScalingFor(5), 65, 0);
    EXPECT_EQ(large.emptyPlate, (Rect{40, 108, 160, 228}));
    EXPECT_EQ(large.suitSymbol, (Point{80, 148}));
    EXPECT_TRUE(large.largeSymbol);
    EXPECT_FALSE(large.platesAtOwnSize);
}

TEST(StockPlan, ScaledSizesShiftNarrowTrumpsAndCentreTheCount) {
    const Scaling s5 = ScalingFor(5);
    // With a third argument of 5 at size 5, the trump x is 34 instead of the doubled 24, and the
    // backs run from 2 * 45 = 90 down to 2 * 30 = 60.
    const StockPlan p = PlanStock(s5, 17, 5);
    EXPECT_EQ(p.counterPlate, (Rect{40, 2, 156, 52}));
    EXPECT_EQ(*p.trumpCard, (Point{34, 140}));
    EXPECT_EQ(p.backTops.front(), 90);
    EXPECT_EQ(p.backTops.back(), 60);
    // The plate is 50 high (2 to 52), and a text height of 37 leaves 13 to centre it in;
    // Nearest(6.5) rounds to the even 6.
    EXPECT_EQ(StockCounterTop(s5, 37), 2 + Nearest(13 / 2.0));  // 2 + 6
    // Size 3: Nearest(25 * 1.3) = 32 high plate from Nearest(1.3) = 1.
    EXPECT_EQ(StockCounterTop(ScalingFor(3), 20), 1 + 6);

    // A card leaving the pile is centred over its top back, the trump leaves its own place.
    EXPECT_EQ(StockCardPoint(p, s5, 5, 126, 198, true), (Point{34, 140}));
    // A card that is not the trump leaves from 36 across, with its top 36 above the top back at
    // 60.
    EXPECT_EQ(StockCardPoint(p, s5, 5, 126, 198, false), (Point{36, 60 - 36}));
}

TEST(ScoreBoardLayout, FieldsTextsAndLeadMarks) {
    // At size 1 the board uses the design numbers directly.
    const ScoreBoardLayout b1 = BoardLayout(ScalingFor(1));
    EXPECT_EQ(b1.topPatch, (Rect{15, 15, 140, 46}));
    EXPECT_EQ(b1.handPatch, (Rect{15, 50, 50, 81}));
    EXPECT_EQ(b1.middlePatch, (Rect{55, 50, 100, 81}));
    EXPECT_EQ(b1.rightPatch, (Rect{105, 50, 140, 81}));
    EXPECT_EQ(b1.top.right, 155);
    EXPECT_EQ(b1.top.nominalHeight, 30);
    EXPECT_EQ(b1.middle.left, 55);
    EXPECT_EQ(b1.middle.right, 101);
    EXPECT_EQ(b1.right.top, 54);
    EXPECT_EQ(b1.smallMarkOfPlayer1, (Point{22, 49}));
    EXPECT_EQ(b1.smallMarkOfPlayer2, (Point{18, 54}));

    const ScoreBoardLayout b3 = BoardLayout(ScalingFor(3));
    // Every length goes through Nearest(v * 1.3) on its own.
    EXPECT_EQ(b3.topPatch, (Rect{20, 20, 20 + 162, 20 + 40}));
    EXPECT_EQ(b3.middle.top, 70);
    EXPECT_EQ(b3.middle.nominalHeight, 26);
    EXPECT_EQ(b3.largeMark, (Rect{23, 70, 23 + 39, 70 + 26}));
}

TEST(NamePlate, TextShrinksTwiceThenOverflows) {
    struct Case {
        int windowSize;
        int fontScale;
        int letters;  // the fake measure: every letter is half as wide as the text is high
        int height;
    };
    for (const Case& c :
         {Case{1, 100, 10, 18}, Case{1, 100, 16, 18}, Case{1, 100, 17, 16}, Case{1, 100, 18, 16},
          Case{1, 100, 19, 14}, Case{1, 100, 60, 14}, Case{3, 100, 10, 23}, Case{3, 100, 18, 21},
          Case{1, 150, 10, 27}, Case{1, 50, 30, 9}}) {
        const Scaling s = ScalingFor(c.windowSize);
        const int h =
            PlateTextHeight(s, c.fontScale, [&](int height) { return c.letters * height / 2; });
        EXPECT_EQ(h, c.height) << c.windowSize << " " << c.fontScale << " " << c.letters;
    }
    const TextPlace place = PlateTextPlace(ScalingFor(1), 20, 15);
    EXPECT_EQ(place.right, 160);
    EXPECT_EQ(place.top, 2);  // Nearest(2.5)
    EXPECT_EQ(PlateTextPlace(ScalingFor(5), 40, 27).right, 320);
    EXPECT_EQ(DealCounterTextPlace(ScalingFor(5), 260).top, 46);
}

TEST(CounterDisplay, DigitRowsValuesAndHints) {
    EXPECT_EQ(CounterDigitRow(1).xs, (std::vector<int>{50}));
    // Each row gives the x of each digit; a one-digit row puts its digit at 50.
    EXPECT_EQ(CounterDigitRow(3).xs, (std::vector<int>{29, 49, 69}));
    EXPECT_EQ(CounterDigitRow(2).width, 0);  // as stored
    const DigitRow four = CounterDigitRow(4);
    EXPECT_EQ(four.width, 15);
    EXPECT_EQ(four.height, 40);
    EXPECT_EQ(CounterDigitRow(6).xs.back(), 60);
    EXPECT_EQ(CounterDigitRow(6).width, 9);
    EXPECT_EQ(CounterDigitRow(9).xs.size(), 6u);

    EXPECT_EQ(IqPercent(0, 0), 0);
    // The result is the second argument's share of the sum, rounded: 3 of 4 is 75, 1 of 3 is 33,
    // and 1 of 8 is 12.5, which rounds to 12; a zero sum gives 0.
    EXPECT_EQ(IqPercent(1, 3), 75);
    EXPECT_EQ(IqPercent(2, 1), 33);
    EXPECT_EQ(IqPercent(7, 1), 12);  // 12.5 to even

    EXPECT_EQ(CounterLookFor(1).digitSet, "GRClock");
    EXPECT_EQ(CounterLookFor(5).icon, "Account48");
    EXPECT_EQ(CounterLookFor(6).icon, "GZibs128");
    EXPECT_EQ(CounterLookFor(2).label, "D");
    // The suffix depends on the first argument alone: ": NO CONNECT" for 1 and 6, "NO CONNECT" for
    // 4, and " NO CONNECT" for 7.
    EXPECT_EQ(NoConnectHint(1, "Dynamic IQ for Windows (percent)"),
              "Dynamic IQ for Windows (percent): NO CONNECT");
    EXPECT_EQ(NoConnectHint(4, "Best Android Player: "), "Best Android Player: NO CONNECT");
    EXPECT_EQ(NoConnectHint(7, "Club members: "), "Club members:  NO CONNECT");
    EXPECT_EQ(NoConnectHint(6, "Zibs"), "Zibs: NO CONNECT");
}

TEST(ChooseBack, ByWeekdayOneBackOrAtRandomFromTheClock) {
    // ISO Monday = 1 .. Sunday = 7 -> Sunday = 1 .. Saturday = 7 -> back.
    struct Case {
        int isoDay;
        int back;
    };
    for (const Case& c :
         {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 5}, Case{6, 6}, Case{7, 7}}) {
        EXPECT_EQ(ChooseBack(WeekdayOfIsoDay(c.isoDay), false, 0, 0), c.back) << c.isoDay;
        // With the flag set and a third argument of 2, the back is 7 on every weekday.
        EXPECT_EQ(ChooseBack(WeekdayOfIsoDay(c.isoDay), true, 2, 0), 7) << c.isoDay;
    }
    std::set<int> seen;
    // With a third argument of 9, the seed alone picks a back in 1..10; the weekday and the flag
    // change nothing, and 200 seeds reach all ten backs.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const int back = ChooseBack(2, false, 9, seed);
        EXPECT_GE(back, 1);
        EXPECT_LE(back, 10);
        EXPECT_EQ(back, ChooseBack(5, true, 9, seed));  // the clock alone decides
        seen.insert(back);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(HandHits, TopmostCardUnderTheMouseAndMovingCards) {
    // Ten cards 71 wide in 420 pixels step by 38, so the last card starts at 9 * 38 = 342 and ends
    // at 412.
    const auto ten = ComputeHandPositions(0, 420, 10, 71);  // 38 apart, overlapping
    EXPECT_EQ(HandPositionAt(ten, 10, 71, 0), 1);
    EXPECT_EQ(HandPositionAt(ten, 10, 71, 37), 1);
    EXPECT_EQ(HandPositionAt(ten, 10, 71, 38), 2);  // the later card lies on top
    EXPECT_EQ(HandPositionAt(ten, 10, 71, 412), 10);
    EXPECT_EQ(HandPositionAt(ten, 10, 71, 413), 0);         // right of the last card
    // Five cards step by 74, so 3 pixels lie free between them: card 1 covers 25..95, the gap is
    // 96..98 and card 2 starts at 99.
    const auto five = ComputeHandPositions(0, 420, 5, 71);  // 74 apart, a gap of 3
    EXPECT_EQ(HandPositionAt(five, 5, 71, 24), 0);
    EXPECT_EQ(HandPositionAt(five, 5, 71, 25), 1);
    EXPECT_EQ(HandPositionAt(five, 5, 71, 97), 0);  // in the gap
    EXPECT_EQ(HandPositionAt(five, 5, 71, 99), 2);
    // An empty hand never reports a hit.
    EXPECT_EQ(HandPositionAt(five, 0, 71, 99), 0);

    // A card that left a hand now shown with 7 cards stood in the row of 8.
    EXPECT_EQ(MovingCardX(420, 7, 8, 71), ComputeHandPositions(0, 420, 8, 71)[7]);
    EXPECT_EQ(MovingCardX(420, 7, 3, 71), ComputeHandPositions(0, 420, 8, 71)[2]);
    EXPECT_EQ(MovingCardX(420, 8, 9, 71), ComputeHandPositions(0, 420, 9, 71)[8]);
    EXPECT_EQ(MovingCardX(420, 0, 0, 71), 0);
}

TEST(MenuClocks, ShownAtTheLargeSizesBelowTheOrnaments) {
    // Sizes 1 and 3 hide the clocks and 4 and 5 show them; size 2 depends on the screen
    // measurements passed in, shown at 1600 x 860 and hidden at 1290 x 900.
    EXPECT_FALSE(MenuClocksShown(ScalingFor(1)));
    EXPECT_FALSE(MenuClocksShown(ScalingFor(3)));
    EXPECT_TRUE(MenuClocksShown(ScalingFor(4)));
    EXPECT_TRUE(MenuClocksShown(ScalingFor(5)));
    EXPECT_TRUE(MenuClocksShown(ScalingFor(2, 1600, 860)));
    EXPECT_FALSE(MenuClocksShown(ScalingFor(2, 1290, 900)));
    // Size 5: ornaments at top 60 + 100 = 160, left 120 + 50 = 170 and 1200 + 50; the buttons
    // at 450; the clocks 7 left of the ornaments, at 160 + 200 + 45 - 36.
    const MenuClockPlaces p = PlaceMenuClocks(ScalingFor(5), 0);
    // 170 - 7 = 163 on the left and 1250 - 7 = 1243 on the right.
    EXPECT_EQ(p.clock, (Point{163, 369}));
    EXPECT_EQ(p.counter, (Point{1243, 369}));
    // The calendar pushes the ornaments 20 design pixels outwards.
    EXPECT_EQ(PlaceMenuClocks(ScalingFor(5), 20).clock.x, 163 - 40);
    EXPECT_EQ(PlaceMenuClocks(ScalingFor(5), 20).counter.x, 1243 + 40);
}

}  // namespace
}  // namespace falbrin::table

/*
 * These tests check the pure placement rules of the main menu against hand-computed numbers.
 * PlaceMenu lays out buttons, panels and pictures from a ScalingFor(size) value and a calendar
 * flag. PlaceMenuClocks places the two clocks, and FlamePlace, FlameImage and NextFlamePhase place
 * and animate the flames. SideIconPlace, the title recolouring and the counter latch are checked
 * as well. Each test builds its inputs afresh, and only the latch test carries state from one call
 * to the next.
 */
#include <gtest/gtest.h>

#include "table/counter_latch.h"
#include "table/menu_clock_places.h"
#include "table/menu_layout.h"
#include "table/title_colour.h"

namespace falbrin::table {
namespace {

// Turns a width and height into the right and bottom edges that Rect stores; for example At(180,
// 265, 400, 30) is {180, 265, 580, 295}.
Rect At(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

TEST(MenuLayout, SizeOneIsTheDesignItself) {
    // Size 1 has a unit of 30, so every design coordinate below appears unchanged.
    const MenuPlaces p = PlaceMenu(ScalingFor(1), false);
    EXPECT_EQ(p.unit, 30);
    for (int k = 0; k < 5; ++k) {
        // The five member buttons stack 30 apart from top 265, so k = 4 sits at 385..415, which
        // puts the sixth button's top at 415 + 10 = 425.
        EXPECT_EQ(p.clubButtons[static_cast<std::size_t>(k)], At(180, 265 + 30 * k, 400, 30)) << k;
    }
    EXPECT_EQ(p.clubButtons[5], At(280, 425, 200, 30));  // "New Player" after a gap of 10
    EXPECT_EQ(p.panels[0], At(230, 90, 300, 30));
    EXPECT_EQ(p.panels[2], At(230, 150, 300, 30));
    EXPECT_EQ(p.panels[3], At(180, 225, 400, 30));  // the heading, 10 above the members
    EXPECT_EQ(p.topTen, At(40, 225, 100, 30));
    EXPECT_EQ(p.options, At(620, 225, 100, 30));
    EXPECT_EQ(p.exit, At(330, 465, 100, 30));
    EXPECT_EQ(p.mode, At(620, 255, 100, 30));
    EXPECT_EQ(p.history, At(40, 255, 100, 30));
    EXPECT_EQ(p.title, At(230, 85, 300, 90));
    EXPECT_EQ(p.caption, At(180, 12, 400, 70));
    EXPECT_EQ(p.subtitle, At(205, 183, 350, 40));
    EXPECT_EQ(p.animations[0], At(7, 290, 160, 200));
    EXPECT_EQ(p.animations[1], At(592, 290, 160, 200));
    EXPECT_EQ(p.ornaments[0], At(60, 30, 100, 200));
    EXPECT_EQ(p.ornaments[1], At(600, 30, 100, 200));
}

TEST(MenuLayout, SizeFiveDoublesTheDesignAndCentresThePictures) {
    // At size 5 every design length is doubled, for example 265 becomes 530 and 265 + 4 * 30 = 385
    // becomes 770.
    const MenuPlaces p = PlaceMenu(ScalingFor(5), false);
    EXPECT_EQ(p.unit, 60);
    EXPECT_EQ(p.clubButtons[0], At(360, 530, 800, 60));
    EXPECT_EQ(p.clubButtons[4], At(360, 770, 800, 60));
    EXPECT_EQ(p.clubButtons[5], At(560, 850, 400, 60));
    EXPECT_EQ(p.panels[0], At(460, 180, 600, 60));
    EXPECT_EQ(p.panels[3], At(360, 450, 800, 60));
    EXPECT_EQ(p.topTen, At(80, 450, 200, 60));
    EXPECT_EQ(p.options, At(1240, 450, 200, 60));
    EXPECT_EQ(p.exit, At(660, 930, 200, 60));
    EXPECT_EQ(p.mode, At(1240, 510, 200, 60));
    EXPECT_EQ(p.history, At(80, 510, 200, 60));
    EXPECT_EQ(p.title, At(460, 170, 600, 180));
    EXPECT_EQ(p.caption, At(360, 24, 800, 140));
    EXPECT_EQ(p.subtitle, At(410, 366, 700, 80));
    // Unscaled pictures keep their size; their centres follow the design.
    EXPECT_EQ(p.animations[0], At(94, 680, 160, 200));
    // The centre is doubled and the size kept: animation 0 has its design centre at (7 + 80, 290 +
    // 100) = (87, 390), doubled to (174, 780), and 80 and 100 taken off gives (94, 680); ornament
    // 0 goes from centre (110, 130) to (220, 260) and then to (170, 160).
    EXPECT_EQ(p.animations[1], At(1264, 680, 160, 200));
    EXPECT_EQ(p.ornaments[0], At(170, 160, 100, 200));
    EXPECT_EQ(p.ornaments[1], At(1250, 160, 100, 200));
}

TEST(MenuLayout, CalendarMovesTheOrnamentsOutwardsAndTheClocksWithThem) {
    EXPECT_EQ(CalendarShift(true), 20);
    EXPECT_EQ(CalendarShift(false), 0);
    // The shift of 20 is in design pixels: it moves the size-1 ornaments from 60 and 600 to 40 and
    // 620, and at size 5 it doubles to 40, giving 170 - 40 = 130 and 1250 + 40 = 1290.
    const MenuPlaces one = PlaceMenu(ScalingFor(1), true);
    EXPECT_EQ(one.ornaments[0].left, 40);
    EXPECT_EQ(one.ornaments[1].left, 620);
    const MenuPlaces five = PlaceMenu(ScalingFor(5), true);
    EXPECT_EQ(five.ornaments[0].left, 130);
    EXPECT_EQ(five.ornaments[1].left, 1290);
    // The clocks stand 7 left of their ornament, between it and the button below.
    const MenuClockPlaces clocks = PlaceMenuClocks(ScalingFor(5), CalendarShift(true));
    // 130 - 7 = 123 and 1290 - 7 = 1283; the y of 369 does not depend on the shift.
    EXPECT_EQ(clocks.clock, (Point{123, 369}));
    EXPECT_EQ(clocks.counter, (Point{1283, 369}));
}

TEST(MenuLayout, FlamesStandOnTheOrnamentsAndReturnAfterSixTicks) {
    const MenuPlaces p = PlaceMenu(ScalingFor(1), false);
    // Three flames per ornament, at offsets 16, 41 and 66 from its left edge (60 or 600) and 15, 1
    // and 15 below its top of 30.
    const Point places[kFlames] = {{76, 45}, {101, 31}, {126, 45}, {616, 45}, {641, 31}, {666, 45}};
    for (int f = 0; f < kFlames; ++f) {
        EXPECT_EQ(FlamePlace(p, f), places[f]) << f;
    }
    // Phase 0 and phase 3 of the table; six ticks come back to phase 0.
    const int phase0[kFlames] = {0, 1, 2, 2, 0, 3};
    const int phase3[kFlames] = {3, 4, 5, 5, 4, 1};
    int phase = 0;
    // NextFlamePhase must reach phase 0 again on the last of kFlamePhases ticks and on no tick
    // before it.
    for (int tick = 0; tick < kFlamePhases; ++tick) {
        for (int f = 0; f < kFlames; ++f) {
            if (phase == 0) {
                EXPECT_EQ(FlameImage(phase, f), phase0[f]);
            }
            if (phase == 3) {
                EXPECT_EQ(FlameImage(phase, f), phase3[f]);
            }
        }
        phase = NextFlamePhase(phase);
        EXPECT_EQ(phase == 0, tick == kFlamePhases - 1) << tick;
    }
    // Each flame shows every image once in the six phases.
    for (int f = 0; f < kFlames; ++f) {
        int seen = 0;
        for (int ph = 0; ph < kFlamePhases; ++ph) {
            // Collects one bit per image index; six phases that set all six bits mean each image
            // appears exactly once.
            seen |= 1 << FlameImage(ph, f);
        }
        EXPECT_EQ(seen, 0b111111) << f;
    }
}

TEST(MenuLayout, SideIconsAlongBothEdges) {
    struct Case {
        SideIcon icon;
        Point size1;
        Point size5;
    };
    // Left-edge icons keep x 5 at both widths and step 53 down from y 5; right-edge icons sit at
    // the client width minus 53, so 760 - 53 = 707 and 1520 - 53 = 1467.
    for (const Case& c :
         {Case{SideIcon::AdvL1, {5, 5}, {5, 5}}, Case{SideIcon::AdvL2, {5, 58}, {5, 58}},
          Case{SideIcon::Help, {5, 111}, {5, 111}}, Case{SideIcon::Tournament, {5, 164}, {5, 164}},
          Case{SideIcon::AdvL3, {5, 217}, {5, 217}}, Case{SideIcon::AdvR1, {707, 5}, {1467, 5}},
          Case{SideIcon::AdvR2, {707, 58}, {1467, 58}},
          Case{SideIcon::AdvR3, {707, 111}, {1467, 111}},
          Case{SideIcon::Account, {707, 164}, {1467, 164}}}) {
        EXPECT_EQ(SideIconPlace(c.icon, 760), c.size1) << static_cast<int>(c.icon);
        EXPECT_EQ(SideIconPlace(c.icon, 1520), c.size5) << static_cast<int>(c.icon);
    }
    // The store icon needs room (from the factor 1.3, size 3 included) and a known link.
    EXPECT_FALSE(ShowsStoreIcon(ScalingFor(1), true));
    EXPECT_TRUE(ShowsStoreIcon(ScalingFor(3), true));
    // Size 5 has room, so only the false second argument keeps the icon hidden here.
    EXPECT_FALSE(ShowsStoreIcon(ScalingFor(5), false));
}

TEST(TitleColour, SevenLooksOfACaptionPixel) {
    struct Case {
        int look;
        TitlePixel in;
        TitlePixel out;
    };
    const TitlePixel red{200, 100, 50};
    for (const Case& c : {
             // Looks 1 and 0 keep the pixel as it is; looks 3 to 7 give the fixed channel mixes
             // listed below.
             Case{1, red, red},
             // Where red leads: blue 0.7 of min(blue, green), green that plus 0.4 of red - blue.
             Case{2, red, {200, 101, 35}},
             Case{2, {10, 5, 5}, {10, 6, 4}},          // 3.5 rounds to the even 4
             Case{2, {100, 20, 15}, {100, 46, 10}},    // 10.5 rounds to the even 10
             Case{2, {100, 200, 50}, {100, 200, 50}},  // green leads: unchanged
             Case{2, {100, 50, 100}, {100, 50, 100}},  // blue as high as red: unchanged
             Case{3, red, {200, 200, 50}},
             Case{4, red, {100, 200, 50}},
             Case{5, red, {50, 200, 200}},
             Case{6, red, {50, 100, 200}},
             Case{7, red, {200, 100, 200}},
             Case{0, red, red},
         }) {
        EXPECT_EQ(RecolourTitlePixel(c.look, c.in), c.out) << c.look;
    }
    int look = 1;
    // NextTitleColour steps through 1..7 and goes from 7 back to 1.
    for (int click = 1; click <= 7; ++click) {
        look = NextTitleColour(look);
        EXPECT_EQ(look, click == 7 ? 1 : click + 1);
    }
    EXPECT_EQ(NextTitleColour(9), 1);  // a stored look out of range starts again
}

TEST(CounterLatch, ChangesOnceInSecondOneOfEachMinute) {
    CounterLatch latch;
    struct Tick {
        int second;
        bool changes;
    };
    // Many ticks of 20 ms fall into one second; only the first of second 01 changes the display.
    for (const Tick& t : {Tick{0, false}, Tick{1, true}, Tick{1, false}, Tick{1, false},
                          Tick{2, false}, Tick{59, false}, Tick{1, true}, Tick{1, false}}) {
        // The latch reports true only on the first tick of second 1; any later tick in that second
        // is false, and a tick in another second (59 here) rearms it.
        EXPECT_EQ(latch.Tick(t.second), t.changes) << t.second;
    }
}

}  // namespace
}  // namespace falbrin::table

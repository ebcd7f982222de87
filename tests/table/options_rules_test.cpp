/*
 * These tests check the option rules as pure functions on tables of cases. The rules cover which
 * window sizes a screen can hold and the hint text for each, and how the back style forces or
 * frees the back modification. They also cover when the GIF controls are enabled, the accepted
 * ranges for font scale and frame delay, and which design choices need the graphics library. The
 * last tests cover the order of the auxiliary design list and the width of a notice from its
 * widest line.
 */
#include "table/options_rules.h"

#include <gtest/gtest.h>

#include "table/notice_width.h"

namespace falbrin::table {
namespace {

TEST(OptionsRules, WindowSizesThatTheScreenHolds) {
    struct Case {
        int width, height;
        std::vector<int> sizes;
    };
    const Case cases[] = {
        {1280, 1024, {1, 2, 3}},  // wide enough for 990 x 650 only
        {1920, 1080, {1, 2, 3, 4, 5}},
        {1520, 1020, {1, 2, 3, 4, 5}},
        {1520, 1019, {1, 2, 3, 4}},  // the large window needs its 1000 lines and the frame
        {1519, 1200, {1, 2, 3, 4}},
        {1290, 870, {1, 2, 3, 4}},
        {1290, 869, {1, 2, 3}},
        {990, 670, {1, 2, 3}},
        {989, 800, {1, 2}},
        {800, 600, {1, 2}},  // the small window and full screen are always offered
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowSizesThatFit(c.width, c.height), c.sizes) << c.width << " x " << c.height;
    }
}

TEST(OptionsRules, WindowSizeHintsNameTheClientSize) {
    // Sizes 2 and 0 have no client size to name, so their hint is empty.
    const std::pair<int, std::string> cases[] = {{1, "760 x 500"},   {2, ""},
                                                 {3, "990 x 650"},   {4, "1290 x 850"},
                                                 {5, "1520 x 1000"}, {0, ""}};
    for (const auto& [size, hint] : cases) {
        EXPECT_EQ(WindowSizeHint(size), hint) << size;
    }
}

TEST(OptionsRules, BackModificationFollowsTheBackStyle) {
    using M = BackModification;
    struct Case {
        int backStyle;
        M current;
        BackModificationState expected;
    };
    // Styles 0, 7 and 12 give the fixed state, which keeps the current modification and turns
    // Random into ToChangeDecks; styles 8 and 11 always give the random state.
    const BackModificationState fixedChange{true, true, false, M::ToChangeDecks};
    const BackModificationState fixedOne{true, true, false, M::AlwaysOne};
    const BackModificationState random{false, false, true, M::Random};
    const Case cases[] = {
        {0, M::ToChangeDecks, fixedChange}, {0, M::AlwaysOne, fixedOne},
        {7, M::Random, fixedChange},  // leaving a random style turns "Random" into changing
        {12, M::Random, fixedChange},       {12, M::AlwaysOne, fixedOne},
        {8, M::ToChangeDecks, random},  // the random styles force "Random"
        {8, M::AlwaysOne, random},          {11, M::ToChangeDecks, random},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackModificationFor(c.backStyle, c.current), c.expected) << c.backStyle;
    }
}

TEST(OptionsRules, BackModificationOfTheSettings) {
    EXPECT_EQ(BackModificationOf(3, false), BackModification::ToChangeDecks);
    // The true flag wins and gives AlwaysOne; without it, style 9 maps to Random and style 3 to
    // ToChangeDecks.
    EXPECT_EQ(BackModificationOf(3, true), BackModification::AlwaysOne);
    EXPECT_EQ(BackModificationOf(9, false), BackModification::Random);
    EXPECT_EQ(BackModificationOf(9, true), BackModification::AlwaysOne);
}

TEST(OptionsRules, GifControlsOnlyInTheSmallWindowAndDetailsOnlyWhileRecording) {
    struct Case {
        int windowSize;
        bool recording;
        GifControlsState expected;
    };
    const Case cases[] = {
        {1, false, {true, false}},
        {1, true, {true, true}},
        {2, true, {false, false}},
        {5, false, {false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GifControlsFor(c.windowSize, c.recording), c.expected)
            << c.windowSize << " " << c.recording;
    }
}

TEST(OptionsRules, BackgroundListsAndAcceptedValues) {
    EXPECT_TRUE(BackgroundListsAvailable(0, 0));
    EXPECT_TRUE(BackgroundListsAvailable(1, 0));
    EXPECT_TRUE(BackgroundListsAvailable(0, 1));
    // The lists are unavailable only when both arguments are 1.
    EXPECT_FALSE(BackgroundListsAvailable(1, 1));
    for (const auto& [scale, accepted] :
         {std::pair{49, false}, {50, true}, {100, true}, {150, true}, {151, false}}) {
        EXPECT_EQ(AcceptedFontScale(scale), accepted) << scale;
    }
    for (const auto& [delay, accepted] :
         {std::pair{9, false}, {10, true}, {5000, true}, {5001, false}}) {
        EXPECT_EQ(AcceptedFrameDelay(delay), accepted) << delay;
    }
}

TEST(OptionsRules, GraphicsLibraryCheckAndItsFallback) {
    EXPECT_FALSE(ChoiceNeedsGraphicsLibrary(DesignList::MainMenu, 1));
    // Both game-table choices shown need the library, and so does every auxiliary position from 1
    // up; main-menu choice 1 and auxiliary position 0 do not.
    EXPECT_TRUE(ChoiceNeedsGraphicsLibrary(DesignList::GameTable, 0));
    EXPECT_TRUE(ChoiceNeedsGraphicsLibrary(DesignList::GameTable, 1));
    EXPECT_FALSE(ChoiceNeedsGraphicsLibrary(DesignList::AuxiliaryWindow, 0));
    for (int position = 1; position < kAuxDesignPositions; ++position) {
        EXPECT_TRUE(ChoiceNeedsGraphicsLibrary(DesignList::AuxiliaryWindow, position));
    }
    // The first entries: customizable menu and table, grey aristocratic windows.
    EXPECT_EQ(FirstDesignChoices(), (DesignChoices{0, 0, false, 2}));
    // Grey design 2, the first choice, maps back to list position 0.
    EXPECT_EQ(AuxDesignPosition(false, FirstDesignChoices().auxDesign), 0);
}

TEST(OptionsRules, AuxiliaryDesignListOrder) {
    struct Case {
        int position;
        bool purple;
        int design;
    };
    // The list reads "Gray aristocratic", "Gray concise", "Gray with red ribbons", "Purple".
    for (const Case& c : {Case{0, false, 2}, Case{1, false, 1}, Case{2, false, 3}}) {
        bool purple = true;
        int design = 0;
        ApplyAuxDesignPosition(c.position, purple, design);
        EXPECT_EQ(purple, c.purple);
        EXPECT_EQ(design, c.design);
        EXPECT_EQ(AuxDesignPosition(purple, design), c.position);
    }
    // Purple keeps the grey design chosen before, and shows as the last entry.
    bool purple = false;
    int design = 3;
    // Position 3 only sets purple and leaves the design value as it was.
    ApplyAuxDesignPosition(3, purple, design);
    EXPECT_TRUE(purple);
    EXPECT_EQ(design, 3);
    EXPECT_EQ(AuxDesignPosition(purple, design), 3);
    // A grey design out of range shows as the fallback entry.
    EXPECT_EQ(AuxDesignPosition(false, 7), 0);
}

// The width is widest + margin + 50, and any result below 350 is replaced by 400.
TEST(NoticeWidth, WidestLinePlusMarginAndAllowanceButNeverNarrow) {
    struct Case {
        int widest;
        int margin;
        int expected;
    };
    const Case cases[] = {
        {60, 20, 400},   // one short line
        {279, 20, 400},  // 349: below 350
        {280, 20, 350},  // 350 stays
        {300, 20, 370}, {600, 16, 666}, {0, 0, 400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NoticeWidth(c.widest, c.margin), c.expected) << c.widest << " " << c.margin;
    }
}

}  // namespace
}  // namespace falbrin::table

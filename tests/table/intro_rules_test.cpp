#include <gtest/gtest.h>

#include "table/intro_rules.h"

namespace falbrin::table {
namespace {

TEST(IntroLetters, CentredRowWithWideAndNarrowLetters) {
    struct Case {
        std::u32string name;
        std::vector<int> xs;
    };
    const Case cases[] = {
        // 7 letters start at 381 - 91 = 290; the I moves itself 3 right, the N 12 left and the
        // whole row 6 right.
        {U"FALBRIN", {296, 322, 348, 374, 400, 429, 440}},
        {U"ABC", {342, 368, 394}},
        // After a W the later letters move 8 right and the row 5 left.
        {U"WAB", {337, 371, 397}},
        // Q: later letters 6 right, the row 4 left; a hyphen moves itself 3 right, the later
        // letters 10 left and the row 6 right.
        {U"Q-A", {344, 379, 392}},
        // Cyrillic Em and Yu widen like W.
        {U"\u041C\u042E", {345, 379}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntroLetterXs(c.name), c.xs);
    }
}

TEST(IntroLetters, PaletteEntriesAndRotation) {
    EXPECT_EQ(IntroLetterEntry(1), 9);
    EXPECT_EQ(IntroLetterEntry(9), 1);
    EXPECT_EQ(IntroLetterEntry(10), 10);
    IntroPalette p = StartIntroPalette();
    EXPECT_EQ(p[0], 128u);
    EXPECT_EQ(p[9], 65280u);
    RotateIntroPalette(p);
    EXPECT_EQ(p[0], 16711680u);
    EXPECT_EQ(p[8], 65280u);
    EXPECT_EQ(p[9], 128u);
    for (int i = 1; i < kIntroPaletteSize; ++i) {
        RotateIntroPalette(p);
    }
    EXPECT_EQ(p, StartIntroPalette());
}

TEST(IntroPictures, GoClockwiseRoundTheTrack) {
    struct Case {
        Point from;
        Point to;
    };
    for (const Case& c :
         {Case{{155, 68}, {156, 68}}, Case{{549, 68}, {550, 68}}, Case{{550, 68}, {550, 69}},
          Case{{550, 362}, {549, 362}}, Case{{155, 362}, {155, 361}}, Case{{155, 69}, {155, 68}},
          Case{{300, 362}, {299, 362}}}) {
        EXPECT_EQ(NextClockwise(c.from), c.to) << c.from.x << "," << c.from.y;
    }
    // A whole lap returns to the start.
    const int lap = 2 * (kIntroTrack.width() + kIntroTrack.height());
    Point p = kIntroPictureStarts[1];
    for (int i = 0; i < lap; ++i) {
        p = NextClockwise(p);
    }
    EXPECT_EQ(p, kIntroPictureStarts[1]);
}

}  // namespace
}  // namespace falbrin::table

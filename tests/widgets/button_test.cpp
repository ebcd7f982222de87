/*
 * Checks the button painter's colour and layout rules as plain numbers. Recolour maps a pixel of
 * the red artwork, or a middle gradient line, to each colour style, with optional lightening. In
 * the alternative look (nata) it treats picture pixels and gradient lines differently. The
 * geometry functions turn a height into a size class, picture group and cap width, then place the
 * caps, gradient, glyph, text and focus marks on a 100-pixel-wide button. Heights 30, 45 and 60
 * use fixed values, and other heights scale them and round with Nearest, which in every case here
 * sends halves to the even neighbour.
 */
#include <gtest/gtest.h>

#include "widgets/button_colours.h"
#include "widgets/button_geometry.h"

namespace falbrin::widgets {
namespace {

// Every style once, for the tests that must hold for all of them.
constexpr std::array<TColorSB, kColorSBCount> kAllStyles{
    TColorSB::DRed,    TColorSB::DGreen,  TColorSB::DBlue,  TColorSB::DNavy,
    TColorSB::DYellow, TColorSB::DViolet, TColorSB::DOrang, TColorSB::DCards};

TEST(ButtonRecolour, EveryStyleOnASampleColour) {
    struct Case {
        TColorSB style;
        int percent;
        Colour expected;
    };
    const Colour sample = Rgb(200, 100, 50);
    for (const Case& c : {
             // On the sample, Green gives red and green exchanged, and Navy red and blue
             // exchanged. Lightening moves each channel toward 255 by the percent: Green at 10
             // gives 100 + 15.5 = 115.5 to 116, 200 + 5.5 = 205.5 to 206 and 50 + 20.5 = 70.5 to
             // 70.
             Case{TColorSB::DRed, 0, Rgb(200, 100, 50)},
             Case{TColorSB::DGreen, 0, Rgb(100, 200, 50)},
             Case{TColorSB::DBlue, 0, Rgb(50, 200, 200)},
             Case{TColorSB::DNavy, 0, Rgb(50, 100, 200)},
             Case{TColorSB::DYellow, 0, Rgb(200, 200, 50)},
             Case{TColorSB::DViolet, 0, Rgb(200, 100, 200)},
             Case{TColorSB::DOrang, 0, Rgb(200, 101, 35)},  // B' = 35, G' = 35 + Nearest(66)
             Case{TColorSB::DCards, 0, Rgb(140, 0, 200)},
             // Lightening by half: 227.5, 177.5 and 152.5 go to their even neighbours.
             Case{TColorSB::DRed, 50, Rgb(228, 178, 152)},
             Case{TColorSB::DNavy, 50, Rgb(152, 178, 228)},
             Case{TColorSB::DGreen, 10, Rgb(116, 206, 70)},
         }) {
        // Gradient lines ignore the alternative look, so both settings must give the same colour.
        for (bool nata : {false, true}) {
            EXPECT_EQ(Recolour(sample, c.style, nata, c.percent, RecolourTarget::GradientLine),
                      c.expected)
                << static_cast<int>(c.style) << " " << c.percent << " nata " << nata;
        }
    }
}

TEST(ButtonRecolour, OrangeChangesOnlyPixelsWhereRedLeads) {
    struct Case {
        Colour pixel;
        Colour expected;
    };
    for (const Case& c : {
             Case{Rgb(255, 0, 0), Rgb(255, 102, 0)},
             Case{Rgb(255, 0, 5), Rgb(255, 104, 4)},      // 0.7 * 5 = 3.5 rounds to 4
             Case{Rgb(255, 0, 15), Rgb(255, 108, 10)},    // 10.5 rounds to 10
             Case{Rgb(100, 150, 50), Rgb(100, 150, 50)},  // green leads
             Case{Rgb(100, 50, 100), Rgb(100, 50, 100)},  // blue equals red
             Case{Rgb(200, 200, 10), Rgb(200, 200, 10)},  // green equals red
             Case{kWhite, kWhite},
         }) {
        // Red must exceed both other channels strictly; a tie with either, as in white, leaves the
        // pixel as it is.
        EXPECT_EQ(Recolour(c.pixel, TColorSB::DOrang, false, 0, RecolourTarget::Picture),
                  c.expected)
            << c.pixel;
    }
}

TEST(ButtonRecolour, CardStyleWithTheAlternativeLookKeepsFarPixelsOfPictures) {
    struct Case {
        Colour pixel;
        bool nata;
        RecolourTarget target;
        Colour expected;
    };
    const auto P = RecolourTarget::Picture;
    const auto C = RecolourTarget::GradientLine;
    for (const Case& c : {
             Case{Rgb(230, 20, 10), false, P, Rgb(161, 0, 230)},
             Case{Rgb(230, 20, 10), true, P, Rgb(138, 14, 230)},
             Case{Rgb(230, 20, 10), true, C, Rgb(161, 0, 230)},  // colours take the plain rule
             Case{kWhite, true, P, kWhite},
             Case{kWhite, false, P, Rgb(178, 0, 255)},  // 178.5 rounds to 178
             Case{kWhite, true, C, Rgb(178, 0, 255)},
             // Distance exactly 180 is not near; 179 is.
             Case{Rgb(75, 0, 0), true, P, Rgb(75, 0, 0)},
             Case{Rgb(76, 0, 0), true, P, Rgb(46, 0, 76)},
         }) {
        // In the alternative look, a far picture pixel such as white keeps its colour. A near one
        // gets 138, 14, 230 instead of 161, 0, 230. A gradient line follows the plain rule either
        // way.
        EXPECT_EQ(Recolour(c.pixel, TColorSB::DCards, c.nata, 0, c.target), c.expected)
            << c.pixel << " nata " << c.nata;
    }
}

TEST(ButtonRecolour, AlternativeLookLightensOnlyPicturePixelsNearRed) {
    struct Case {
        Colour pixel;
        TColorSB style;
        bool nata;
        RecolourTarget target;
        Colour expected;
    };
    const auto P = RecolourTarget::Picture;
    const auto C = RecolourTarget::GradientLine;
    for (const Case& c : {
             Case{Rgb(0, 0, 0), TColorSB::DRed, false, P, Rgb(128, 128, 128)},
             Case{Rgb(0, 0, 0), TColorSB::DRed, true, P, Rgb(0, 0, 0)},
             Case{Rgb(0, 0, 0), TColorSB::DRed, true, C, Rgb(128, 128, 128)},
             Case{Rgb(200, 0, 0), TColorSB::DRed, true, P, Rgb(228, 128, 128)},
             // The distance is that of the red artwork's pixel, before the style's rule.
             Case{Rgb(200, 0, 0), TColorSB::DNavy, true, P, Rgb(128, 128, 228)},
             Case{Rgb(40, 40, 40), TColorSB::DGreen, true, P, Rgb(40, 40, 40)},
         }) {
        // In the alternative look, black counts as far and is left alone as a picture. As a
        // gradient line it is lightened by half to 127.5, which goes to 128. Near red 200 becomes
        // 227.5, which goes to 228.
        EXPECT_EQ(Recolour(c.pixel, c.style, c.nata, 50, c.target), c.expected) << c.pixel;
    }
}

TEST(ButtonRecolour, FullLighteningTurnsEveryGradientLineWhite) {
    for (int sizeClass = 1; sizeClass <= 3; ++sizeClass) {
        for (TColorSB style : kAllStyles) {
            for (Colour line : MiddleGradient(sizeClass)) {
                EXPECT_EQ(
                    Recolour(line, style, false, kFullLightening, RecolourTarget::GradientLine),
                    kWhite);
                // A percent beyond 100 cannot push a channel past white into the next one.
                EXPECT_EQ(Recolour(line, style, false, 255, RecolourTarget::GradientLine), kWhite);
            }
        }
    }
}

TEST(ButtonRecolour, PicturesAreRecolouredOnlyWhenTheyChange) {
    // Only red at zero percent skips recolouring; the DRed sample at 0 above comes back unchanged,
    // so recolouring would change nothing.
    EXPECT_FALSE(PictureNeedsRecolour(TColorSB::DRed, 0));
    EXPECT_TRUE(PictureNeedsRecolour(TColorSB::DRed, 1));
    for (TColorSB style : kAllStyles) {
        EXPECT_EQ(PictureNeedsRecolour(style, 0), style != TColorSB::DRed);
    }
}

TEST(ButtonGradient, TablesCoverTheBarAtTheStandardHeights) {
    // Off-standard heights have no table, and at each standard height the table holds h - 1 lines.
    EXPECT_TRUE(MiddleGradient(0).empty());
    for (THeightSB height : {THeightSB::D30, THeightSB::D45, THeightSB::D60}) {
        const int h = HeightOf(height);
        const auto lines = MiddleGradient(SizeClass(h));
        ASSERT_EQ(static_cast<int>(lines.size()), h - 1);
        EXPECT_EQ(lines.front(), 128u);  // a dark red border line at top and bottom
        EXPECT_EQ(lines.back(), 128u);
    }
    EXPECT_EQ(MiddleGradient(1)[2], 5987207u);
    EXPECT_EQ(MiddleGradient(2)[22], 2237081u);
    EXPECT_EQ(MiddleGradient(3)[57], 246u);
}

TEST(ButtonGradient, NavyAtThirtyPixelsExchangesRedAndBlue) {
    const auto lines = MiddleGradient(SizeClass(30));
    EXPECT_EQ(Recolour(lines[0], TColorSB::DNavy, false, 0, RecolourTarget::GradientLine),
              8388608u);
    EXPECT_EQ(Recolour(lines[2], TColorSB::DNavy, false, 0, RecolourTarget::GradientLine),
              Rgb(91, 91, 135));
}

TEST(ButtonGeometry, SizeClassPictureGroupAndCapWidth) {
    struct Case {
        int h;
        int sizeClass;
        int group;
        int cap;
        const char* leftPicture;
    };
    for (const Case& c : {
             // An off-standard height takes the group of the next standard height up, or of 60
             // above that, and scales that height's cap width. For 31 this gives 13 * 31 / 45 =
             // 8.96, so 9; for 20 it gives 8 * 20 / 30 = 5.33, so 5; for 46 it gives 17 * 46 / 60
             // = 13.03, so 13.
             Case{30, 1, 1, 8, "R29_L"}, Case{45, 2, 2, 13, "R44_L"}, Case{60, 3, 3, 17, "R59_L"},
             Case{38, 0, 2, 11, "R44_L"},  // Nearest(13 * 38 / 45)
             Case{20, 0, 1, 5, "R29_L"}, Case{31, 0, 2, 9, "R44_L"}, Case{46, 0, 3, 13, "R59_L"},
             Case{90, 0, 3, 26, "R59_L"},  // 25.5 rounds to 26
         }) {
        EXPECT_EQ(SizeClass(c.h), c.sizeClass) << c.h;
        EXPECT_EQ(PictureGroup(c.h), c.group) << c.h;
        EXPECT_EQ(CapWidth(c.h), c.cap) << c.h;
        // Names follow the group (R29, R44 or R59), then L, R or 2 for the left cap, right cap and
        // middle. With the second argument set, Q replaces R.
        EXPECT_EQ(ButtonPictureName(PictureGroup(c.h), false, ButtonPart::LeftCap), c.leftPicture);
    }
    EXPECT_EQ(ButtonPictureName(2, false, ButtonPart::RightCap), "R44_R");
    EXPECT_EQ(ButtonPictureName(2, false, ButtonPart::Middle), "R44_2");
    EXPECT_EQ(ButtonPictureName(3, true, ButtonPart::Middle), "Q59_2");
    EXPECT_EQ(ButtonPictureName(1, true, ButtonPart::RightCap), "Q29_R");
}

TEST(ButtonGeometry, PartsTileTheBarAndLeaveTheLastRowAndColumn) {
    // With cap 8 at height 30, the right cap starts at 100 - 8 - 1 = 91 and the rows end at 29. At
    // 120 by 60, the gradient runs from cap 17 to 120 - 17 - 1 = 102.
    EXPECT_EQ(ButtonPartRect(ButtonPart::LeftCap, 100, 30), (Rect{0, 0, 8, 29}));
    EXPECT_EQ(ButtonPartRect(ButtonPart::RightCap, 100, 30), (Rect{91, 0, 99, 29}));
    EXPECT_EQ(ButtonPartRect(ButtonPart::Middle, 100, 30), (Rect{8, 0, 92, 29}));
    EXPECT_EQ(GradientSpan(100, 30), (Span{8, 91}));  // meets the right cap at 91
    EXPECT_EQ(GradientSpan(120, 60), (Span{17, 102}));
    // Height 38 uses its scaled cap of 11 on both sides: 100 - 11 - 1 = 88.
    EXPECT_EQ(ButtonPartRect(ButtonPart::LeftCap, 100, 38), (Rect{0, 0, 11, 37}));
    EXPECT_EQ(ButtonPartRect(ButtonPart::RightCap, 100, 38), (Rect{88, 0, 99, 37}));
}

TEST(ButtonGeometry, MiddleUsesTheGradientOnlyAtStandardHeightsInTheUsualLook) {
    // 38 is not a standard height, and either flag set turns the gradient off even at a standard
    // one.
    EXPECT_TRUE(MiddleUsesGradient(30, false, false));
    EXPECT_TRUE(MiddleUsesGradient(60, false, false));
    EXPECT_FALSE(MiddleUsesGradient(38, false, false));
    EXPECT_FALSE(MiddleUsesGradient(30, true, false));
    EXPECT_FALSE(MiddleUsesGradient(45, false, true));
}

TEST(ButtonGeometry, GlyphPositions) {
    struct Case {
        int h;
        GlyphLayout layout;
        Point expected;
    };
    for (const Case& c : {
             Case{30, GlyphLayout::Left, Point{15, 6}},  // (30 - 16 - 1) / 2 = 6.5 -> 6
             Case{30, GlyphLayout::Right, Point{69, 6}},
             Case{30, GlyphLayout::Bottom, Point{42, 6}},  // 41.5 -> 42
             Case{45, GlyphLayout::Left, Point{18, 14}},
             Case{45, GlyphLayout::Right, Point{66, 14}},
             Case{60, GlyphLayout::Left, Point{20, 22}},  // 21.5 -> 22
             Case{60, GlyphLayout::Right, Point{64, 22}},
             Case{38, GlyphLayout::Left, Point{18, 10}},  // Nearest(1.6 * 11) = 18
             Case{38, GlyphLayout::Right, Point{66, 10}},
             Case{20, GlyphLayout::Left, Point{8, 2}},  // Nearest(1.6 * 5) = 8, 1.5 -> 2
         }) {
        // The right glyph mirrors the left: 100 - 16 - 15 = 69 at height 30 and 100 - 16 - 18 = 66
        // at 45. Standard heights take the left offset from fixed values, and others use 1.6 times
        // the cap width. The top is (h - 16 - 1) / 2 rounded, so 10.5 goes to 10 at height 38.
        EXPECT_EQ(GlyphPosition(100, c.h, 16, 16, c.layout), c.expected)
            << c.h << " " << static_cast<int>(c.layout);
    }
}

TEST(ButtonGeometry, TextRectangle) {
    struct Case {
        int h;
        bool pressed;
        bool nata;
        int margin;
        GlyphLayout layout;
        TextPlacement expected;
    };
    const auto L = GlyphLayout::Left;
    const auto R = GlyphLayout::Right;
    const auto B = GlyphLayout::Bottom;
    for (const Case& c : {
             Case{30, false, false, kNoMargin, L, {Rect{0, 0, 100, 30}, false}},
             Case{30, true, false, kNoMargin, L, {Rect{1, 1, 101, 31}, false}},
             Case{30, false, true, kNoMargin, L, {Rect{0, -1, 100, 29}, false}},
             Case{30, true, true, kNoMargin, L, {Rect{1, 0, 101, 30}, false}},
             Case{30, false, false, 4, L, {Rect{41, 0, 100, 30}, true}},
             Case{45, false, false, 4, L, {Rect{44, 0, 100, 45}, true}},
             Case{60, false, false, 0, R, {Rect{0, 0, 54, 60}, true}},
             Case{38, false, false, 4, R, {Rect{0, 0, 63, 38}, true}},  // 16 + 11 + 10
             Case{38, true, false, 4, L, {Rect{38, 1, 101, 39}, true}},
             Case{30, false, false, 4, B, {Rect{0, 0, 100, 30}, true}},
         }) {
        // Pressing shifts the rectangle one pixel right and down, and the alternative look shifts
        // it one pixel up, so both together give 1, 0, 101, 30. With a margin set at a standard
        // height, a left glyph moves the left edge to its x plus 16 plus 10: 41 = 15 + 16 + 10 at
        // 30 and 44 = 18 + 16 + 10 at 45.
        EXPECT_EQ(PlaceText(100, c.h, c.pressed, c.nata, c.margin, c.layout, 16), c.expected)
            << c.h << " pressed " << c.pressed << " nata " << c.nata << " margin " << c.margin;
    }
}

TEST(ButtonGeometry, FocusContourFollowsThePress) {
    struct Case {
        int h;
        bool pressed;
        FocusContour expected;
    };
    for (const Case& c : {
             Case{30, false, {Rect{7, 4, 93, 26}, 7}}, Case{30, true, {Rect{8, 5, 94, 27}, 7}},
             Case{45, false, {Rect{9, 5, 91, 40}, 9}}, Case{60, false, {Rect{11, 6, 89, 54}, 11}},
             Case{60, true, {Rect{12, 7, 90, 55}, 11}},
             Case{38, false, {Rect{9, 5, 91, 33}, 10}},   // g = Nearest(8.8), b = 5
             Case{20, false, {Rect{4, 3, 96, 17}, 6}},    // q = 5, g = 4, b = 3
             Case{25, false, {Rect{6, 4, 94, 21}, 8}},    // q = 7, g = Nearest(5.6)
             Case{70, false, {Rect{16, 6, 84, 64}, 12}},  // q = 20, g = 16, b = 6
         }) {
        // Unpressed, the contour is symmetric: right is 100 minus left and bottom is h minus top,
        // as in 93 = 100 - 7 and 26 = 30 - 4 at height 30. Pressing shifts all four edges by one.
        EXPECT_EQ(FocusContourRect(100, c.h, c.pressed), c.expected)
            << c.h << " pressed " << c.pressed;
    }
}

TEST(ButtonGeometry, FocusDotsOfTheAlternativeLook) {
    struct Case {
        int h;
        bool pressed;
        FocusDots expected;
    };
    for (const Case& c : {
             Case{30, false, {Rect{10, 13, 14, 17}, Rect{86, 13, 90, 17}}},
             Case{30, true, {Rect{11, 14, 15, 18}, Rect{87, 14, 91, 18}}},
             Case{45, false, {Rect{13, 20, 18, 25}, Rect{82, 20, 87, 25}}},
             Case{60, false, {Rect{15, 27, 21, 33}, Rect{79, 27, 85, 33}}},
             Case{38, false, {Rect{11, 16, 16, 21}, Rect{84, 16, 89, 21}}},  // 16.5 -> 16
             Case{20, false, {Rect{5, 8, 8, 11}, Rect{92, 8, 95, 11}}},      // 8.5 -> 8
             Case{80, false, {Rect{23, 36, 30, 43}, Rect{70, 36, 77, 43}}},  // d = 7
         }) {
        // The right dot mirrors the left (100 - 14 = 86, 100 - 10 = 90), and each dot is centred
        // on the height, spanning 13 to 17 around 15 at height 30.
        EXPECT_EQ(FocusDotRects(100, c.h, c.pressed), c.expected)
            << c.h << " pressed " << c.pressed;
    }
}

TEST(ButtonFocusColours, ByStyle) {
    struct Case {
        TColorSB style;
        Colour contour;
        Colour dots;
    };
    for (const Case& c : {
             Case{TColorSB::DRed, 13158655, 65535},
             Case{TColorSB::DGreen, 16763080, 16711680},
             Case{TColorSB::DBlue, 13172680, 16711680},
             Case{TColorSB::DNavy, 13172680, 65280},
             Case{TColorSB::DYellow, 13158655, 255},
             Case{TColorSB::DViolet, 13172735, kWhite},
             Case{TColorSB::DOrang, 4227327, kWhite},
             Case{TColorSB::DCards, 3321800, 16757980},
         }) {
        // Each style has one fixed contour colour and one dot colour, pinned here for all eight
        // styles.
        EXPECT_EQ(FocusContourColour(c.style), c.contour) << static_cast<int>(c.style);
        EXPECT_EQ(FocusDotColour(c.style), c.dots) << static_cast<int>(c.style);
    }
}

}  // namespace
}  // namespace falbrin::widgets

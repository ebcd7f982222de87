/*
 * Tests the table of designed windows and the helpers that read it. A row's look comes from the
 * purple flag and the design number, and GeometryFor turns a row and a look into the client size
 * and band heights. Band and ribbon sizes are parsed from their picture names, and picture names
 * gain a language suffix only where the row asks for it. The tests also cover the purple icon
 * strips, how their frames advance and shift, and how font heights scale.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/word_table.h"
#include "widgets/font_roles.h"
#include "widgets/window_designs.h"

namespace falbrin::widgets {
namespace {

// The client width stays fixed per window while the client height and the band values grow from
// Concise to Aristocratic to RedRibbons: TFormSpeed goes 260, 275, 295. Purple keeps the
// RedRibbons height, but its third value drops to 0.
TEST(WindowDesigns, ClientHeightsAndBandsGrowWithTheLook) {
    struct Case {
        DesignedWindow window;
        Look look;
        DesignGeometry expected;
    };
    using W = DesignedWindow;
    const Case cases[] = {
        {W::TFormSpeed, Look::Concise, {300, 260, 48, 48}},
        {W::TFormSpeed, Look::Aristocratic, {300, 275, 64, 64}},
        {W::TFormSpeed, Look::RedRibbons, {300, 295, 90, 90}},
        {W::TFormSpeed, Look::Purple, {300, 295, 0, 90}},
        {W::TFormOptions, Look::Concise, {560, 360, 48, 48}},
        {W::TFormOptions, Look::Aristocratic, {560, 375, 64, 64}},
        {W::TFormOptions, Look::RedRibbons, {560, 410, 90, 90}},
        {W::TFormEndGame, Look::Concise, {550, 690, 48, 48}},
        {W::TFormEndGame, Look::Aristocratic, {550, 705, 64, 64}},
        {W::TFormEndGame, Look::RedRibbons, {550, 760, 120, 120}},
        {W::TFormCount, Look::RedRibbons, {300, 412, 100, 100}},
        // Windows without bands keep one height and show no band in any grey look.
        {W::TFormAbout, Look::Concise, {420, 380, 0, 0}},
        {W::TFormAbout, Look::RedRibbons, {420, 380, 0, 0}},
        {W::TFormAbout, Look::Purple, {420, 380, 0, 0}},
        {W::TFormNotice, Look::Aristocratic, {400, 150, 0, 0}},
    };
    for (const Case& c : cases) {
        const WindowDesignRow& row = DesignRow(c.window);
        // The class name and look number are streamed so that a failing case names itself.
        EXPECT_EQ(GeometryFor(row, c.look), c.expected)
            << row.className << " look " << static_cast<int>(c.look);
    }
}

// When the purple setting is on, it wins only for rows that have a purple look. TFormTourTop10 and
// TFormTopTen fall back to the design number, where 1 is Concise, 3 is RedRibbons, and 0 or any
// other number such as 7 is Aristocratic.
TEST(WindowDesigns, LookFollowsTheSettingsAndWindowsWithoutPurpleStayGrey) {
    struct Case {
        DesignedWindow window;
        bool purple;
        int design;
        Look expected;
    };
    using W = DesignedWindow;
    const Case cases[] = {
        {W::TFormSpeed, true, 1, Look::Purple},
        {W::TFormSpeed, false, 1, Look::Concise},
        {W::TFormSpeed, false, 3, Look::RedRibbons},
        {W::TFormSpeed, false, 0, Look::Aristocratic},
        {W::TFormSpeed, false, 7, Look::Aristocratic},
        {W::TFormTourTop10, true, 3, Look::RedRibbons},
        {W::TFormTopTen, true, 1, Look::Concise},
        {W::TFormNotice, true, 2, Look::Purple},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LookFor(DesignRow(c.window), c.purple, c.design), c.expected)
            << DesignRow(c.window).className << " " << c.purple << " " << c.design;
    }
    // The purple look takes the cards button style, and a grey look such as Concise takes the red
    // one.
    EXPECT_EQ(ButtonStyleFor(Look::Purple), TColorSB::DCards);
    EXPECT_EQ(ButtonStyleFor(Look::Concise), TColorSB::DRed);
}

// The aristocratic title is written at top 10 in height 40, 12 in 36 and 15 in 30; only the
// bands that keep their own font write elsewhere (the online top ten at 5).
TEST(WindowDesigns, EveryRowIsCompleteAndFitsItsWindow) {
    int rows = 0;
    for (const WindowDesignRow& row : DesignRows()) {
        SCOPED_TRACE(std::string(row.className));
        // Together with the count check after the loop, this proves the table lists every
        // DesignedWindow once, in enum order.
        EXPECT_EQ(static_cast<int>(row.window), rows++);
        if (!HasNoBands(row)) {
            EXPECT_FALSE(row.concise.name.empty());
            EXPECT_FALSE(row.titleKey.empty());
            EXPECT_FALSE(row.ribbonTitle.name.empty());
            // A width of 0 here would mean the band name has none of the shapes that BandSize
            // parses.
            const PictureSize band = BandSize(row.band);
            const PictureSize ribbon = BandSize(row.ribbon);
            ASSERT_GT(band.width, 0);
            ASSERT_GT(ribbon.width, 0);
            EXPECT_LE(row.bandAt.x + band.width, row.clientWidth);
            EXPECT_LE(row.ribbonAt.x + ribbon.width, row.clientWidth);
            EXPECT_GE(row.ribbonAt.x, 0);
            // The ribbon must start inside the first 105 pixels of the client area.
            EXPECT_LE(row.ribbonAt.x, 105);
            // The stored ribbon height must match the height written in the ribbon's own name, and
            // lie between 90 and 120.
            EXPECT_EQ(row.ribbonBandHeight, ribbon.height);
            EXPECT_GE(row.ribbonBandHeight, 90);
            EXPECT_LE(row.ribbonBandHeight, 120);
            switch (row.titleHeight) {
                case kTitleHeightLarge:
                    EXPECT_EQ(row.titleTop, 10);
                    break;
                case kTitleHeightMedium:
                    EXPECT_EQ(row.titleTop, 12);
                    break;
                case kTitleHeightSmall:
                    EXPECT_EQ(row.titleTop, 15);
                    break;
                default:
                    // Any title height other than the three standard ones must be the marker for a
                    // band that keeps its own font.
                    EXPECT_EQ(row.titleHeight, kBandOwnFont);
            }
            for (Look look : {Look::Concise, Look::Aristocratic, Look::RedRibbons}) {
                const DesignGeometry g = GeometryFor(row, look);
                // In every grey look, more than 100 pixels must stay between the content top and
                // the bottom of the client area.
                EXPECT_GT(g.clientHeight - g.contentTop, 100) << static_cast<int>(look);
            }
        }
        // An animated icon needs a positive frame count and tick, and it must fit inside the
        // client width and inside the purple height.
        if (!row.purple.iconStrip.empty()) {
            EXPECT_GT(row.purple.iconFrames, 0);
            EXPECT_GT(row.purple.iconTickMs, 0);
            EXPECT_LE(row.purple.iconAt.x + kIconSize, row.clientWidth);
            EXPECT_LE(row.purple.iconAt.y + kIconSize, row.purpleHeight);
        }
        // A row has a purple look exactly when its purple height is positive.
        EXPECT_EQ(row.purpleLook, row.purpleHeight > 0);
    }
    EXPECT_EQ(rows, kDesignedWindowCount);
}

// Each banded row's title key must resolve in the word table, or its title would have no text.
TEST(WindowDesigns, EveryBandTitleHasAWordRow) {
    for (const WindowDesignRow& row : DesignRows()) {
        if (!HasNoBands(row)) {
            EXPECT_TRUE(Words().has(row.titleKey)) << row.className << ": " << row.titleKey;
        }
    }
}

// These cases pin the purple icon strip, position, frame count and tick in milliseconds of chosen
// windows. TFormPassword shows that an empty strip name goes with zero values.
TEST(WindowDesigns, PurpleSetsOfThePictureTable) {
    struct Case {
        DesignedWindow window;
        std::string_view strip;
        Point at;
        int frames;
        int tick;
    };
    using W = DesignedWindow;
    const Case cases[] = {
        {W::TFormSpeed, "GIcon48Speed", {55, 138}, 10, 100},
        {W::TFormServerInfo, "GIcon48Pass", {127, 123}, 31, 75},
        {W::TFormEndGame, "GIcon48WT", {34, 49}, 20, 60},
        {W::TFormOptions, "GIcon48Opt", {35, 22}, 10, 60},
        {W::TFormCount, "GIcon48COunt", {9, 22}, 60, 50},
        {W::TFAcc2, "GIcon48Acc", {697, 24}, 15, 100},
        {W::TFStat, "GIcon48Stat", {78, 30}, 19, 100},
        {W::TFormPassword, "", {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        const PurpleSet& p = DesignRow(c.window).purple;
        EXPECT_EQ(p.iconStrip, c.strip);
        EXPECT_EQ(p.iconAt, c.at);
        EXPECT_EQ(p.iconFrames, c.frames);
        EXPECT_EQ(p.iconTickMs, c.tick);
    }
    // TFormAbout keeps a purple background picture but has no overlay.
    EXPECT_FALSE(DesignRow(W::TFormTourTop10).purpleLook);
    EXPECT_EQ(DesignRow(W::TFormAbout).purple.background, "GFormAbout");
    EXPECT_FALSE(DesignRow(W::TFormAbout).purple.overlay);
}

// A language code is appended only where the row says so, as Speed plus Rus gives SpeedRus. Pw
// takes no suffix, GFormPwL ignores the code, and windows without an overlay give an empty name.
TEST(WindowDesigns, PictureNamesCarryTheLanguageSuffixWhereTheRowSaysSo) {
    using W = DesignedWindow;
    EXPECT_EQ(PictureName(DesignRow(W::TFormSpeed).concise, "Rus"), "SpeedRus");
    EXPECT_EQ(PictureName(DesignRow(W::TFormSpeed).ribbonTitle, "Eng"), "GFormSpeedEng");
    EXPECT_EQ(PictureName(DesignRow(W::TFormPassword).concise, "Rus"), "Pw");
    EXPECT_EQ(PictureName(DesignRow(W::TFormPassword).ribbonTitle, "Cze"), "GFormPwL");
    EXPECT_EQ(OverlayName(DesignRow(W::TFormOptions), "Deu"), "GFormOptDeu");
    // TFormServerRead uses the top ten overlay, not one named after itself.
    EXPECT_EQ(OverlayName(DesignRow(W::TFormServerRead), "Eng"), "GFormTopTenEng");
    EXPECT_EQ(OverlayName(DesignRow(W::TFormWait), "Eng"), "");
    EXPECT_EQ(OverlayName(DesignRow(W::TFormTourTop10), "Eng"), "");
}

// A name of the form GCap followed by a width gives that width and a height of 64. GLenta followed
// by a width, an x and a height gives both numbers. Any other shape, or missing digits, gives an
// empty size.
TEST(WindowDesigns, BandSizesComeFromTheirNames) {
    struct Case {
        std::string_view name;
        PictureSize expected;
    };
    const Case cases[] = {
        {"GCap300", {300, 64}},
        {"GCap150", {150, 64}},
        {"GLenta280x090", {280, 90}},
        {"GLenta590x116", {590, 116}},
        {"GLenta280", {}},
        {"GCap", {}},
        {"GCapX", {}},
        {"GLenta280x", {}},
        {"GForm300", {}},
        {"GLenta2x1y", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BandSize(c.name), c.expected) << c.name;
    }
    // Every band and ribbon the rows name is one of the program's own pictures.
    const std::set<std::string_view> made{"GCap150",       "GCap280",       "GCap300",
                                          "GCap430",       "GCap550",       "GCap610",
                                          "GLenta200x100", "GLenta280x090", "GLenta300x100",
                                          "GLenta360x100", "GLenta380x120", "GLenta590x116"};
    // Each band and ribbon that a banded row names must be in the set above.
    for (const WindowDesignRow& row : DesignRows()) {
        if (!HasNoBands(row)) {
            EXPECT_TRUE(made.contains(row.band)) << row.band;
            EXPECT_TRUE(made.contains(row.ribbon)) << row.ribbon;
        }
    }
}

// NextIconFrame counts from 1 up to the frame count and then wraps to 1. A single-frame strip
// stays on frame 1.
TEST(DesignIcon, TenFrameStripShowsOneToTenThenOne) {
    std::vector<int> shown;
    int counter = 0;
    for (int tick = 0; tick < 12; ++tick) {
        counter = NextIconFrame(counter, 10);
        shown.push_back(counter);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    // Each frame sits 48 pixels further left in the strip: frame 10 shifts by -(10-1)*48 = -432.
    EXPECT_EQ(IconStripX(1), 0);
    EXPECT_EQ(IconStripX(2), -48);
    EXPECT_EQ(IconStripX(10), -432);
    EXPECT_EQ(NextIconFrame(1, 1), 1);
}

// The height is nominal times scale over 100, with halves rounded to even: 25*50/100 = 12.5 gives
// 12, 35*50/100 = 17.5 gives 18, and 40*73/100 = 29.2 gives 29.
TEST(FontHeight, NominalHeightTimesTheScaleRoundedHalvesToEven) {
    struct Case {
        int nominal;
        int scale;
        int expected;
    };
    const Case cases[] = {{40, 100, 40}, {40, 150, 60}, {36, 125, 45}, {30, 50, 15},
                          {25, 50, 12},  {35, 50, 18},  {40, 73, 29}};
    for (const Case& c : cases) {
        EXPECT_EQ(FontHeight(c.nominal, c.scale), c.expected) << c.nominal << " " << c.scale;
    }
}

}  // namespace
}  // namespace falbrin::widgets

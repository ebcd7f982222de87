// The GIF writer: delays in hundredths, the changed rectangle of a frame, the colour reduction
// (few colours exact, flat areas clean, gradients dithered without banding, transparent pixels
// on their own index) and whole animations read back with giflib's decoder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "table/colour_reduction.h"
#include "table/gif_encoder.h"
#include "tests/common/gif_reading.h"
#include "tests/common/test_picture.h"

namespace falbrin {
namespace {

using test::Rgb;
using test::TestPicture;

constexpr PixelColour kFelt = Rgb(0, 100, 40);
constexpr PixelColour kWhite = Rgb(255, 255, 255);
constexpr PixelColour kRed = Rgb(200, 0, 0);
constexpr PixelColour kBlack = Rgb(0, 0, 0);

int Channel(PixelColour c, int channel) {
    return static_cast<int>((c >> (16 - 8 * channel)) & 0xFF);
}

// A colourful field: every pixel its own colour, more than a palette holds.
void PaintRainbow(TestPicture& p, int left, int top, int w, int h) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            p.at(left + x, top + y) =
                Rgb(x * 255 / (w - 1), y * 255 / (h - 1), (x * 7 + y * 3) % 256);
        }
    }
}

TEST(GifDelay, MillisecondsBecomeHundredths) {
    struct Case {
        int ms;
        int units;
    };
    const Case kCases[] = {{10, 1},
                           {1000, 100},
                           {5000, 500},
                           {14, 1},
                           {15, 2},
                           {0, 0},
                           {-20, 0},
                           {655350, 65535},
                           {999, 100},
                           {1004, 100},
                           {700000, kMaxGifDelayUnits}};
    for (const Case& c : kCases) {
        EXPECT_EQ(GifDelayUnits(c.ms), c.units) << c.ms;
    }
}

TEST(ChangedRect, BoundsEveryChangedPixel) {
    struct Change {
        int x;
        int y;
        PixelColour colour;
    };
    struct Case {
        std::vector<Change> changes;
        FrameRect expected;
    };
    const Case kCases[] = {
        {{}, {}},
        {{{3, 2, kRed}}, {3, 2, 1, 1}},
        {{{1, 5, kRed}, {6, 1, kBlack}}, {1, 1, 6, 5}},
        {{{0, 0, kRed}, {7, 7, kRed}}, {0, 0, 8, 8}},
        // Only the alpha byte differs: not a change.
        {{{4, 4, kFelt | 0xFF000000u}}, {}},
    };
    const TestPicture before(8, 8, kFelt);
    for (const Case& c : kCases) {
        TestPicture after = before;
        for (const Change& ch : c.changes) {
            after.at(ch.x, ch.y) = ch.colour;
        }
        EXPECT_EQ(ChangedRect(before.Block(), after.Block()), c.expected)
            << c.changes.size() << " changes";
    }
}

TEST(ColourReduction, FewColoursKeepTheirOwnEntries) {
    TestPicture p(20, 10, kFelt);
    p.Fill(2, 2, 6, 6, kWhite);
    p.Fill(4, 4, 2, 2, kRed);
    const IndexedPixels out = ReduceColours(p.Block());
    EXPECT_EQ(out.palette.size(), 3u);
    EXPECT_EQ(out.transparentIndex, -1);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            ASSERT_EQ(out.palette[out.indices[static_cast<std::size_t>(y * p.width + x)]],
                      p.at(x, y));
        }
    }
}

TEST(ColourReduction, LeftOutPixelsTakeTheTransparentIndexAlone) {
    // A rich picture, every third pixel left out; black is a real colour of it.
    TestPicture p(64, 64, kBlack);
    PaintRainbow(p, 0, 0, 64, 32);
    std::vector<std::uint8_t> keep(p.pixels.size());
    for (std::size_t i = 0; i < keep.size(); ++i) {
        keep[i] = i % 3 == 0 ? 0 : 1;
    }
    const IndexedPixels out = ReduceColours(p.Block(), keep);
    ASSERT_GE(out.transparentIndex, 0);
    EXPECT_LE(out.palette.size(), static_cast<std::size_t>(kGifPaletteSize));
    for (std::size_t i = 0; i < keep.size(); ++i) {
        if (keep[i] == 0) {
            ASSERT_EQ(out.indices[i], out.transparentIndex) << i;
        } else {
            ASSERT_NE(out.indices[i], out.transparentIndex) << i;
        }
    }
    // The black half keeps its exact colour.
    EXPECT_EQ(out.palette[out.indices[64 * 40 + 1]], kBlack);
}

TEST(ColourReduction, FlatAreasStayCleanAndGradientsShowNoBands) {
    // A table in small: a colourful field that takes most of the palette, a slow gradient a few
    // lines high (a panel's shading), and a card: white, a red pip, a black outline.
    constexpr int kW = 256;
    TestPicture p(kW, 200, kFelt);
    PaintRainbow(p, 0, 0, kW, 150);
    constexpr int kRampTop = 150;
    constexpr int kRampRows = 6;
    for (int y = kRampTop; y < kRampTop + kRampRows; ++y) {
        for (int x = 0; x < kW; ++x) {
            p.at(x, y) = Rgb(60 + x * 60 / (kW - 1), 30, 90);
        }
    }
    p.Fill(100, 160, 71, 36, kBlack);
    p.Fill(101, 161, 69, 34, kWhite);
    p.Fill(120, 170, 20, 12, kRed);
    const IndexedPixels out = ReduceColours(p.Block());
    ASSERT_LE(out.palette.size(), static_cast<std::size_t>(kGifPaletteSize));
    auto shown = [&](int x, int y) {
        return out.palette[out.indices[static_cast<std::size_t>(y * kW + x)]];
    };
    // The card and the felt around it: every pixel exactly its colour, no dither noise.
    for (int y = 158; y < 200; ++y) {
        for (int x = 0; x < kW; ++x) {
            ASSERT_EQ(shown(x, y), p.at(x, y)) << x << "," << y;
        }
    }
    // The gradient has far fewer colours than levels, yet its local average follows the slope:
    // the red channel averaged over 16 pixels stays close to the source (the staircase of bands
    // that the nearest colours alone give is off by about 3 here).
    std::set<PixelColour> rampColours;
    double offBy = 0;
    int counted = 0;
    constexpr int kWindow = 16;
    for (int y = kRampTop; y < kRampTop + kRampRows; ++y) {
        for (int x = 0; x + kWindow <= kW; ++x) {
            double source = 0;
            double result = 0;
            for (int i = 0; i < kWindow; ++i) {
                source += Channel(p.at(x + i, y), 0);
                result += Channel(shown(x + i, y), 0);
                rampColours.insert(shown(x + i, y));
            }
            offBy += std::abs(source - result) / kWindow;
            ++counted;
        }
    }
    EXPECT_LT(rampColours.size(), 20u);
    EXPECT_LT(offBy / counted, 1.6);
}

TEST(GifEncoder, AnAnimationReadsBackAsWritten) {
    // 1. A card on the felt; 2. it moves; 3. nothing changes; 4. a colourful picture appears.
    std::vector<TestPicture> frames;
    TestPicture first(120, 80, kFelt);
    first.Fill(10, 10, 30, 40, kWhite);
    first.Fill(20, 20, 10, 10, kRed);
    frames.push_back(first);
    TestPicture moved(120, 80, kFelt);
    moved.Fill(14, 12, 30, 40, kWhite);
    moved.Fill(24, 22, 10, 10, kRed);
    frames.push_back(moved);
    frames.push_back(moved);
    TestPicture rich = moved;
    PaintRainbow(rich, 60, 20, 50, 50);
    frames.push_back(rich);
    const int delays[] = {100, 250, 1000, 40};

    AnimatedGifEncoder encoder(120, 80);
    ASSERT_TRUE(encoder.ok());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ASSERT_TRUE(encoder.AddFrame(frames[i].Block(), delays[i]));
    }
    EXPECT_TRUE(encoder.SameAsLast(rich.Block()));
    EXPECT_FALSE(encoder.SameAsLast(first.Block()));
    encoder.SetLastDelay(5000);
    const std::vector<std::uint8_t> bytes = encoder.Finish();
    ASSERT_GT(bytes.size(), 6u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    EXPECT_EQ(bytes.back(), 0x3B);  // the trailer

    const auto gif = test::DecodeGif(bytes);
    ASSERT_TRUE(gif.has_value());
    EXPECT_EQ(gif->width, 120);
    EXPECT_EQ(gif->height, 80);
    EXPECT_TRUE(gif->loops);
    ASSERT_EQ(gif->frames.size(), 4u);
    const int expectedDelays[] = {10, 25, 100, 500};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(gif->frames[i].delay, expectedDelays[i]) << i;
        EXPECT_EQ(gif->frames[i].disposal, DISPOSE_DO_NOT) << i;
    }
    // Only what changed is written: the whole screen, the card's old and new place, a single
    // transparent pixel, the colourful square.
    EXPECT_EQ(gif->frames[0].rect, (FrameRect{0, 0, 120, 80}));
    EXPECT_EQ(gif->frames[1].rect, ChangedRect(first.Block(), moved.Block()));
    EXPECT_EQ(gif->frames[2].rect, (FrameRect{0, 0, 1, 1}));
    EXPECT_GE(gif->frames[2].transparentIndex, 0);
    EXPECT_EQ(gif->frames[3].rect, (FrameRect{60, 20, 50, 50}));
    // What a player shows: the flat frames exactly, the colourful one closely.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(gif->frames[i].screen, frames[i].pixels) << i;
    }
    double error = 0;
    for (std::size_t i = 0; i < rich.pixels.size(); ++i) {
        for (int c = 0; c < 3; ++c) {
            error += std::abs(Channel(gif->frames[3].screen[i], c) - Channel(rich.pixels[i], c));
        }
    }
    EXPECT_LT(error / (3.0 * 50 * 50), 8.0);
}

TEST(GifEncoder, RefusesPicturesOfAnotherSizeAndWritesNothingWithoutFrames) {
    AnimatedGifEncoder encoder(10, 10);
    const TestPicture wrong(12, 10, kFelt);
    EXPECT_FALSE(encoder.AddFrame(wrong.Block(), 100));
    EXPECT_EQ(encoder.FrameCount(), 0);
    EXPECT_TRUE(encoder.Finish().empty());
    AnimatedGifEncoder empty(0, 10);
    EXPECT_FALSE(empty.ok());
}

}  // namespace
}  // namespace falbrin

/*
 * Tests the drawing helpers on QImage canvases: the packing of ColourValue (red in the low byte)
 * and its QColor conversions, the shadow colour and left, centre or right placement of
 * DrawShadowText, the line colours of DrawVerticalGradient, and the pixel layout of
 * DrawFrameOutline and DrawBevelFrame. Each case paints onto a fresh RGB32 canvas filled with a
 * single colour. It then reads pixels back as ColourValue, so any pixel drawn outside the expected
 * area shows up as a mismatch.
 */
#include "common/drawing.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "common/qt_colour.h"

namespace falbrin {
namespace {

// The background colour is the one that every unpainted pixel must still have after drawing.
QImage Canvas(int w, int h, ColourValue background = kColourBlack) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(ToQColor(background));
    return image;
}

// Reading through ToColourValue lets pixels be compared directly with ColourValue constants.
ColourValue At(const QImage& image, int x, int y) {
    return ToColourValue(image.pixelColor(x, y));
}

// A font without smoothing, so that every pixel of a glyph has the text's own colour.
QFont PlainFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The bounding box of the pixels of one colour.
QRect PixelsOf(const QImage& image, ColourValue colour) {
    // A default QRect is empty, and the union with each matching pixel grows it. A colour that
    // never occurs leaves it empty.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (At(image, x, y) == colour) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// Every call draws on the same 120 by 40 black canvas at vertical position 5, so only the
// horizontal placement differs between calls.
QImage ShadowText(const QString& text, int left, int right, char mode, ColourValue colour) {
    QImage image = Canvas(120, 40);
    QPainter painter(&image);
    painter.setFont(PlainFont());
    DrawShadowText(painter, text, left, right, 5, mode, colour);
    return image;
}

// The value 16711680 is 0xFF0000 and reads as blue, and 6579200 is 0x646400 and reads as green 100
// and blue 100. Bytes run red, green, blue from the low end.
TEST(ColourValues, RedIsTheLowByte) {
    EXPECT_EQ(ToQColor(255), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(65535), QColor(255, 255, 0));
    EXPECT_EQ(ToQColor(16711680), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(6579200), QColor(0, 100, 100));
    EXPECT_EQ(ToColourValue(QColor(1, 2, 3)), 0x030201u);
    EXPECT_EQ(ToColourValue(ToQColor(kColourSilver)), kColourSilver);
}

// The shadow's box reaches one pixel further right and down than the text's box.
TEST(DrawShadowText, WhiteTextHasAMidGreyShadowOnePixelRightAndDown) {
    const QImage image = ShadowText(QStringLiteral("Ok"), 10, 110, 'l', kColourWhite);
    const QRect text = PixelsOf(image, kColourWhite);
    const QRect shadow = PixelsOf(image, MakeColourValue(128, 128, 128));
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());
    EXPECT_EQ(shadow.right(), text.right() + 1);
    EXPECT_EQ(shadow.bottom(), text.bottom() + 1);
    // Nothing but the two colours is drawn.
    EXPECT_EQ(PixelsOf(image, kColourBlack) | text | shadow, image.rect());
}

// Halves are rounded to even: 255 / 2 = 127.5 gives 128, while 1 gives 0, 3 gives 2, 5 gives 2 and
// 7 gives 4.
TEST(DrawShadowText, ShadowHalvesEachByteRoundingHalvesToEven) {
    struct Case {
        ColourValue colour;
        ColourValue shadow;
    };
    const Case cases[] = {
        {kColourWhite, MakeColourValue(128, 128, 128)},
        {MakeColourValue(1, 3, 5), MakeColourValue(0, 2, 2)},
        {MakeColourValue(7, 100, 0), MakeColourValue(4, 50, 0)},
        {kColourRed, MakeColourValue(128, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShadowColour(c.colour), c.shadow) << c.colour;
    }
}

// Each placement is compared, image against image, with a left-aligned draw at the expected x.
TEST(DrawShadowText, ModesPlaceTheTextAndOtherLettersDrawNothing) {
    const QString text = QStringLiteral("Wm");
    // The width comes from the same font, so the spare space between left and right is known
    // exactly.
    const int width = QFontMetrics(PlainFont()).horizontalAdvance(text);
    // Centring rounds half the spare width to even: a spare of 2k+1 moves k or k+1.
    const int left = 10;
    const int odd_right = left + width + 5;   // spare 5: 2.5 -> 2
    const int odd_right2 = left + width + 7;  // spare 7: 3.5 -> 4
    EXPECT_EQ(ShadowText(text, left, odd_right, 'c', kColourWhite),
              ShadowText(text, left + 2, 0, 'l', kColourWhite));
    EXPECT_EQ(ShadowText(text, left, odd_right2, 'c', kColourWhite),
              ShadowText(text, left + 4, 0, 'l', kColourWhite));
    // In 'r' mode the text ends at the right edge, so it starts at 100 minus its width.
    EXPECT_EQ(ShadowText(text, 0, 100, 'r', kColourWhite),
              ShadowText(text, 100 - width, 0, 'l', kColourWhite));
    // Any other mode letter, including an upper-case 'L', leaves the canvas exactly as it was
    // filled.
    EXPECT_EQ(ShadowText(text, 10, 100, 'x', kColourWhite), Canvas(120, 40));
    EXPECT_EQ(ShadowText(text, 10, 100, 'L', kColourWhite), Canvas(120, 40));
}

// Line i of n takes the colour at fraction i / (n - 1) between top and bottom, with halves rounded
// to even in each byte. In the "downwards" case the blue byte goes 10, 17.5 → 18, 25, 32.5 → 32,
// 40.
TEST(DrawVerticalGradient, LineValues) {
    struct Case {
        std::string_view name;
        ColourValue top;
        ColourValue bottom;
        int lines;
        std::vector<ColourValue> expected;
    };
    const Case cases[] = {
        {"halves to even",
         MakeColourValue(0, 0, 0),
         MakeColourValue(255, 5, 1),
         3,
         {MakeColourValue(0, 0, 0), MakeColourValue(128, 2, 0), MakeColourValue(255, 5, 1)}},
        {"downwards",
         MakeColourValue(200, 100, 10),
         MakeColourValue(100, 0, 40),
         5,
         {MakeColourValue(200, 100, 10), MakeColourValue(175, 75, 18), MakeColourValue(150, 50, 25),
          MakeColourValue(125, 25, 32), MakeColourValue(100, 0, 40)}},
        {"one line takes the top colour", kColourRed, kColourWhite, 1, {kColourRed}},
        {"no lines", kColourRed, kColourWhite, 0, {}},
    };
    for (const Case& c : cases) {
        QImage image = Canvas(6, 8, kColourSilver);
        {
            QPainter painter(&image);
            // The fill covers x from 1 up to but not including 4, and y from 2 up to but not
            // including 2 + lines.
            DrawVerticalGradient(painter, 1, 2, 4, 2 + c.lines, c.top, c.bottom);
        }
        for (int y = 0; y < image.height(); ++y) {
            const int i = y - 2;
            const bool inside = i >= 0 && i < c.lines;
            for (int x = 0; x < image.width(); ++x) {
                const bool filled = inside && x >= 1 && x < 4;
                EXPECT_EQ(At(image, x, y), filled ? c.expected[i] : kColourSilver)
                    << c.name << " at " << x << "," << y;
            }
        }
    }
}

// Both corners given, (2,3) and (6,7), lie on the outline, and the area inside it stays black.
TEST(DrawFrameOutline, ClosedOutlineThroughBothCorners) {
    QImage image = Canvas(10, 10);
    {
        QPainter painter(&image);
        painter.setPen(ToQColor(kColourRed));
        // The outline is drawn in the painter's current pen, so the test sets the pen to red
        // first.
        DrawFrameOutline(painter, 2, 3, 6, 7);
    }
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x <= 6 && y >= 3 && y <= 7;
            const bool edge = inside && (x == 2 || x == 6 || y == 3 || y == 7);
            EXPECT_EQ(At(image, x, y), edge ? kColourRed : kColourBlack) << x << "," << y;
        }
    }
}

// The frame spans pixels 2 to 21, which leaves the last row and column at 22 unpainted.
TEST(DrawBevelFrame, RaisedOutsideSunkenInside) {
    QImage image = Canvas(24, 24, kColourRed);
    {
        QPainter painter(&image);
        DrawBevelFrame(painter, 2, 2, 22, 22);
    }
    // Along the middle row, from the left edge (x = 2) to the right edge (x = 21).
    const ColourValue W = kColourWhite, B = kColourBlack, S = kColourSilver, R = kColourRed;
    // Reading left to right: an outer raised band (white at 2–3 facing black at 19–20) and an
    // inner sunken band (black at 7–8 facing white at 15–16), with a white line at 21.
    const ColourValue row[] = {R, R, W, W, S, S, S, B, B, S, S, S,
                               S, S, S, W, W, S, S, B, B, W, R, R};
    for (int x = 0; x < 24; ++x) {
        EXPECT_EQ(At(image, x, 12), row[x]) << "x " << x;
        // Swapping x and y gives the same pattern, so the top and left edges match the bottom and
        // right ones line for line.
        EXPECT_EQ(At(image, 12, x), row[x]) << "y " << x;  // the middle column matches
    }
    // The shadow lines cover their inset's white outline at the bottom and right only.
    struct Pixel {
        int x, y;
        ColourValue colour;
    };
    // The points (2,20) and (20,2) stay white while their neighbours one step inside are black.
    for (const Pixel& p : {Pixel{2, 20, W}, Pixel{3, 20, B}, Pixel{20, 2, W}, Pixel{20, 3, B},
                           Pixel{21, 21, W}, Pixel{3, 3, W}, Pixel{7, 16, W}, Pixel{7, 15, B}}) {
        EXPECT_EQ(At(image, p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace falbrin

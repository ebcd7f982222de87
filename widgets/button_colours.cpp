#include "widgets/button_colours.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/rounding.h"

namespace falbrin::widgets {

namespace {

constexpr int kChannelMax = 255;
constexpr double kTenths = 10.0;
// Factors of the orange and card styles, in tenths.
constexpr int kOrangeBlueTenths = 7;
constexpr int kOrangeGreenTenths = 4;
constexpr int kCardsRedTenths = 7;
constexpr int kCardsNataRedTenths = 6;
constexpr int kCardsNataGreenTenths = 7;
/// Squared distance from pure red below which a colour counts as near red (180 squared).
constexpr int kNearRedSquared = 180 * 180;

// The red artwork's middle gradients, one colour per line from the top.
constexpr std::array<Colour, 29> kGradient30{
    128,     17,      5987207, 11382248, 10724319, 10066391, 9540047, 8947912, 8355778, 7697852,
    7105720, 6513588, 5855666, 5263536,  2368664,  136,      144,     153,     161,     170,
    178,     187,     195,     204,      212,      221,      229,     238,     128};
constexpr std::array<Colour, 44> kGradient45{
    128,     11,      6118788, 11842799, 11513833, 11119075, 10658525, 10263767, 9869010,
    9474254, 9145289, 8750532, 8355777,  7961021,  7566266,  7171511,  6776757,  6382002,
    5987250, 5592496, 5197744, 4868783,  2237081,  136,      141,      147,      153,
    158,     164,     170,     175,      181,      187,      192,      198,      204,
    209,     215,     221,     227,      232,      238,      244,      128};
constexpr std::array<Colour, 59> kGradient60{
    128,     9,       6184579, 12040179, 11711213, 11448040, 11119076, 10855904, 10461147, 10263766,
    9934802, 9671630, 9342666, 9079495,  8816324,  8487361,  8224190,  7895229,  7632057,  7303095,
    7039925, 6710964, 6382001, 6118832,  5855663,  5526702,  5263533,  4934572,  4671404,  2171286,
    132,     136,     140,     144,      148,      153,      157,      161,      165,      170,
    174,     178,     182,     187,      191,      195,      200,      204,      208,      212,
    217,     221,     225,     229,      234,      238,      242,      246,      128};

// Focus contour pens and focus dots, by style in stored order.
constexpr std::array<Colour, kColorSBCount> kContourColours{13158655, 16763080, 13172680, 13172680,
                                                            13158655, 13172735, 4227327,  3321800};
constexpr std::array<Colour, kColorSBCount> kDotColours{65535, 16711680, 16711680, 65280,
                                                        255,   kWhite,   kWhite,   16757980};

/// Nearest(v + (255 - v) * percent / 100), with exact halves as above.
int Lighten(int v, int percent) {
    return Nearest(static_cast<double>(kFullLightening * v + (kChannelMax - v) * percent) /
                   kFullLightening);
}

}  // namespace

int NearestTenths(int tenths, int v) {
    return Nearest(static_cast<double>(tenths * v) / kTenths);
}

bool IsNearRed(Colour c) {
    const int dr = RedOf(c) - kChannelMax;
    const int g = GreenOf(c);
    const int b = BlueOf(c);
    return dr * dr + g * g + b * b < kNearRedSquared;
}

Colour Recolour(Colour c, TColorSB style, bool nata, int percent, RecolourTarget target) {
    const int r = RedOf(c);
    const int g = GreenOf(c);
    const int b = BlueOf(c);
    // With the alternative look, picture pixels far from red (highlights, outlines) keep their
    // colour under the card style and the lightening. The distance is that of the artwork pixel.
    const bool keepsFarPixels = nata && target == RecolourTarget::Picture;
    const bool nearRed = IsNearRed(c);
    int nr = r;
    int ng = g;
    int nb = b;
    // 1. The style's channel rule.
    switch (style) {
        case TColorSB::DRed:
            break;
        case TColorSB::DGreen:
            nr = g;
            ng = r;
            break;
        case TColorSB::DBlue:
            nr = b;
            ng = r;
            nb = r;
            break;
        case TColorSB::DNavy:
            nr = b;
            nb = r;
            break;
        case TColorSB::DYellow:
            ng = r;
            break;
        case TColorSB::DViolet:
            nb = r;
            break;
        case TColorSB::DOrang:
            if (g < r && b < r) {
                nb = NearestTenths(kOrangeBlueTenths, b);
                ng = nb + NearestTenths(kOrangeGreenTenths, std::abs(r - nb));
            }
            break;
        case TColorSB::DCards:
            if (!keepsFarPixels) {
                nr = NearestTenths(kCardsRedTenths, r);
                ng = 0;
                nb = r;
            } else if (nearRed) {
                nr = NearestTenths(kCardsNataRedTenths, r);
                ng = NearestTenths(kCardsNataGreenTenths, g);
                nb = r;
            }
            break;
    }
    // 2. The lightening; a percent above 100 would overflow a channel and counts as 100.
    const int p = std::clamp(percent, 0, kFullLightening);
    if (p != 0 && (!keepsFarPixels || nearRed)) {
        nr = Lighten(nr, p);
        ng = Lighten(ng, p);
        nb = Lighten(nb, p);
    }
    return Rgb(nr, ng, nb);
}

bool PictureNeedsRecolour(TColorSB style, int percent) {
    return style != TColorSB::DRed || percent > 0;
}

std::span<const Colour> MiddleGradient(int sizeClass) {
    switch (sizeClass) {
        case 1:
            return kGradient30;
        case 2:
            return kGradient45;
        case 3:
            return kGradient60;
        default:
            return {};
    }
}

Colour FocusContourColour(TColorSB style) {
    return kContourColours[static_cast<int>(style)];
}

Colour FocusDotColour(TColorSB style) {
    return kDotColours[static_cast<int>(style)];
}

}  // namespace falbrin::widgets

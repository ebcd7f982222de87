#include "widgets/button_geometry.h"

#include <array>

#include "common/rounding.h"
#include "widgets/button_colours.h"

namespace falbrin::widgets {

namespace {

constexpr std::array<int, 3> kStandardHeights{30, 45, 60};
/// Cap widths of the pictures of groups 1..3; they are also the widths at the standard heights.
constexpr std::array<int, 3> kGroupCapWidths{8, 13, 17};
/// Heights up to which the pictures of groups 1 and 2 are used.
constexpr int kGroup1Top = 30;
constexpr int kGroup2Top = 45;
/// Height of the pictures of groups 1..3 (the bar leaves the last line to the background).
constexpr std::array<int, 3> kGroupPictureHeights{29, 44, 59};

/// Glyph inset from the button edge at size classes 1..3.
constexpr std::array<int, 3> kGlyphInsets{15, 18, 20};
/// Free heights: the glyph inset is this many tenths of the cap width.
constexpr int kGlyphInsetTenths = 16;
/// Text inset beside a glyph at size classes 1..3, and the extra beyond the cap width at free
/// heights.
constexpr std::array<int, 3> kTextInsets{25, 28, 30};
constexpr int kFreeTextExtra = 10;
/// The alternative look writes its text one pixel higher.
constexpr int kNataTextLift = 1;

/// Focus contour of size classes 1..3: horizontal inset, vertical inset, corner.
struct ContourShape {
    int inset;
    int vertical;
    int corner;
};
constexpr std::array<ContourShape, 3> kContours{{{7, 4, 7}, {9, 5, 9}, {11, 6, 11}}};
/// Free heights: the contour's horizontal inset is this many tenths of the cap width.
constexpr int kContourInsetTenths = 8;

/// Focus dots: the inset of the dots at size classes 1..3 (the cap width at free heights).
constexpr std::array<int, 3> kDotInsets{10, 13, 15};

/// The vertical inset of the free-height contour and the dot diameter grow with the height: the
/// first height band whose upper limit is not below h applies.
struct Band {
    int upTo;
    int value;
};
constexpr int kAnyHeight = 1 << 30;
constexpr std::array<Band, 4> kContourBands{{{20, 3}, {30, 4}, {60, 5}, {kAnyHeight, 6}}};
constexpr std::array<Band, 5> kDotBands{{{20, 3}, {30, 4}, {45, 5}, {60, 6}, {kAnyHeight, 7}}};

template <std::size_t N>
int ByBand(const std::array<Band, N>& bands, int h) {
    for (const Band& b : bands) {
        if (h <= b.upTo) {
            return b.value;
        }
    }
    return bands.back().value;
}

}  // namespace

int HeightOf(THeightSB height) {
    return kStandardHeights[static_cast<int>(height)];
}

int SizeClass(int h) {
    for (int c = 0; c < static_cast<int>(kStandardHeights.size()); ++c) {
        if (h == kStandardHeights[c]) {
            return c + 1;
        }
    }
    return 0;
}

int PictureGroup(int h) {
    return h <= kGroup1Top ? 1 : h <= kGroup2Top ? 2 : 3;
}

int GroupCapWidth(int group) {
    return kGroupCapWidths[group - 1];
}

int CapWidth(int h) {
    const int group = PictureGroup(h);
    return Nearest(static_cast<double>(GroupCapWidth(group) * h) / kStandardHeights[group - 1]);
}

std::string ButtonPictureName(int group, bool nata, ButtonPart part) {
    static constexpr std::array<char, 3> kSuffix{'L', 'R', '2'};
    std::string name(1, nata ? 'Q' : 'R');
    name += std::to_string(kGroupPictureHeights[group - 1]);
    name += '_';
    name += kSuffix[static_cast<int>(part)];
    return name;
}

Rect ButtonPartRect(ButtonPart part, int w, int h) {
    const int q = CapWidth(h);
    switch (part) {
        case ButtonPart::LeftCap:
            return Rect{0, 0, q, h - 1};
        case ButtonPart::RightCap:
            return Rect{w - q - 1, 0, w - 1, h - 1};
        case ButtonPart::Middle:
            break;
    }
    return Rect{q, 0, w - q, h - 1};
}

bool MiddleUsesGradient(int h, bool nata, bool cardStyle) {
    return SizeClass(h) != 0 && !nata && !cardStyle;
}

Span GradientSpan(int w, int h) {
    const int c = GroupCapWidth(PictureGroup(h));
    return Span{c, w - c - 1};
}

Point GlyphPosition(int w, int h, int gw, int gh, GlyphLayout layout) {
    const int sizeClass = SizeClass(h);
    const int inset = sizeClass == 0 ? NearestTenths(kGlyphInsetTenths, CapWidth(h))
                                     : kGlyphInsets[sizeClass - 1];
    const int y = Nearest(static_cast<double>(h - gh - 1) / 2.0);
    switch (layout) {
        case GlyphLayout::Left:
            return Point{inset, y};
        case GlyphLayout::Right:
            return Point{w - gw - inset, y};
        case GlyphLayout::Bottom:
            break;
    }
    // Centred on the bar, which leaves the last column to the background like the last line.
    return Point{Nearest(static_cast<double>(w - gw - 1) / 2.0), y};
}

TextPlacement PlaceText(int w, int h, bool pressed, bool nata, int margin, GlyphLayout layout,
                        int glyphWidth) {
    const int o = pressed ? kPressedOffset : 0;
    TextPlacement t{Rect{o, o, w + o, h + o}, false};
    if (nata) {
        t.rect.top -= kNataTextLift;
        t.rect.bottom -= kNataTextLift;
    }
    if (margin != kNoMargin) {
        t.leftAligned = true;
        const int sizeClass = SizeClass(h);
        const int clear = glyphWidth + (sizeClass == 0 ? CapWidth(h) + kFreeTextExtra
                                                       : kTextInsets[sizeClass - 1]);
        if (layout == GlyphLayout::Left) {
            t.rect.left += clear;
        } else if (layout == GlyphLayout::Right) {
            t.rect.right -= clear;
        }
    }
    return t;
}

FocusContour FocusContourRect(int w, int h, bool pressed) {
    const int o = pressed ? kPressedOffset : 0;
    const int sizeClass = SizeClass(h);
    ContourShape s{};
    if (sizeClass == 0) {
        const int b = ByBand(kContourBands, h);
        s = ContourShape{NearestTenths(kContourInsetTenths, CapWidth(h)), b, 2 * b};
    } else {
        s = kContours[sizeClass - 1];
    }
    return FocusContour{Rect{o + s.inset, o + s.vertical, w + o - s.inset, h + o - s.vertical},
                        s.corner};
}

FocusDots FocusDotRects(int w, int h, bool pressed) {
    const int o = pressed ? kPressedOffset : 0;
    const int sizeClass = SizeClass(h);
    const int d = ByBand(kDotBands, h);
    const int inset = sizeClass == 0 ? CapWidth(h) : kDotInsets[sizeClass - 1];
    const int top = o + Nearest(static_cast<double>(h - d) / 2.0);
    const int left = o + inset;
    const int rightEnd = w + o - inset;
    return FocusDots{Rect{left, top, left + d, top + d},
                     Rect{rightEnd - d, top, rightEnd, top + d}};
}

}  // namespace falbrin::widgets

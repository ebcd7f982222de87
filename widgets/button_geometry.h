// Where the owner-drawn button puts its parts: the size class and the picture group of a
// height, the cap width, the rectangles of the caps and the middle, the span of the gradient
// lines, the glyph position, the text rectangle, the focus contour and the focus dots. Pure
// arithmetic for the button and its tests. Rectangles run from left/top up to, but not
// including, right/bottom.
#pragma once

#include <cstdint>
#include <string>

#include "common/geometry.h"

namespace falbrin::widgets {

/// Standard heights of the button, in their stored order.
enum class THeightSB : std::uint8_t { D30, D45, D60 };

inline constexpr int kDefaultButtonWidth = 100;
inline constexpr int kDefaultButtonHeight = 30;
/// Offset of the picture, the text and the focus marks while the button is pressed.
inline constexpr int kPressedOffset = 1;

/// The height in pixels of a standard height (30, 45, 60).
int HeightOf(THeightSB height);

/// Size class of a height: 1, 2, 3 at 30, 45, 60; 0 for every other (free) height.
int SizeClass(int h);
/// Picture group of a height: 1 up to 30, 2 for 31..45, 3 above 45.
int PictureGroup(int h);
/// Width of the caps at a height: Nearest(c * h / n), (c, n) = (8, 30), (13, 45), (17, 60) by
/// picture group.
int CapWidth(int h);
/// Cap width of the pictures of a group 1..3 (8, 13, 17).
int GroupCapWidth(int group);

/// The three pictures a button is drawn from.
enum class ButtonPart : std::uint8_t { LeftCap, RightCap, Middle };
/// Resource name of a picture: "R29_L", "R44_2", "Q59_R"...
std::string ButtonPictureName(int group, bool nata, ButtonPart part);

/// Where a picture is drawn on a button of w x h.
Rect ButtonPartRect(ButtonPart part, int w, int h);

/// True when the middle is drawn from the gradient table: a standard height, the usual look and
/// any style but the card style (which passes `cardStyle`).
bool MiddleUsesGradient(int h, bool nata, bool cardStyle);
/// Horizontal span of the gradient lines of a standard size class: x from the class's cap width up
/// to w minus it minus 1 (line i = 1.. h - 1 lies at y = i - 1).
struct Span {
    int left = 0;
    int right = 0;
    friend bool operator==(const Span&, const Span&) = default;
};
/// The gradient lines' span on a button of width w and standard height h.
Span GradientSpan(int w, int h);

/// Placement of the glyph beside the text.
enum class GlyphLayout : std::uint8_t { Left, Right, Bottom };

/// Top-left corner of a glyph of gw x gh on a button of w x h.
Point GlyphPosition(int w, int h, int gw, int gh, GlyphLayout layout);

/// The text's rectangle and alignment. A margin of -1 centres the text; any other margin aligns
/// it left and keeps it clear of the glyph.
struct TextPlacement {
    Rect rect;
    bool leftAligned = false;
    friend bool operator==(const TextPlacement&, const TextPlacement&) = default;
};
inline constexpr int kNoMargin = -1;
/// Where the text goes on a button of w x h (pressed: moved by one pixel).
TextPlacement PlaceText(int w, int h, bool pressed, bool nata, int margin, GlyphLayout layout,
                        int glyphWidth);

/// The focus contour: an unfilled rounded rectangle with corners of `corner` pixels.
struct FocusContour {
    Rect rect;
    int corner = 0;
    friend bool operator==(const FocusContour&, const FocusContour&) = default;
};
/// The focus contour of a button of w x h, moved by one pixel while pressed.
FocusContour FocusContourRect(int w, int h, bool pressed);

/// The two filled dots that mark the focus in the alternative look (squares holding the circles).
struct FocusDots {
    Rect left;
    Rect right;
    friend bool operator==(const FocusDots&, const FocusDots&) = default;
};
/// The focus dots of a button of w x h, moved by one pixel while pressed.
FocusDots FocusDotRects(int w, int h, bool pressed);

}  // namespace falbrin::widgets

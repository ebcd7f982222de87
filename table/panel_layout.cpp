/*
 * Turns the design-unit constants of the score board, name plate and deal counter into panel
 * pixels with Scaling::ScaledLength. Every score board patch is kPatchHeight tall. Only the lead
 * marks for window size 1 stay unscaled. PlateTextHeight leaves the measuring of text to its
 * caller, so no font code is needed here.
 */
#include "table/panel_layout.h"

#include "widgets/font_roles.h"

namespace falbrin::table {

namespace {

// Score board, design units.
constexpr int kPatchHeight = 31;
constexpr int kTopPatchX = 15, kTopPatchY = 15, kTopPatchWidth = 125;
constexpr int kHandPatchX = 15, kLowPatchY = 50, kHandPatchWidth = 35;
constexpr int kMiddlePatchX = 55, kMiddlePatchWidth = 45;
constexpr int kRightPatchX = 105, kRightPatchWidth = 35;
constexpr TextPlace kTopText{0, 155, 16, 30};
constexpr TextPlace kMiddleText{55, 101, 54, 20};
constexpr TextPlace kRightText{105, 142, 54, 20};
constexpr Point kSmallMark1{22, 49};
constexpr Point kSmallMark2{18, 54};
// Left, top, right and bottom; its width of 30 and height of 20 are scaled separately in
// BoardLayout.
constexpr Rect kLargeMark{18, 54, 18 + 30, 54 + 20};

// Deal counter, design units.
constexpr int kCounterTop = 23;
constexpr int kCounterTextHeight = 26;

// Origin and width are scaled separately, so the right edge is ScaledLength(x) plus
// ScaledLength(width), not the scaled sum of both.
Rect Patch(const Scaling& s, int x, int y, int width) {
    const int left = s.ScaledLength(x);
    const int top = s.ScaledLength(y);
    return {left, top, left + s.ScaledLength(width), top + s.ScaledLength(kPatchHeight)};
}

TextPlace Scaled(const Scaling& s, const TextPlace& t) {
    return {s.ScaledLength(t.left), s.ScaledLength(t.right), s.ScaledLength(t.top),
            s.ScaledLength(t.nominalHeight)};
}

}  // namespace

ScoreBoardLayout BoardLayout(const Scaling& s) {
    ScoreBoardLayout b;
    b.topPatch = Patch(s, kTopPatchX, kTopPatchY, kTopPatchWidth);
    b.handPatch = Patch(s, kHandPatchX, kLowPatchY, kHandPatchWidth);
    b.middlePatch = Patch(s, kMiddlePatchX, kLowPatchY, kMiddlePatchWidth);
    b.rightPatch = Patch(s, kRightPatchX, kLowPatchY, kRightPatchWidth);
    b.top = Scaled(s, kTopText);
    b.middle = Scaled(s, kMiddleText);
    b.right = Scaled(s, kRightText);
    // Kept in unscaled pixels, because the small marks are drawn only at their own size.
    b.smallMarkOfPlayer1 = kSmallMark1;
    b.smallMarkOfPlayer2 = kSmallMark2;
    // Corner and size are scaled separately, in the same way as Patch.
    b.largeMark = {s.ScaledLength(kLargeMark.left), s.ScaledLength(kLargeMark.top),
                   s.ScaledLength(kLargeMark.left) + s.ScaledLength(kLargeMark.width()),
                   s.ScaledLength(kLargeMark.top) + s.ScaledLength(kLargeMark.height())};
    return b;
}

int PlateTextHeight(const Scaling& s, int smallFontScale, const std::function<int(int)>& widthAt) {
    const int fit = s.ScaledLength(kPlateFitWidth);
    int height = 0;
    // Tries 18, 16 and 14 in turn; height holds the last one tried, so when none fits, the height
    // from 14 is returned.
    for (int nominal : kPlateTextHeights) {
        height = widgets::FontHeight(s.ScaledLength(nominal), smallFontScale);
        if (widthAt(height) <= fit) {
            break;
        }
    }
    return height;
}

TextPlace PlateTextPlace(const Scaling& s, int plateHeight, int textHeight) {
    // The top is half the spare height, rounded by Nearest; a plate of 40 with text of 17 gives
    // Nearest(11.5).
    return {0, s.ScaledLength(kPlateWidth), Nearest((plateHeight - textHeight) / 2.0), textHeight};
}

TextPlace DealCounterTextPlace(const Scaling& s, int panelWidth) {
    // The text spans the whole panel width, which is already in pixels; only the top and the
    // height are scaled.
    return {0, panelWidth, s.ScaledLength(kCounterTop), s.ScaledLength(kCounterTextHeight)};
}

}  // namespace falbrin::table

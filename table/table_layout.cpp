#include "table/table_layout.h"

#include <cmath>

namespace falbrin::table {

namespace {

constexpr std::array<Rect, kTableAreaCount> kDesignRects{{
    {170, 15, 590, 111},   // Cards1: hand of player 1
    {170, 385, 590, 481},  // Cards2: hand of player 2
    {0, 0, 0, 0},          // Cards3
    {0, 0, 0, 0},          // Cards4
    {23, 115, 178, 210},   // Tab1: score board of player 1
    {23, 286, 178, 381},   // Tab2: score board of player 2
    {0, 0, 0, 0},          // Tab3
    {0, 0, 0, 0},          // Tab4
    {300, 120, 460, 140},  // Say1: name plate of player 1
    {300, 355, 460, 375},  // Say2: name plate of player 2
    {0, 0, 0, 0},          // Say3
    {0, 0, 0, 0},          // Say4
    {610, 128, 710, 298},  // Koloda: stock and trump card
    {200, 140, 560, 330},  // Stol: trick area
    {35, 213, 165, 283},   // Kon: deal counter
    {0, 0, 0, 0},          // Help
    {595, 365, 725, 455},  // Memo: chat strip
}};

constexpr std::array<int, 5> kTableSlotX{0, 72, 144, 216, 288};
constexpr int kTableSlotY = 47;
constexpr Point kTrickDesign[2] = {{187, 10}, {102, 84}};

constexpr int kButtonLeft = 570;
constexpr int kButtonTop = 300;
constexpr int kButtonHeight = 30;
constexpr int kButtonWidth = 180;

}  // namespace

Rect DesignRect(TableArea area) {
    return kDesignRects[static_cast<int>(area)];
}

bool IsHandArea(TableArea area) {
    return area == TableArea::Cards1 || area == TableArea::Cards2 || area == TableArea::Cards3 ||
           area == TableArea::Cards4;
}

Rect PlaceArea(const Scaling& s, TableArea area, int cardHeight) {
    const Rect d = DesignRect(area);
    Rect r;
    // 1. The scaled corner keeps the area's centre on the scaled design centre.
    r.left = s.ScaledLeft(d.left, d.width());
    r.top = s.ScaledTop(d.top, d.height());
    // 2. The size is the design size times the uniform factor; a hand is one card high.
    r.right = r.left + s.ScaledLength(d.width());
    r.bottom = r.top + (IsHandArea(area) ? cardHeight : s.ScaledLength(d.height()));
    return r;
}

std::array<int, kHandLayoutSlots> ComputeHandPositions(int left, int right, int n, int cardWidth) {
    std::array<int, kHandLayoutSlots> positions{};
    if (n <= 0) {
        return positions;
    }
    n = n > kHandLayoutSlots ? kHandLayoutSlots : n;
    // 1. Span, centre and the step of cards that do not overlap.
    const double span = right - left;
    const double centre = left + Nearest(span / 2);
    const double step = cardWidth + kHandCardGap;
    if (span / n >= step) {
        // 2. The cards fit with a gap: a centred row.
        for (int i = 1; i <= n; ++i) {
            positions[i - 1] = Nearest(centre - (step / 2) * n + (i - 1) * step);
        }
        return positions;
    }
    // 3. The cards overlap evenly from the left edge; the step is truncated toward zero.
    const int d = n == 1 ? 0 : static_cast<int>(std::trunc(span / n - (step - span / n) / (n - 1)));
    for (int i = 1; i <= n; ++i) {
        positions[i - 1] = left + (i - 1) * d;
    }
    return positions;
}

int HandPositionAt(const std::array<int, kHandLayoutSlots>& positions, int n, int cardWidth,
                   int x) {
    for (int i = n < kHandLayoutSlots ? n : kHandLayoutSlots; i >= 1; --i) {
        const int left = positions[static_cast<std::size_t>(i - 1)];
        if (x >= left && x < left + cardWidth) {
            return i;
        }
    }
    return 0;
}

int MovingCardX(int handWidth, int shownCount, int position, int cardWidth) {
    if (position < 1 || position > kHandLayoutSlots) {
        return 0;
    }
    const int n = shownCount + 1 > position ? shownCount + 1 : position;
    return ComputeHandPositions(0, handWidth, n, cardWidth)[static_cast<std::size_t>(position - 1)];
}

Point TableSlotPosition(const Scaling& s, int slot) {
    return {s.ScaledLength(kTableSlotX[slot - 1]), s.ScaledLength(kTableSlotY)};
}

Point TrickPosition(const Scaling& s, int position, int stockShift) {
    const Point d = kTrickDesign[position - 1];
    return {s.ScaledLength(d.x + stockShift), s.ScaledLength(d.y)};
}

Rect MainButtonRect(const Scaling& s) {
    const int left = Nearest(kButtonLeft * s.scaleX);
    const int top = Nearest(kButtonTop * s.scaleY);
    return {left, top, left + Nearest(kButtonWidth * s.scaleX),
            top + s.ScaledLength(kButtonHeight)};
}

Rect SecondButtonRect(const Scaling& s) {
    const int left = Nearest(kButtonLeft * s.scaleX);
    const int top = Nearest(kButtonTop * s.scaleY + kButtonHeight * s.scaleY);
    return {left, top, left + Nearest(kButtonWidth * s.scaleX),
            top + s.ScaledLength(kButtonHeight)};
}

}  // namespace falbrin::table

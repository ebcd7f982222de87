/*
 * Decides which library faces get a colour inversion and applies it. The style, rank and slot
 * tests choose the faces, and InversionEllipse picks the rectangle for the picture's size and
 * shape. InvertInsideEllipse then flips the colour bits of each pixel whose centre InsideEllipse
 * places in that ellipse.
 */
#include "table/face_inversion.h"

#include <algorithm>
#include <cstdint>

namespace falbrin::table {

namespace {

constexpr int kFirstInvertedSlot = 5;
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;

}  // namespace

bool InvertsFaces(int faceStyle) {
    return faceStyle != 0;
}

bool IsInvertedRank(PictureRank rank) {
    return rank != PictureRank::Six;
}

bool IsInvertedSlot(int slot) {
    constexpr int kLastInvertedSlot = 36;
    return slot >= kFirstInvertedSlot && slot <= kLastInvertedSlot;
}

Rect InversionEllipse(CardSizeClass sizeClass, bool wideFaces) {
    if (sizeClass == CardSizeClass::Small) {
        return kSmallFaceEllipse;
    }
    return wideFaces ? kWideFaceEllipse : kNarrowFaceEllipse;
}

bool InsideEllipse(const Rect& bounds, int x, int y) {
    // With doubled coordinates everything stays in integers: the pixel centre's distance from
    // the ellipse centre is dx / 2, dy / 2, and the semi-axes are a / 2, b / 2.
    const std::int64_t a = bounds.width();
    const std::int64_t b = bounds.height();
    // A rectangle with no width or no height contains no pixel.
    if (a <= 0 || b <= 0) {
        return false;
    }
    const std::int64_t dx = 2 * static_cast<std::int64_t>(x) + 1 - (bounds.left + bounds.right);
    const std::int64_t dy = 2 * static_cast<std::int64_t>(y) + 1 - (bounds.top + bounds.bottom);
    // Squared doubled distances are cross-multiplied in 64 bits. For bounds 10..84 by 10..59,
    // pixel (10, 34) gives dx -73 and is inside, while pixel (9, 34) gives dx -75 and is outside.
    return dx * dx * b * b + dy * dy * a * a <= a * a * b * b;
}

void InvertInsideEllipse(std::uint32_t* pixels, int width, int height, int pixelsPerLine,
                         const Rect& bounds) {
    // Clipping the bounds to the picture keeps the loops to rows and columns that exist, although
    // the ellipse reaches past the card.
    const int top = std::max(0, bounds.top);
    const int bottom = std::min(height, bounds.bottom);
    const int left = std::max(0, bounds.left);
    const int right = std::min(width, bounds.right);
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pixelsPerLine;
        for (int x = left; x < right; ++x) {
            if (InsideEllipse(bounds, x, y)) {
                // XOR keeps alpha and flips the rest, so a second call restores the pixel.
                row[x] ^= kColourBits;
            }
        }
    }
}

}  // namespace falbrin::table

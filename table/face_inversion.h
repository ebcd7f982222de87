// The inversion of library faces: after loading, the faces of deck styles 1..47 are inverted
// inside an ellipse (a NOT of the red, green and blue of every pixel inside the ellipse and on
// its outline), on the sevens to aces only. The ellipse is fixed in picture pixels and reaches
// past the card's right edge, so only part of it lies on the card. The libraries store their
// faces already inverted in that region, so that they look right after it; the window's loader
// and the library generators both use InsideEllipse, so the two regions match pixel for pixel.
#pragma once

#include <cstdint>

#include "table/picture_names.h"
#include "table/scaling.h"
#include "table/table_layout.h"

namespace falbrin::table {

/// The ellipses' bounding rectangles (left, top, right, bottom; right and bottom exclusive) on
/// the 69 x 94 small faces, the 146 x 198 large wide faces and the 126 x 198 large narrow ones.
inline constexpr Rect kSmallFaceEllipse{10, 10, 84, 59};
inline constexpr Rect kWideFaceEllipse{10, 10, 188, 136};
inline constexpr Rect kNarrowFaceEllipse{10, 10, 188, 116};

/// True when a deck style's faces are inverted after loading: every style but the built-in 0.
bool InvertsFaces(int faceStyle);
/// True for the ranks whose faces are inverted: sevens to aces (face slots 5..36), not sixes.
bool IsInvertedRank(PictureRank rank);
/// True for the face slots whose faces are inverted, 5..36.
bool IsInvertedSlot(int slot);

/// The ellipse of a face picture of the given card size class and shape.
Rect InversionEllipse(CardSizeClass sizeClass, bool wideFaces);

/// True when pixel (x, y) lies inside or on the ellipse inscribed in the bounds: the pixel's
/// centre (x + 0.5, y + 0.5) lies in the closed ellipse whose axes span the rectangle from
/// (left, top) to (right, bottom). Its leftmost pixels are at x = left, its rightmost at
/// x = right - 1, as a one-pixel outline drawn in that rectangle would be.
bool InsideEllipse(const Rect& bounds, int x, int y);

/// Inverts red, green and blue (NOT, alpha kept) of the 32-bit 0xAARRGGBB pixels inside the
/// ellipse; pixels off the picture are skipped. pixelsPerLine is the row stride in pixels.
/// Inverting twice gives the picture back.
void InvertInsideEllipse(std::uint32_t* pixels, int width, int height, int pixelsPerLine,
                         const Rect& bounds);

}  // namespace falbrin::table

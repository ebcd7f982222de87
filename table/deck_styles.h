// Facts of the deck styles and back styles that the card pictures depend on: whether a deck has
// wide or narrow faces, the pixel sizes of the pictures in the libraries, and how many backs a
// back style has. Pure; shared by the table's picture loading and the library generators.
#pragma once

#include "table/scaling.h"

namespace falbrin::table {

/// Size of a picture in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const PictureSize&, const PictureSize&) = default;
};

/// True when the deck style has wide faces (the built-in deck, styles below 28, 40 and 45).
bool WideFaces(int faceStyle);

/// The small face and back picture: the inside of the 71 x 96 card cell, 69 x 94.
PictureSize SmallCardPicture();
/// A large face or back picture: the largest card size of its shape (146 x 198 wide,
/// 126 x 198 narrow), so that the largest table shows it pixel for pixel.
PictureSize LargeCardPicture(bool wideFaces);
/// A picture turned a quarter: width and height swapped.
PictureSize Turned(PictureSize upright);

/// The small suit symbol picture, 20 x 20, and the large one, 40 x 40.
PictureSize SmallSuitSymbolPicture();
PictureSize LargeSuitSymbolPicture();

/// True for the back styles whose back is drawn at random for every deal (8..11).
bool IsRandomBackStyle(int backStyle);
/// Number of backs of a back style: 10 for the random styles, else 7 (one per weekday).
int BackCountOf(int backStyle);

}  // namespace falbrin::table

// The colours of the menu's caption pictures: the user steps `titleColour` through seven looks
// by clicking the caption, and every pixel of both caption pictures is recoloured by the look
// chosen (look 1 leaves them as drawn). Pure arithmetic on the red, green and blue bytes.
#pragma once

namespace falbrin::table {

/// The looks of the caption pictures; 1 is the pictures as drawn.
inline constexpr int kFirstTitleColour = 1;
inline constexpr int kTitleColours = 7;

/// The red, green and blue bytes of a pixel.
struct TitlePixel {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const TitlePixel&, const TitlePixel&) = default;
};

/// A pixel recoloured by a look 1..7; other looks leave it as it is.
TitlePixel RecolourTitlePixel(int titleColour, TitlePixel pixel);

/// The look after a click on the caption: 1, 2, ... 7, then 1 again.
int NextTitleColour(int titleColour);

}  // namespace falbrin::table

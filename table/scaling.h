// The design space and its scaling: every position of the window is designed in a 760 x 500
// space and mapped to the client area by three factors that the window-size setting chooses.
// Pure arithmetic, shared by the table, the menu screen and the tests.
#pragma once

#include "common/rounding.h"
#include "common/settings.h"

namespace falbrin::table {

inline constexpr int kDesignWidth = 760;
inline constexpr int kDesignHeight = 500;
inline constexpr int kWindowSizeCount = 5;
/// Window size 2 fills the screen's work area; the others have fixed client sizes.
inline constexpr int kFillScreenWindowSize = 2;

/// The three scale factors and the client size of one window size.
struct Scaling {
    int windowSize = kSmallestWindowSize;
    int clientWidth = kDesignWidth;
    int clientHeight = kDesignHeight;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double scale = 1.0;

    /// Left edge of a design rectangle starting at x with width w, keeping its centre scaled.
    int ScaledLeft(double x, double w) const;
    /// Top edge of a design rectangle starting at y with height h, keeping its centre scaled.
    int ScaledTop(double y, double h) const;
    /// A design length (width, height, offset, font size) in pixels.
    int ScaledLength(double v) const;
    /// Nearest(scaleX * x) and Nearest(scaleY * y): a design point without centring.
    int ScaledX(double x) const;
    int ScaledY(double y) const;
    /// Left edge of a picture of w pixels that keeps its size at every window size, placed at
    /// design x so that its centre follows the scaling: Nearest(scaleX * x) +
    /// Nearest((scaleX - 1) * w / 2).
    int FixedLeft(double x, double w) const;
    /// The same for the top edge of a picture h pixels high at design y.
    int FixedTop(double y, double h) const;
};

/// The factors of window size 1..5; size 2 takes the client size the window was given (its
/// work area), the other sizes ignore it. Sizes out of range are taken as 1.
Scaling ScalingFor(int windowSize, int workAreaClientWidth = 0, int workAreaClientHeight = 0);

/// The client size of a fixed window size (size 2 has none: 0 x 0).
struct ClientSize {
    int width = 0;
    int height = 0;
};
ClientSize FixedClientSize(int windowSize);

/// How card faces are drawn.
enum class CardSizeClass : int {
    Scaled = 0,  ///< large pictures resampled to the card size
    Small = 1,   ///< the 69 x 94 small bitmaps in a 71 x 96 cell
    Largest = 2  ///< large pictures at the fixed largest size
};

struct CardSize {
    int width = 71;
    int height = 96;
    CardSizeClass sizeClass = CardSizeClass::Small;
};

/// The card size for a uniform factor and the deck's face shape.
CardSize CardSizeFor(double scale, bool wideFaces);

/// Design pixels by which narrow faces are shifted to stay centred in their places.
int StockShiftFor(bool wideFaces, int windowSize);

/// True at the factors where the menu screen shows its clock and counter (1.6 and above).
bool ShowsMenuClocks(double scale);

/// True from the factor 1.3 on, window size 3 included: the cards are scaled from their large
/// pictures, and the menu has room for its store icon.
bool IsScaledSize(double scale);

}  // namespace falbrin::table

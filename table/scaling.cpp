/*
 * Maps the 760 x 500 design space onto the client area for the five window sizes. Fixed sizes read
 * their client size and one factor from a table. The fill-screen size derives separate horizontal
 * and vertical factors from the work area and keeps the smaller one as the uniform factor. The
 * Scaling methods turn design coordinates into pixels with these factors. The card-size and menu
 * rules look only at the uniform factor.
 */
#include "table/scaling.h"

#include <array>
#include <cmath>

namespace falbrin::table {

namespace {

// One row of kFixedSizes: the client size in pixels and the factor used for all three of scaleX,
// scaleY and scale. The zero row for size 2 is returned only by FixedClientSize.
struct FixedSize {
    int width;
    int height;
    double factor;
};

// Client sizes and factors of window sizes 1..5 (size 2 is computed from the screen).
constexpr std::array<FixedSize, kWindowSizeCount> kFixedSizes{{
    {760, 500, 1.0},
    {0, 0, 0.0},
    {990, 650, 1.3},
    {1290, 850, 1.7},
    {1520, 1000, 2.0},
}};

// Card sizes: the small cell, and the design size scaled for wide and narrow faces.
constexpr int kSmallCardWidth = 71;
constexpr int kSmallCardHeight = 96;
constexpr int kNarrowCardDesignWidth = 61;
constexpr int kLargestWideWidth = 146;
constexpr int kLargestNarrowWidth = 126;
constexpr int kLargestHeight = 198;
// The scaled class starts at 1.3. The comparison is made against an extended-precision 1.3,
// which lies just below the double 1.3, so that window size 3 counts as scaled.
constexpr long double kScaledFrom = 1.3L;
// Among the fixed sizes only window size 5 reaches this; the fill-screen size can reach it too.
constexpr double kLargestFrom = 2.0;
// Window sizes 4 (1.7) and 5 show the clocks; size 3 (1.3) does not.
constexpr double kClocksFrom = 1.6;
constexpr int kNarrowStockShift = 5;

}  // namespace

// Position follows scaleX but width follows scale. Adding half the width difference keeps the
// centre at scaleX * (x + w / 2). Example: scaleX 1.5, scale 1.2, x 100, w 60 gives 150 + 9 = 159.
int Scaling::ScaledLeft(double x, double w) const {
    return Nearest(scaleX * x) + Nearest((scaleX - scale) * w / 2);
}

int Scaling::ScaledTop(double y, double h) const {
    return Nearest(scaleY * y) + Nearest((scaleY - scale) * h / 2);
}

int Scaling::ScaledLength(double v) const {
    return Nearest(v * scale);
}
int Scaling::ScaledX(double x) const {
    return Nearest(scaleX * x);
}
int Scaling::ScaledY(double y) const {
    return Nearest(scaleY * y);
}

// Example: scaleX 2.0, x 20, w 40 gives 40 + 20 = 60. The picture's centre, at 80, is where the
// scaled design centre would be.
int Scaling::FixedLeft(double x, double w) const {
    return Nearest(x * scaleX) + Nearest((scaleX - 1) * w / 2);
}

int Scaling::FixedTop(double y, double h) const {
    return Nearest(y * scaleY) + Nearest((scaleY - 1) * h / 2);
}

ClientSize FixedClientSize(int windowSize) {
    if (windowSize < 1 || windowSize > kWindowSizeCount) {
        windowSize = 1;
    }
    const FixedSize& f = kFixedSizes[windowSize - 1];
    return {f.width, f.height};
}

// Example of the fill-screen branch: a work area of 1520 x 900 gives scaleX 2.0, scaleY 1.8 and
// scale 1.8. Taking the smaller factor keeps uniformly scaled lengths inside both dimensions.
Scaling ScalingFor(int windowSize, int workAreaClientWidth, int workAreaClientHeight) {
    if (windowSize < 1 || windowSize > kWindowSizeCount) {
        windowSize = 1;
    }
    Scaling s;
    s.windowSize = windowSize;
    if (windowSize == kFillScreenWindowSize) {
        s.clientWidth = workAreaClientWidth;
        s.clientHeight = workAreaClientHeight;
        s.scaleX = static_cast<double>(workAreaClientWidth) / kDesignWidth;
        s.scaleY = static_cast<double>(workAreaClientHeight) / kDesignHeight;
        s.scale = s.scaleX > s.scaleY ? s.scaleY : s.scaleX;
        return s;
    }
    const FixedSize& f = kFixedSizes[windowSize - 1];
    s.clientWidth = f.width;
    s.clientHeight = f.height;
    s.scaleX = s.scaleY = s.scale = f.factor;
    return s;
}

// The two tests are not exclusive: from 2.0 on, the second overrides the first. Below 1.3 the
// default 71 x 96 Small size stays. Example at 1.7: wide faces give 121 x 163 and narrow faces
// give 104 x 163. At 2.0 the size is 146 x 198 rather than 142 x 192.
CardSize CardSizeFor(double scale, bool wideFaces) {
    CardSize size;
    if (IsScaledSize(scale)) {
        size.width = Nearest((wideFaces ? kSmallCardWidth : kNarrowCardDesignWidth) * scale);
        size.height = Nearest(kSmallCardHeight * scale);
        size.sizeClass = CardSizeClass::Scaled;
    }
    if (scale >= kLargestFrom) {
        size.width = wideFaces ? kLargestWideWidth : kLargestNarrowWidth;
        size.height = kLargestHeight;
        size.sizeClass = CardSizeClass::Largest;
    }
    return size;
}

int StockShiftFor(bool wideFaces, int windowSize) {
    return (wideFaces || windowSize == kSmallestWindowSize) ? 0 : kNarrowStockShift;
}

bool ShowsMenuClocks(double scale) {
    return scale >= kClocksFrom;
}

bool IsScaledSize(double scale) {
    return static_cast<long double>(scale) >= kScaledFrom;
}

}  // namespace falbrin::table

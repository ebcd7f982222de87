#include "table/menu_clock_places.h"

namespace falbrin::table {

namespace {

// Ornaments: 100 x 200 unscaled, their design left edges and top.
constexpr int kOrnamentWidth = 100;
constexpr int kOrnamentHeight = 200;
constexpr int kLeftOrnamentX = 60;
constexpr int kRightOrnamentX = 600;
constexpr int kOrnamentY = 30;
// The buttons below them ("Top Ten" and "Options").
constexpr int kButtonsY = 225;
// The clocks: 7 left of the ornament, centred between ornament and button, 36 above that.
constexpr int kClockInset = 7;
constexpr int kClockRaise = 36;
// The fill-screen size shows the clocks on a client larger than this.
constexpr int kLargeClientWidth = 1290;
constexpr int kLargeClientHeight = 850;
constexpr int kLargestWindowSizes = 4;

int OrnamentLeft(const Scaling& s, int x) {
    return Nearest(x * s.scaleX) + Nearest((s.scaleX - 1) * kOrnamentWidth / 2.0);
}

}  // namespace

bool MenuClocksShown(const Scaling& s) {
    if (s.windowSize >= kLargestWindowSizes) {
        return true;
    }
    return s.windowSize == kFillScreenWindowSize && s.clientWidth > kLargeClientWidth &&
           s.clientHeight > kLargeClientHeight;
}

MenuClockPlaces PlaceMenuClocks(const Scaling& s, int calendarShift) {
    const int ornamentTop =
        Nearest(kOrnamentY * s.scaleY) + Nearest((s.scaleY - 1) * kOrnamentHeight / 2.0);
    const int buttonTop = Nearest(kButtonsY * s.scaleY);
    const int top = ornamentTop + kOrnamentHeight +
                    Nearest((buttonTop - ornamentTop - kOrnamentHeight) / 2.0) - kClockRaise;
    return {{OrnamentLeft(s, kLeftOrnamentX - calendarShift) - kClockInset, top},
            {OrnamentLeft(s, kRightOrnamentX + calendarShift) - kClockInset, top}};
}

}  // namespace falbrin::table

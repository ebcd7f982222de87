#include "table/menu_clock_places.h"

#include "table/menu_layout.h"

namespace falbrin::table {

namespace {

// The clocks: 7 left of the ornament, centred between ornament and button, 36 above that.
constexpr int kClockInset = 7;
constexpr int kClockRaise = 36;
// The fill-screen size shows the clocks on a client larger than this.
constexpr int kLargeClientWidth = 1290;
constexpr int kLargeClientHeight = 850;
constexpr int kLargestWindowSizes = 4;

// Below an ornament, half-way down to the button under it.
Point ClockUnder(const Rect& ornament, const Rect& button) {
    return {ornament.left - kClockInset,
            ornament.bottom + Nearest((button.top - ornament.bottom) / 2.0) - kClockRaise};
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
    const MenuPlaces menu = PlaceMenu(s, calendarShift != 0);
    return {ClockUnder(menu.ornaments[0], menu.topTen),
            ClockUnder(menu.ornaments[1], menu.options)};
}

}  // namespace falbrin::table

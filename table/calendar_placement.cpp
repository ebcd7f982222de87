#include "table/calendar_placement.h"

#include "common/calendar_pictures.h"

namespace falbrin::table {

namespace {

// Design positions of the two boxes' top left corners.
constexpr double kLeftBoxX = 150;
constexpr double kRightBoxX = 550;
constexpr double kBoxY = 95;
constexpr int kNewDaySeconds = 30;

Rect Box(const Scaling& s, double x, double y) {
    using calendar::kPageHeight;
    using calendar::kPageWidth;
    // The box grows with the window as the rest of the menu does; its centre stays where the
    // scaled design puts the centre of a page at (x, y).
    const int left = s.ScaledLeft(x, kPageWidth);
    const int top = s.ScaledTop(y, kPageHeight);
    return Rect{left, top, left + s.ScaledLength(kPageWidth), top + s.ScaledLength(kPageHeight)};
}

}  // namespace

CalendarBoxes PlaceCalendarBoxes(const Scaling& scaling) {
    return {Box(scaling, kLeftBoxX, kBoxY), Box(scaling, kRightBoxX, kBoxY)};
}

int NextCalendarPage(int page, int pageCount) {
    return page + 1 > pageCount ? kFirstTurningPage : page + 1;
}

bool IsNewDayTime(int secondsOfDay) {
    return secondsOfDay >= 0 && secondsOfDay <= kNewDaySeconds;
}

}  // namespace falbrin::table

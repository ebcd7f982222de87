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
    // The box keeps its size; its corner moves so that its centre follows the scaling.
    const int left = s.FixedLeft(x, kPageWidth);
    const int top = s.FixedTop(y, kPageHeight);
    return Rect{left, top, left + kPageWidth, top + kPageHeight};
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

// Where the two boxes of the day calendar stand on the menu screen, and how the right box
// turns through its pages. Pure arithmetic; the calendar widget places and turns from it.
#pragma once

#include "table/scaling.h"
#include "table/table_layout.h"

namespace falbrin::table {

/// The left box (day page) and the right box (eastern year and holidays); 60 x 100 pixels at
/// every window size, their centres following the scaled design.
struct CalendarBoxes {
    Rect left;
    Rect right;
};

/// The boxes of the day calendar for a window size's factors.
CalendarBoxes PlaceCalendarBoxes(const Scaling& scaling);

/// The first page of the right box, which it also returns to after the last.
inline constexpr int kFirstTurningPage = 2;

/// The page the right box shows after `page` of `pageCount`: the next one, and after the last
/// page the first turning page again.
int NextCalendarPage(int page, int pageCount);

/// True in the first half minute of the day (00:00:00 to 00:00:30), when the calendar is built
/// anew for the new date.
bool IsNewDayTime(int secondsOfDay);

}  // namespace falbrin::table

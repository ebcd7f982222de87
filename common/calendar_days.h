// Which rows of the calendar table fall on a given day. The floating rows (the two Easters and
// the offsets from them, n-th and last weekdays of a month) are placed in the year of that day,
// and in a leap year the programmers' day moves to 12 September, so that it stays the 256th day.
#pragma once

#include <vector>

#include "common/calendar_dates.h"
#include "common/calendar_table.h"

namespace falbrin::calendar {

/// The date a row resolves to on a given day, as if its date field were "dd.mm.yyyy".
struct RowDate {
    int day = 0;  ///< 0: the row falls on no day ("00.00.0000")
    int month = 0;
    int year = 0;  ///< the anniversary year; 0 for none and for every floating row
    friend constexpr bool operator==(const RowDate&, const RowDate&) = default;
};

/// The Russian text whose row is moved to 12 September in a leap year.
inline constexpr std::string_view kProgrammersDayText = "День программиста";

/// The date of every row of the table on the given day, in table order.
std::vector<RowDate> ResolveRowDates(const CalendarTable& table, const Date& today);

/// A row that falls on the given day.
struct TodayRow {
    int number = 0;  ///< from 1
    RowDate date;
};

/// The rows that fall on the given day, in table order.
std::vector<TodayRow> TodaysRows(const CalendarTable& table, const Date& today);

}  // namespace falbrin::calendar

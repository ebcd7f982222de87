// Dates for the holiday calendar: leap years, days of the week and of the year, and the two
// Easter computations (Orthodox and Catholic) by which the calendar table places its floating
// rows. Gregorian calendar throughout; pure arithmetic.
#pragma once

#include <optional>

namespace falbrin::calendar {

/// The years the calendar is checked for and that falbrin-cli accepts.
inline constexpr int kFirstCalendarYear = 1900;
inline constexpr int kLastCalendarYear = 2100;

/// Days of the week as the calendar table counts them.
inline constexpr int kSunday = 1;
inline constexpr int kSaturday = 7;
inline constexpr int kDaysInWeek = 7;
inline constexpr int kMonthsInYear = 12;

/// A calendar date.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    friend constexpr bool operator==(const Date&, const Date&) = default;
};

/// value mod m taken into 0..m-1, also for negative values.
int FloorMod(int value, int m);

/// True when the year is divisible by 4 and not by 100, or divisible by 400.
bool IsLeapYear(int year);
/// 1 in a leap year, else 0.
int LeapDay(int year);
/// Days of a month 1..12 (February by the leap rule); 0 for any other month.
int DaysInMonth(int year, int month);
/// True for a real date of the Gregorian calendar (year 1 on).
bool IsValidDate(const Date& date);
/// Day of the week, 1 = Sunday, 2 = Monday, ..., 7 = Saturday.
int DayOfWeek(const Date& date);
/// Day of the year, 1 = 1 January.
int DayOfYear(const Date& date);
/// The date of a day of the year; nothing before 1 January or after 31 December.
std::optional<Date> DateOfDayOfYear(int year, int dayOfYear);

/// Day of the year of Orthodox Easter: the Julian Easter of the year shifted by 13 days.
int OrthodoxEasterDayOfYear(int year);
/// Day of the year of Catholic (Gregorian) Easter.
int CatholicEasterDayOfYear(int year);

}  // namespace falbrin::calendar

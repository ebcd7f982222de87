#include "common/calendar_dates.h"

#include <array>

namespace falbrin::calendar {

namespace {

constexpr std::array<int, kMonthsInYear> kMonthLengths{31, 28, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};
constexpr int kFebruary = 2;
// Days before 1 March, and before 1 April, in a common year.
constexpr int kDaysBeforeMarch = 59;
constexpr int kDaysBeforeApril = 90;
// The Julian calendar runs 13 days behind the Gregorian one (from 1900 to 2099).
constexpr int kJulianLag = 13;

}  // namespace

int FloorMod(int value, int m) {
    const int r = value % m;
    return r < 0 ? r + m : r;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int LeapDay(int year) {
    return IsLeapYear(year) ? 1 : 0;
}

int DaysInMonth(int year, int month) {
    if (month < 1 || month > kMonthsInYear) {
        return 0;
    }
    return kMonthLengths[month - 1] + (month == kFebruary ? LeapDay(year) : 0);
}

bool IsValidDate(const Date& date) {
    return date.year >= 1 && date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

int DayOfWeek(const Date& date) {
    // Sakamoto's method: 0 = Sunday.
    static constexpr std::array<int, kMonthsInYear> kMonthShift{0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = date.month < 3 ? date.year - 1 : date.year;
    const int sunday0 =
        (y + y / 4 - y / 100 + y / 400 + kMonthShift[date.month - 1] + date.day) % kDaysInWeek;
    return sunday0 + kSunday;
}

int DayOfYear(const Date& date) {
    int days = date.day;
    for (int m = 1; m < date.month; ++m) {
        days += DaysInMonth(date.year, m);
    }
    return days;
}

std::optional<Date> DateOfDayOfYear(int year, int dayOfYear) {
    if (dayOfYear < 1) {
        return std::nullopt;
    }
    int day = dayOfYear;
    for (int month = 1; month <= kMonthsInYear; ++month) {
        const int length = DaysInMonth(year, month);
        if (day <= length) {
            return Date{year, month, day};
        }
        day -= length;
    }
    return std::nullopt;
}

int OrthodoxEasterDayOfYear(int year) {
    // 1. The Julian Easter full moon and the following Sunday.
    const int d = (19 * (year % 19) + 15) % 30;
    const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 6) % 7;
    // 2. Julian March 22 + d + e, or April d + e - 9, as a day of the year.
    const int leap = LeapDay(year);
    const int julian =
        d + e < 10 ? kDaysBeforeMarch + leap + 22 + d + e : kDaysBeforeApril + leap + d + e - 9;
    // 3. Into the Gregorian calendar.
    return julian + kJulianLag;
}

int CatholicEasterDayOfYear(int year) {
    // 1. Golden number, century, and the solar and lunar corrections.
    const int golden = year % 19 + 1;
    const int century = year / 100 + 1;
    const int x = 3 * century / 4 - 12;
    const int z = (8 * century + 5) / 25 - 5;
    const int sunday = 5 * year / 4 - x - 10;
    // 2. The epact, with its two exceptions.
    int epact = FloorMod(11 * golden + 20 + z - x, 30);
    if ((epact == 25 && golden > 11) || epact == 24) {
        ++epact;
    }
    // 3. The paschal full moon as a day of March, then the Sunday after it.
    int n = 44 - epact;
    if (n < 21) {
        n += 30;
    }
    n = n + 7 - FloorMod(sunday + n, 7);
    // 4. Day n of March; above 31 it runs on into April.
    return kDaysBeforeMarch + LeapDay(year) + n;
}

}  // namespace falbrin::calendar

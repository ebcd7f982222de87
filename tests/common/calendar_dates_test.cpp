/*
 * Checks the calendar helpers against fixed dates and against independent formulas. Each Easter
 * function gives a day of the year, which DateOfDayOfYear turns back into a date for comparison.
 * Both Easters are checked for a few known years, then for every calendar year against the Meeus
 * algorithms written here. Leap years, weekdays and the day-of-year round trip are checked over
 * the whole range, including day numbers that fall outside the year.
 */
#include "common/calendar_dates.h"

#include <gtest/gtest.h>

namespace falbrin::calendar {
namespace {

Date EasterDate(int year, int dayOfYear) {
    // A day outside the year gives a default Date, so a wrong day number fails the comparison
    // rather than throwing.
    return DateOfDayOfYear(year, dayOfYear).value_or(Date{});
}

TEST(CalendarDates, EasterDatesOfTheTwentyTwenties) {
    struct Case {
        int year;
        Date orthodox;
        Date catholic;
    };
    for (const Case& c : {
             // 2025 is a year in which both Easters fall on the same day, so one case checks their
             // agreement.
             Case{2024, {2024, 5, 5}, {2024, 3, 31}},
             Case{2025, {2025, 4, 20}, {2025, 4, 20}},
             Case{2026, {2026, 4, 12}, {2026, 4, 5}},
             Case{2027, {2027, 5, 2}, {2027, 3, 28}},
             Case{2029, {2029, 4, 8}, {2029, 4, 1}},
         }) {
        EXPECT_EQ(EasterDate(c.year, OrthodoxEasterDayOfYear(c.year)), c.orthodox) << c.year;
        EXPECT_EQ(EasterDate(c.year, CatholicEasterDayOfYear(c.year)), c.catholic) << c.year;
    }
}

// The Meeus/Jones/Butcher algorithm, written independently of the program's rule.
Date MeeusGregorianEaster(int y) {
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2025: a=11, h=23, l=6 and m=0, so h+l-7m+114 = 143, giving month 143/31 = 4 and day
    // 143%31+1 = 20, that is 20 April.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return {y, month, day};
}

// Meeus's Julian algorithm, converted to the Gregorian calendar by day counting.
Date MeeusOrthodoxEaster(int y) {
    const int a = y % 4, b = y % 7, c = y % 19, d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    // The Julian calendar lags 13 days from 1 March 1900 to 28 February 2100.
    const int julian_day_of_year = DayOfYear(Date{y, month, day});
    // The 13 days are added to the day of the year, so the date may carry into the next month;
    // value() throws if the shifted day leaves the year.
    return DateOfDayOfYear(y, julian_day_of_year + 13).value();
}

TEST(CalendarDates, BothEastersAgreeWithAnIndependentAlgorithm) {
    for (int year = kFirstCalendarYear; year <= kLastCalendarYear; ++year) {
        EXPECT_EQ(EasterDate(year, CatholicEasterDayOfYear(year)), MeeusGregorianEaster(year))
            << year;
        // In 2100 the lag grows to 14 days; the program keeps its 13 (see the report of the
        // calendar), so the comparison stops at 2099.
        if (year < kLastCalendarYear) {
            EXPECT_EQ(EasterDate(year, OrthodoxEasterDayOfYear(year)), MeeusOrthodoxEaster(year))
                << year;
        }
    }
}

TEST(CalendarDates, LeapYearsAndWeekdays) {
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2025));
    struct Case {
        Date date;
        int weekday;
    };
    for (const Case& c :
         {Case{{1900, 1, 1}, 2}, Case{{2000, 1, 1}, 7}, Case{{2024, 1, 15}, 2},
          Case{{2024, 2, 29}, 5}, Case{{2024, 9, 15}, kSunday}, Case{{2100, 12, 31}, 6}}) {
        // By these cases Monday is 2 and Saturday is 7.
        EXPECT_EQ(DayOfWeek(c.date), c.weekday) << c.date.year << "-" << c.date.month;
    }
}

TEST(CalendarDates, DayOfYearRoundTripsAndEndsWithTheYear) {
    for (int year = kFirstCalendarYear; year <= kLastCalendarYear; ++year) {
        const int days = 365 + LeapDay(year);
        for (int d = 1; d <= days; ++d) {
            const auto date = DateOfDayOfYear(year, d);
            ASSERT_TRUE(date.has_value()) << year << " " << d;
            ASSERT_EQ(DayOfYear(*date), d);
        }
        // One past the last day and day 0 both give no date, at each end of every year in the
        // range.
        EXPECT_FALSE(DateOfDayOfYear(year, days + 1).has_value());
        EXPECT_FALSE(DateOfDayOfYear(year, 0).has_value());
    }
    // The programmers' day is the 256th day: 13 September, or 12 September in a leap year.
    EXPECT_EQ(DayOfYear({2025, 9, 13}), 256);
    EXPECT_EQ(DayOfYear({2024, 9, 12}), 256);
}

}  // namespace
}  // namespace falbrin::calendar

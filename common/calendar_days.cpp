/*
 * Works out which calendar table rows fall on a given day. ResolveRowDates walks the rows in order
 * and gives each one a RowDate. Fixed rows keep their own date. Easter rows are placed in today's
 * year, and each offset row counts from the most recent Easter of its kind above it. Weekday rows
 * get a date only on the day they fall. TodaysRows then keeps the rows whose day and month equal
 * today's, numbered from 1.
 */
#include "common/calendar_days.h"

#include <optional>

namespace falbrin::calendar {

namespace {

constexpr Date kLeapProgrammersDay{0, 9, 12};
// The week of the month that counts as its last: its last seven days.
constexpr int kLastWeekLength = 7;

// A missing day of the year, or one outside the year (0, or 366 in a common year), gives the empty
// RowDate, whose day 0 never matches a real day.
RowDate FromDayOfYear(int year, std::optional<int> dayOfYear) {
    if (!dayOfYear) {
        return {};
    }
    const auto date = DateOfDayOfYear(year, *dayOfYear);
    return date ? RowDate{date->day, date->month, 0} : RowDate{};
}

// True for the row whose first text begins with the programmers' day.
bool IsProgrammersDay(std::string_view row) {
    // The first text starts right at kTextsAt, so the prefix test looks only at that text.
    return row.size() > kTextsAt && row.substr(kTextsAt).starts_with(kProgrammersDayText);
}

RowDate Today(const Date& today) {
    return RowDate{today.day, today.month, 0};
}

}  // namespace

std::vector<RowDate> ResolveRowDates(const CalendarTable& table, const Date& today) {
    std::vector<RowDate> dates;
    dates.reserve(table.rows().size());
    const int weekday = DayOfWeek(today);
    // The weekday's occurrence in the month: days 1..7 count as the first, 15..21 as the third, so
    // the third Monday can only be day 15..21.
    const int weekOfMonth = (today.day - 1) / kDaysInWeek + 1;
    // The month's last seven days hold each weekday once, so that week holds its last occurrence:
    // in May (31 days), days 25..31.
    const bool inLastWeek = today.day > DaysInMonth(today.year, today.month) - kLastWeekLength;
    // The Easter of the most recent Easter row, for the offset rows below it.
    std::optional<int> orthodox;
    std::optional<int> catholic;
    for (const std::string& row : table.rows()) {
        const DateField field = ParseDateField(RowDateField(row));
        RowDate date;
        switch (field.form) {
            case DateForm::Fixed:
                date = RowDate{field.day, field.month, field.year};
                break;
            case DateForm::OrthodoxEaster:
                // Easter is computed for today's year, not for any year in the row, and stays in
                // force for the offset rows that follow.
                orthodox = OrthodoxEasterDayOfYear(today.year);
                date = FromDayOfYear(today.year, orthodox);
                break;
            case DateForm::OrthodoxOffset:
                // An offset row with no Easter row above it, or one that leaves the year, resolves
                // to no day.
                date = FromDayOfYear(
                    today.year, orthodox ? std::optional(*orthodox + field.offset) : std::nullopt);
                break;
            case DateForm::CatholicEaster:
                catholic = CatholicEasterDayOfYear(today.year);
                date = FromDayOfYear(today.year, catholic);
                break;
            case DateForm::CatholicOffset:
                date = FromDayOfYear(
                    today.year, catholic ? std::optional(*catholic + field.offset) : std::nullopt);
                break;
            case DateForm::NthWeekday:
                // Weekday rows resolve only when today is their day; on any other day they keep
                // the empty date, so they never appear in TodaysRows.
                if (field.nth == weekOfMonth && field.weekday == weekday &&
                    field.month == today.month) {
                    date = Today(today);
                }
                break;
            case DateForm::LastWeekday:
                if (inLastWeek && field.weekday == weekday && field.month == today.month) {
                    date = Today(today);
                }
                break;
            case DateForm::Unknown:
                break;
        }
        // The programmers' day is the 256th day of the year: 12 September in a leap year.
        if (IsLeapYear(today.year) && IsProgrammersDay(row)) {
            date = RowDate{kLeapProgrammersDay.day, kLeapProgrammersDay.month, 0};
        }
        // Exactly one entry per row, so entry i belongs to row i + 1.
        dates.push_back(date);
    }
    return dates;
}

std::vector<TodayRow> TodaysRows(const CalendarTable& table, const Date& today) {
    std::vector<TodayRow> rows;
    const std::vector<RowDate> dates = ResolveRowDates(table, today);
    for (std::size_t i = 0; i < dates.size(); ++i) {
        // The year is not compared, so a Fixed row with an anniversary year matches every year.
        if (dates[i].day == today.day && dates[i].month == today.month) {
            rows.push_back({static_cast<int>(i) + 1, dates[i]});
        }
    }
    return rows;
}

}  // namespace falbrin::calendar

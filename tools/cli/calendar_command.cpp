/*
 * Runs the calendar command. It checks the date argument and an optional language number, resolves
 * the day's calendar pages from the built-in table, and writes key=value lines. The Easter dates,
 * the zodiac sign and the eastern sign come first, then one line per holiday row. Any usage fault
 * writes a message and the usage text to err and returns 2.
 */
#include "tools/cli/calendar_command.h"

#include <charconv>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "common/calendar_pages.h"
#include "common/calendar_table.h"
#include "common/word_table.h"
#include "tools/cli/escaped_text.h"

namespace falbrin::cli {

namespace {

using calendar::Date;

constexpr int kUsageExit = 2;
constexpr std::string_view kUsage = "usage: falbrin-cli calendar YYYY-MM-DD [LANG]";
constexpr std::size_t kIsoDateLength = 10;

// std::from_chars would accept a leading minus for an int, so a '-' is rejected explicitly. Empty
// text and any trailing characters are rejected as well.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        text.front() == '-') {
        return std::nullopt;
    }
    return value;
}

// "YYYY-MM-DD" as numbers, whether or not the date exists.
std::optional<Date> ParseIsoDate(std::string_view text) {
    // The dashes are checked at fixed positions, so the year must have four characters and the
    // month and day two each. A date like 2024-02-30 parses here and is refused later by
    // IsValidDate.
    if (text.size() != kIsoDateLength || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = Number(text.substr(0, 4));
    const auto month = Number(text.substr(5, 2));
    const auto day = Number(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    return Date{*year, *month, *day};
}

// Converts a day of the year back to a zero-padded YYYY-MM-DD string, or writes "none" when
// DateOfDayOfYear finds no date.
std::string IsoDate(int year, int dayOfYear) {
    const auto date = calendar::DateOfDayOfYear(year, dayOfYear);
    if (!date) {
        return "none";
    }
    std::ostringstream text;
    text << std::setfill('0') << std::setw(4) << date->year << '-' << std::setw(2) << date->month
         << '-' << std::setw(2) << date->day;
    return text.str();
}

int Fail(std::ostream& err, std::string_view message) {
    err << "error: " << message << "\n" << kUsage << "\n";
    return kUsageExit;
}

}  // namespace

int WriteCalendar(Args args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args.size() > 2) {
        return Fail(err, "expected a date and at most a language");
    }
    const auto date = ParseIsoDate(args[0]);
    if (!date) {
        return Fail(err, "malformed date \"" + std::string(args[0]) + "\" (YYYY-MM-DD)");
    }
    if (!calendar::IsValidDate(*date)) {
        return Fail(err, "the date " + std::string(args[0]) + " does not exist");
    }
    // A real date is still refused if its year falls outside the range the calendar table covers.
    if (date->year < calendar::kFirstCalendarYear || date->year > calendar::kLastCalendarYear) {
        return Fail(err, "year " + std::to_string(date->year) + " outside " +
                             std::to_string(calendar::kFirstCalendarYear) + ".." +
                             std::to_string(calendar::kLastCalendarYear));
    }
    int language = kEnglish;
    if (args.size() == 2) {
        const auto number = Number(args[1]);
        // The language must be a non-negative number below kLanguageCount. Without a second
        // argument, English is used.
        if (!number || *number >= kLanguageCount) {
            return Fail(err, "language \"" + std::string(args[1]) + "\" is not 0..9");
        }
        language = *number;
    }

    const calendar::CalendarTable& table = calendar::BuiltInCalendarTable();
    const calendar::CalendarPages pages = calendar::ResolveCalendarPages(table, *date, language);
    out << "easter-orthodox=" << IsoDate(date->year, calendar::OrthodoxEasterDayOfYear(date->year))
        << "\n";
    out << "easter-catholic=" << IsoDate(date->year, calendar::CatholicEasterDayOfYear(date->year))
        << "\n";
    out << "zodiac=" << pages.zodiac << "\n";
    out << "eastern=" << pages.eastern << "\n";
    for (std::size_t i = 0; i < pages.rows.size(); ++i) {
        // Row i is paired with the page i places after the first holiday page, whose number counts
        // from one, hence the minus 1.
        const calendar::PageView& page = pages.pages[calendar::kFirstHolidayPage - 1 + i];
        // Each line gives the row number, the date as DD.MM, then the escaped picture name and
        // hint joined by '|'.
        out << "row " << pages.rows[i] << " " << std::setfill('0') << std::setw(2) << date->day
            << '.' << std::setw(2) << date->month << ": " << EscapedText(page.picture.name) << '|'
            << EscapedText(page.hint) << "\n";
    }
    return 0;
}

int CalendarCommand(Args args) {
    return WriteCalendar(args, std::cout, std::cerr);
}

}  // namespace falbrin::cli

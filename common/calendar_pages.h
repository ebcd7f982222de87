// The pages of the day calendar for a given date, as plain data that the screen only draws:
// page 1 shows the day number, the month name and the western zodiac sign; page 2 the eastern
// year; pages 3.. one holiday of today each, in table order. Every page names its pictures,
// texts, colours and sizes, and carries its hint in the interface language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/calendar_dates.h"
#include "common/calendar_pictures.h"
#include "common/calendar_table.h"

namespace falbrin::calendar {

/// Pages the calendar keeps: the day page, the eastern year and up to six holidays.
inline constexpr int kCalendarPageCount = 8;
inline constexpr int kFirstHolidayPage = 3;
inline constexpr int kMaxHolidayPages = kCalendarPageCount - kFirstHolidayPage + 1;

/// Colour values (red in the low byte) of the day page's texts.
inline constexpr std::uint32_t kSundayColour = 255;
inline constexpr std::uint32_t kWeekdayColour = 0;

/// The day number and the month name on the day page (font sizes in points, tops in pixels).
inline constexpr int kDayNumberSize = 12;
inline constexpr int kDayNumberTop = 22;
inline constexpr int kMonthNameSize = 8;
inline constexpr int kLongMonthNameSize = 7;
inline constexpr int kMonthNameTop = 42;
/// A month name longer than this many characters is drawn at the smaller size.
inline constexpr int kLongMonthNameFrom = 8;

/// A picture of the calendar library and where its top left corner goes.
struct PagePicture {
    std::string name;
    int x = 0;
    int y = 0;
};

/// A line of text centred across the page's width: left = (60 - text width) div 2.
struct PageText {
    std::string text;
    int pointSize = 0;
    int top = 0;
    std::uint32_t colour = kWeekdayColour;
};

/// One page, drawn over the background the caller gives: the base picture at (0, 0), then the
/// texts, then the picture.
struct PageView {
    std::string base{kPageBasePicture};
    std::vector<PageText> texts;
    PagePicture picture;
    std::string hint;
};

/// The calendar of one day.
struct CalendarPages {
    std::vector<PageView> pages;  ///< page 1 first; 2 + the number of today's rows
    std::vector<int> rows;        ///< numbers of today's rows (from 1), in table order
    int zodiac = 0;               ///< western sign 0..11
    int eastern = 0;              ///< eastern year 0..11
};

/// Western zodiac sign 0 (Aries, from 21 March) .. 11 (Pisces) of a day.
int ZodiacIndex(int month, int day);
/// Eastern year 0 (Rat) .. 11 (Pig) of a calendar year: (year - 4) mod 12.
int EasternIndex(int year);
/// Font size of a month name: 8, or 7 when it is longer than 8 characters.
int MonthNameFontSize(std::string_view monthName);
/// The hint of a holiday page: the row's text in the language, then in parentheses the
/// anniversary (current year - row year, when the row has a year and it has come round at
/// least once) and the country word of the row's code, as far as they exist.
std::string HolidayHint(std::string_view row, int rowYear, int currentYear, int language);

/// The calendar of the given day from a table, with texts in the language (0..9).
CalendarPages ResolveCalendarPages(const CalendarTable& table, const Date& today, int language);

}  // namespace falbrin::calendar

#include "common/calendar_pages.h"

#include <array>

#include "common/calendar_days.h"
#include "common/calendar_words.h"

namespace falbrin::calendar {

namespace {

// Day of its month on which each month's own zodiac sign begins (January: Aquarius on the 21st).
constexpr std::array<int, kMonthsInYear> kSignStarts{21, 21, 21, 21, 21, 22,
                                                     23, 24, 24, 24, 23, 22};
// The sign that begins in January, and the year that begins the eastern cycle's count.
constexpr int kJanuarySign = 10;
constexpr int kEasternEpochYear = 4;

// Characters (code points) of a UTF-8 text: every byte that does not continue a sequence.
int CharacterCount(std::string_view utf8) {
    int count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

PageView DayPage(const Date& today, int zodiac, int language) {
    const std::uint32_t colour = DayOfWeek(today) == kSunday ? kSundayColour : kWeekdayColour;
    const std::string& month = MonthName(today.month, language);
    PageView page;
    page.texts.push_back({std::to_string(today.day), kDayNumberSize, kDayNumberTop, colour});
    page.texts.push_back({month, MonthNameFontSize(month), kMonthNameTop, colour});
    page.picture = {std::string(kZodiacPictures[zodiac]), kZodiacPlace.x, kZodiacPlace.y};
    page.hint = ZodiacName(zodiac, language);
    return page;
}

PageView PictureAndHint(std::string_view picture, std::string hint) {
    PageView page;
    page.picture = {std::string(picture), kHolidayPlace.x, kHolidayPlace.y};
    page.hint = std::move(hint);
    return page;
}

}  // namespace

int ZodiacIndex(int month, int day) {
    const int own = FloorMod(month - 1 + kJanuarySign, kZodiacSignCount);
    return day >= kSignStarts[month - 1] ? own : FloorMod(own - 1, kZodiacSignCount);
}

int EasternIndex(int year) {
    return FloorMod(year - kEasternEpochYear, kEasternYearCount);
}

int MonthNameFontSize(std::string_view monthName) {
    return CharacterCount(monthName) > kLongMonthNameFrom ? kLongMonthNameSize : kMonthNameSize;
}

std::string HolidayHint(std::string_view row, int rowYear, int currentYear, int language) {
    std::string hint(RowTextInLanguage(row, language));
    // A row's own year (and any year before it) has no anniversary to count.
    const int years = currentYear - rowYear;
    const bool anniversary = rowYear != 0 && years > 0;
    const auto country = CountryWord(RowCountryCode(row), language);
    if (!anniversary && !country) {
        return hint;
    }
    hint += " (";
    if (anniversary) {
        hint += std::to_string(years) + AnniversarySuffix(language);
        if (country) {
            hint += ", ";
        }
    }
    if (country) {
        hint += *country;
    }
    hint += ")";
    return hint;
}

CalendarPages ResolveCalendarPages(const CalendarTable& table, const Date& today, int language) {
    CalendarPages result;
    result.zodiac = ZodiacIndex(today.month, today.day);
    result.eastern = EasternIndex(today.year);
    // 1. The day page and the eastern year.
    result.pages.push_back(DayPage(today, result.zodiac, language));
    result.pages.push_back(PictureAndHint(kEasternPictures[result.eastern],
                                          EasternYearName(result.eastern, language)));
    // 2. One page per row of today, in table order; the page store ends after six.
    for (const TodayRow& today_row : TodaysRows(table, today)) {
        if (result.rows.size() == static_cast<std::size_t>(kMaxHolidayPages)) {
            break;
        }
        const std::string& row = table.rows()[today_row.number - 1];
        result.rows.push_back(today_row.number);
        result.pages.push_back(PictureAndHint(
            RowPictureName(row), HolidayHint(row, today_row.date.year, today.year, language)));
    }
    return result;
}

}  // namespace falbrin::calendar

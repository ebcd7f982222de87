// Rows of small calendar tables for the tests: a date field and a country code with the picture
// "R_PICTURE" and ten short texts (or texts of the test's own).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/calendar_table.h"

namespace falbrin::calendar::test_rows {

inline constexpr std::string_view kTexts = "ru#en#de#fr#es#zh#it#cs#ja#ko#";

inline std::string Row(std::string_view date, std::string_view country = "ALL",
                       std::string_view texts = kTexts) {
    return std::string(date) + "#" + std::string(country) + "#R_PICTURE#" + std::string(texts);
}

inline CalendarTable TableOf(std::initializer_list<std::string> rows) {
    std::string data;
    for (const std::string& row : rows) {
        data += row + "\n";
    }
    return CalendarTable::Parse(data);
}

}  // namespace falbrin::calendar::test_rows

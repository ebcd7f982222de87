// The calendar's own words in the ten interface languages: month names (the Russian ones in the
// genitive, as a date reads: "15 Января"), western zodiac signs, the years of the eastern
// twelve-year cycle, the country words that the hints add for a row's country code, and the
// anniversary suffix. The texts live in the word table (resources/words/calendar.tsv) under
// their English keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace falbrin::calendar {

inline constexpr int kZodiacSignCount = 12;
inline constexpr int kEasternYearCount = 12;
inline constexpr int kCountryWordCount = 8;

/// English key of the month 1..12.
std::string_view MonthKey(int month);
/// English key of the western zodiac sign 0 (Aries) .. 11 (Pisces).
std::string_view ZodiacKey(int index);
/// English key of the eastern year 0 (Rat) .. 11 (Pig).
std::string_view EasternYearKey(int index);
/// English key of the country word of a row's country code; nothing for other codes ("ALL").
std::optional<std::string_view> CountryWordKey(std::string_view countryCode);
/// English key of the anniversary suffix ("-th anniversary").
std::string_view AnniversaryKey();

/// The month name 1..12 in a language.
const std::string& MonthName(int month, int language);
/// The name of the zodiac sign 0..11 in a language.
const std::string& ZodiacName(int index, int language);
/// The name of the eastern year 0..11 in a language.
const std::string& EasternYearName(int index, int language);
/// The country word of a country code in a language; nothing for codes without one.
std::optional<std::string> CountryWord(std::string_view countryCode, int language);
/// The anniversary suffix in a language, appended directly to the number of years.
const std::string& AnniversarySuffix(int language);

}  // namespace falbrin::calendar

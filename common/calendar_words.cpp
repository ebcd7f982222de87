/*
 * Maps calendar items to the English keys of the word table and looks up their text in a language.
 * Months, zodiac signs and eastern years are indexed arrays; an index out of range gives the first
 * key. Country codes are found by linear search, and a code not in the list has no word. The name
 * functions pass the key and the language to Words().text and return what it gives.
 */
#include "common/calendar_words.h"

#include <array>

#include "common/word_table.h"

namespace falbrin::calendar {

namespace {

constexpr std::array<std::string_view, 12> kMonthKeys{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

constexpr std::array<std::string_view, kZodiacSignCount> kZodiacKeys{
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

constexpr std::array<std::string_view, kEasternYearCount> kEasternKeys{
    "Year Of The Rat",    "Year Of The Ox",      "Year Of The Tiger", "Year Of The Rabbit",
    "Year Of The Dragon", "Year Of The Snake",   "Year Of The Horse", "Year Of The Goat",
    "Year Of The Monkey", "Year Of The Rooster", "Year Of The Dog",   "Year Of The Pig"};

struct CountryWordEntry {
    std::string_view code;
    std::string_view key;
};
// Only these eight codes have a country word; for any other code HolidayHint adds no country part.
constexpr std::array<CountryWordEntry, kCountryWordCount> kCountryWords{{
    {"ENG", "Holiday UK"},
    {"RUS", "Russian Festival"},
    {"DEU", "German holiday"},
    {"FRA", "French holiday"},
    {"ISP", "Spanish holiday"},
    {"USA", "Holiday United States"},
    {"PRA", "The Orthodox holiday"},
    {"KAT", "Catholic feast"},
}};

constexpr std::string_view kAnniversaryKey = "-th anniversary";

template <std::size_t N>
std::string_view KeyAt(const std::array<std::string_view, N>& keys, int index) {
    // The fallback means MonthKey(13) or ZodiacKey(-1) returns the first key ("January", "Aries")
    // rather than failing.
    return index >= 0 && index < static_cast<int>(N) ? keys[index] : keys[0];
}

}  // namespace

// Months count from 1, so month 1 reads index 0.
std::string_view MonthKey(int month) {
    return KeyAt(kMonthKeys, month - 1);
}
std::string_view ZodiacKey(int index) {
    return KeyAt(kZodiacKeys, index);
}
std::string_view EasternYearKey(int index) {
    return KeyAt(kEasternKeys, index);
}
std::optional<std::string_view> CountryWordKey(std::string_view countryCode) {
    for (const CountryWordEntry& entry : kCountryWords) {
        if (entry.code == countryCode) {
            return entry.key;
        }
    }
    return std::nullopt;
}
std::string_view AnniversaryKey() {
    return kAnniversaryKey;
}

const std::string& MonthName(int month, int language) {
    return Words().text(MonthKey(month), language);
}
const std::string& ZodiacName(int index, int language) {
    return Words().text(ZodiacKey(index), language);
}
const std::string& EasternYearName(int index, int language) {
    return Words().text(EasternYearKey(index), language);
}
std::optional<std::string> CountryWord(std::string_view countryCode, int language) {
    const auto key = CountryWordKey(countryCode);
    // The looked-up text is copied into the optional; an unknown code gives nullopt, not an empty
    // string.
    return key ? std::optional<std::string>(Words().text(*key, language)) : std::nullopt;
}
const std::string& AnniversarySuffix(int language) {
    return Words().text(kAnniversaryKey, language);
}

}  // namespace falbrin::calendar

// The country lists of the player's passport and account: six continents, each a list whose
// index 0 is "Unknown", and for every entry its English name, its Russian name, a short name
// without blanks for records and tight spaces, and the two-letter code of its flag picture. A
// country is written as a five-character code: the continent digit, "-" and the three-digit
// index ("1-001").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace falbrin::records {

inline constexpr int kContinentCount = 6;
/// Characters of a country code ("1-001").
inline constexpr std::size_t kCountryCodeLength = 5;

struct Country {
    std::string_view english;
    std::string_view russian;    // UTF-8
    std::string_view shortName;  // no blanks
    std::string_view flagCode;   // ISO 3166 two letters, lower case; "" for "Unknown"
};

struct Continent {
    std::string_view english;
    std::string_view russian;
};

/// Continent 1 to 6 (Europe, Asia, North America, South America, Oceania, Africa).
const Continent& ContinentNames(int continent);

/// The entries of a continent (1 to 6), index 0 first; empty for any other number.
std::span<const Country> ContinentCountries(int continent);

struct CountryPlace {
    int continent = 1;
    int index = 0;
};

/// The place a country code names; nothing for a code that is malformed or outside the lists.
std::optional<CountryPlace> ReadCountryCode(std::string_view code);

/// The code of a place ("1-001"); the place must be in the lists.
std::string CountryCode(CountryPlace place);

/// The entry of a code; "Unknown" of Europe for a code outside the lists.
const Country& CountryOf(std::string_view code);

}  // namespace falbrin::records

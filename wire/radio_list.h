// The internet radio's station list and its settings file, as text (no Qt). The list
// ("ZibRadio.rad" shipped with the program, "ZibRadio.ser" from the service) has one station a
// line, fields separated by "#": country code (three characters), station key (seven
// characters), name, country name, stream address, logo resource name; lines starting with "#"
// are comments. The settings file "ZibRadio.ini" holds the current station and the radio's state
// in seven lines. Both are 8-bit text and are kept here as the bytes they are.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace falbrin::net {

/// The logo of a station whose line names none.
inline constexpr std::string_view kUnknownStationLogo = "RRADIO_LOGO_RADIOUN";
/// The logo of the default station (before the settings file exists).
inline constexpr std::string_view kDefaultStationLogo = "RRADIO_LOGO_AVTORADIO";
/// The largest list file read.
inline constexpr std::size_t kMaxStationListBytes = 1 << 20;

struct RadioStationLine {
    std::string code;  // country code, three characters
    std::string key;   // station key, seven characters
    std::string name;
    std::string country;  // the country's name
    std::string url;
    std::string logo;  // resource name in the radio library

    bool operator==(const RadioStationLine&) const = default;
};

/// One line of the list; nothing for a comment, an empty line, or a line without the five
/// fields up to the address (a line shorter than its key, an empty name or address).
std::optional<RadioStationLine> ParseStationLine(std::string_view line);

/// Every station of a list text, in file order (lines end in "\n" or "\r\n").
std::vector<RadioStationLine> ParseStationList(std::string_view text);

/// The countries of the radio window's filter, in its order.
struct RadioCountry {
    std::string_view code;
    std::string_view name;
    std::string_view flag;  // ISO 3166 two-letter code of the flag picture
};
inline constexpr std::size_t kRadioCountryCount = 28;
const std::array<RadioCountry, kRadioCountryCount>& RadioCountries();

/// The stations of the country at filter index (0 the first country), in list order; none for
/// an index outside the table.
std::vector<RadioStationLine> StationsOfCountry(const std::vector<RadioStationLine>& list,
                                                int filter);

/// The station with this key, or nothing.
std::optional<RadioStationLine> FindStation(const std::vector<RadioStationLine>& list,
                                            std::string_view key);

/// The radio's state (`TRadio`) as the settings file keeps it; the fields keep the game's names.
// NOLINTBEGIN(readability-identifier-naming)
struct RadioState {
    std::string Name;
    std::string URL;
    std::string Country;
    std::string Resurs;  // logo resource name
    bool Enabled = false;
    int Volume = 30;      // 0 to 100 in steps of 10
    int KakStations = 0;  // country filter index
                          // NOLINTEND(readability-identifier-naming)

    bool operator==(const RadioState&) const = default;
};

/// The state before any settings file: the service's first station, off, volume 30, the first
/// country.
RadioState DefaultRadioState();

/// Reads "ZibRadio.ini" over the defaults: missing lines keep the default; the fifth line "1"
/// means on; a volume that is no number keeps the default, one outside 0..100 or between steps
/// is brought to the nearest step inside; a filter outside the country table becomes 0.
RadioState ReadRadioSettings(std::string_view text);
/// The seven lines of "ZibRadio.ini" (each ending in "\r\n"; an end of line inside a field is
/// left out, so the file keeps its seven lines).
std::string WriteRadioSettings(const RadioState& state);

/// Volume steps of the radio window: up or down by 10 within 0..100.
int RadioVolumeUp(int volume);
int RadioVolumeDown(int volume);
/// The volume picture's name: "RRADIO_VOLUME" and volume / 10 as two digits.
std::string RadioVolumePicture(int volume);

}  // namespace falbrin::net

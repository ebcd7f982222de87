/*
 * Parses the radio station list and the radio settings text. ParseStationList splits the text into
 * lines and keeps each one ParseStationLine accepts, split on "#" into code, key, name, country,
 * URL and optional logo. An index into RadioCountries picks the country code, both in
 * StationsOfCountry and as the saved KakStations. ReadRadioSettings lays seven lines over
 * DefaultRadioState and WriteRadioSettings writes them in that order; the volume helpers move by
 * 10 without crossing 0 or 100.
 */
#include "wire/radio_list.h"

#include <algorithm>
#include <charconv>

#include "wire/default_ports.h"

namespace falbrin::net {

namespace {

constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kKeyStart = 4;  // characters 5 to 11 of the line
constexpr std::size_t kKeyLength = 7;
constexpr int kVolumeStep = 10;
constexpr int kMaxVolume = 100;

std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    return line;
}

// The lines of a text; the last may lack its end.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Example: "a\r\n\r\nb\n" gives "a", "" and "b": a final line end adds no empty line, and
    // empty text gives none.
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(WithoutLineEnd(text.substr(0, end)));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    // Empty fields are kept, so "RUS##N#C#u" gives five fields with an empty second one.
    for (;;) {
        const auto end = line.find('#');
        fields.push_back(line.substr(0, end));
        if (end == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(end + 1);
    }
}

std::optional<int> Decimal(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    int value = 0;
    // Only spaces are trimmed; from_chars refuses a plus sign, text after the digits and values
    // beyond int, so "12x" and "" give nothing while " -5 " gives -5.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string OneLine(std::string_view field) {
    std::string out(field);
    // Line ends are removed so a field cannot spill into the next of the seven setting lines and
    // shift them on reading.
    std::erase_if(out, [](char c) { return c == '\r' || c == '\n'; });
    return out;
}

}  // namespace

std::optional<RadioStationLine> ParseStationLine(std::string_view line) {
    line = WithoutLineEnd(line);
    // Lines shorter than 11 characters are refused, so the key below always has all seven
    // characters.
    if (line.empty() || line.front() == '#' || line.size() < kKeyStart + kKeyLength) {
        return std::nullopt;
    }
    const auto fields = Fields(line);
    if (fields.size() < 5 || fields[0].size() != kCodeLength || fields[2].empty() ||
        fields[4].empty()) {
        return std::nullopt;
    }
    RadioStationLine station;
    station.code = fields[0];
    // The key is where the line keeps it, whatever the field holds.
    station.key = line.substr(kKeyStart, kKeyLength);
    station.name = fields[2];
    station.country = fields[3];
    station.url = fields[4];
    // A missing or empty sixth field gives kUnknownStationLogo.
    station.logo = fields.size() > 5 && !fields[5].empty() ? std::string(fields[5])
                                                           : std::string(kUnknownStationLogo);
    return station;
}

std::vector<RadioStationLine> ParseStationList(std::string_view text) {
    std::vector<RadioStationLine> list;
    // Only the first kMaxStationListBytes are parsed; a line cut by that limit is parsed as it
    // stands.
    for (const auto line : Lines(text.substr(0, kMaxStationListBytes))) {
        if (auto station = ParseStationLine(line)) {
            list.push_back(std::move(*station));
        }
    }
    return list;
}

const std::array<RadioCountry, kRadioCountryCount>& RadioCountries() {
    // The position in this table is the filter index saved as KakStations, so reordering it
    // changes which country saved settings name.
    static const std::array<RadioCountry, kRadioCountryCount> table = {{
        {"RUS", "Russian Federation", "ru"},
        {"UA0", "Ukraine", "ua"},
        {"BEL", "Belarus", "by"},
        {"MOL", "Moldova", "md"},
        {"EST", "Estonia", "ee"},
        {"LAT", "Latvia", "lv"},
        {"LIT", "Lithuania", "lt"},
        {"ARM", "Armenia", "am"},
        {"GEO", "Georgia", "ge"},
        {"AZE", "Azerbaijan", "az"},
        {"KZ0", "Kazakhstan", "kz"},
        {"UZ0", "Uzbekistan", "uz"},
        {"USA", "USA", "us"},
        {"CAN", "Canada", "ca"},
        {"UK0", "United Kingdom", "gb"},
        {"AUS", "Australia", "au"},
        {"DE0", "Deutschland", "de"},
        {"FRA", "France", "fr"},
        {"ITA", "Italy", "it"},
        {"NED", "Netherlands", "nl"},
        {"SWE", "Sweden", "se"},
        {"CZ0", "Czech Republic", "cz"},
        {"ESP", "Spain", "es"},
        {"BRA", "Brazil", "br"},
        {"IND", "India", "in"},
        {"CHI", "China", "cn"},
        {"JAP", "Japan", "jp"},
        {"SK0", "South Korea", "kr"},
    }};
    return table;
}

std::vector<RadioStationLine> StationsOfCountry(const std::vector<RadioStationLine>& list,
                                                int filter) {
    std::vector<RadioStationLine> stations;
    // An out-of-range filter gives no stations here, whereas ReadRadioSettings turns one into 0.
    if (filter < 0 || filter >= static_cast<int>(kRadioCountryCount)) {
        return stations;
    }
    const auto code = RadioCountries()[static_cast<std::size_t>(filter)].code;
    std::copy_if(list.begin(), list.end(), std::back_inserter(stations),
                 [&](const RadioStationLine& s) { return s.code == code; });
    return stations;
}

std::optional<RadioStationLine> FindStation(const std::vector<RadioStationLine>& list,
                                            std::string_view key) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const RadioStationLine& s) { return s.key == key; });
    return it == list.end() ? std::nullopt : std::optional(*it);
}

RadioState DefaultRadioState() {
    RadioState state;
    state.Name = "Falbrin Radio";
    state.URL = "http://127.0.0.1:" + std::to_string(kDefaultServicePort) + "/radio/stream/1";
    state.Country = "Russian Federation";
    state.Resurs = kDefaultStationLogo;
    return state;
}

RadioState ReadRadioSettings(std::string_view text) {
    RadioState state = DefaultRadioState();
    const auto lines = Lines(text);
    const auto line = [&](std::size_t n) -> std::optional<std::string_view> {
        // Lines are numbered from 1; a line the text lacks keeps the default, while an empty line
        // that is present sets an empty value.
        return n <= lines.size() ? std::optional(lines[n - 1]) : std::nullopt;
    };
    if (auto l = line(1)) {
        state.Name = *l;
    }
    if (auto l = line(2)) {
        state.URL = *l;
    }
    if (auto l = line(3)) {
        state.Country = *l;
    }
    if (auto l = line(4)) {
        state.Resurs = *l;
    }
    if (auto l = line(5)) {
        // Only exactly "1" enables the radio; any other fifth line disables it.
        state.Enabled = *l == "1";
    }
    if (auto volume = line(6) ? Decimal(*line(6)) : std::nullopt) {
        const int clamped = std::clamp(*volume, 0, kMaxVolume);
        // Clamped, then rounded to the nearest step, halves up: 47 gives 52 / 10 * 10 = 50, 44
        // gives 40, 150 gives 100. An unreadable line keeps the default.
        state.Volume = (clamped + kVolumeStep / 2) / kVolumeStep * kVolumeStep;
    }
    if (auto filter = line(7) ? Decimal(*line(7)) : std::nullopt) {
        // A readable but out-of-range filter becomes 0; an unreadable one keeps the default.
        state.KakStations =
            *filter >= 0 && *filter < static_cast<int>(kRadioCountryCount) ? *filter : 0;
    }
    return state;
}

std::string WriteRadioSettings(const RadioState& state) {
    std::string out;
    for (const std::string& field :
         {OneLine(state.Name), OneLine(state.URL), OneLine(state.Country), OneLine(state.Resurs),
          std::string(state.Enabled ? "1" : "0"), std::to_string(state.Volume),
          std::to_string(state.KakStations)}) {
        // Volume is written as stored; ReadRadioSettings rounds it when reading it back.
        out += field + "\r\n";
    }
    return out;
}

int RadioVolumeUp(int volume) {
    // 95 gives 100 and 100 stays; a value above 100 is returned unchanged.
    return volume < kMaxVolume ? std::min(volume + kVolumeStep, kMaxVolume) : volume;
}

int RadioVolumeDown(int volume) {
    // 5 gives 0; 0 and negative values are returned unchanged.
    return volume > 0 ? std::max(volume - kVolumeStep, 0) : volume;
}

std::string RadioVolumePicture(int volume) {
    // Steps 0 to 10 always give two digits: 0 to 9 give "RRADIO_VOLUME00", 55 gives
    // "RRADIO_VOLUME05", 100 gives "RRADIO_VOLUME10".
    const int step = std::clamp(volume, 0, kMaxVolume) / kVolumeStep;
    return "RRADIO_VOLUME" + std::string(step < 10 ? "0" : "") + std::to_string(step);
}

}  // namespace falbrin::net

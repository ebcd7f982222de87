// The radio's station list and settings file on arbitrary bytes: every station read has the
// fields the window relies on, and a settings file written from what was read reads back the
// same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "wire/radio_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const auto& s : falbrin::net::ParseStationList(input)) {
        if (s.code.size() != 3 || s.key.size() != 7 || s.name.empty() || s.url.empty() ||
            s.logo.empty()) {
            std::abort();
        }
    }
    const auto state = falbrin::net::ReadRadioSettings(input);
    if (state.Volume < 0 || state.Volume > 100 || state.Volume % 10 != 0 || state.KakStations < 0 ||
        state.KakStations >= 28) {
        std::abort();
    }
    const auto written = falbrin::net::WriteRadioSettings(state);
    const bool plainFields =
        std::string_view(state.Name + state.URL + state.Country + state.Resurs).find('\r') ==
        std::string_view::npos;
    if (plainFields && falbrin::net::ReadRadioSettings(written) != state) {
        std::abort();
    }
    return 0;
}

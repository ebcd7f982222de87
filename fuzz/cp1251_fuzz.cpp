// The Windows-1251 conversions on arbitrary bytes.
// Decoding: any bytes decode, and encoding the result gives the same bytes back.
// Encoding: never longer than the input, and stable: decoding and encoding its result again
// changes nothing. When no character had to be replaced, decoding gives the input back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/cp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::string decoded = falbrin::FromCp1251(input);
    if (falbrin::ToCp1251(decoded) != input) {
        std::abort();
    }

    const std::string encoded = falbrin::ToCp1251(input);
    if (encoded.size() > input.size()) {
        std::abort();
    }
    const std::string again = falbrin::FromCp1251(encoded);
    if (falbrin::ToCp1251(again) != encoded) {
        std::abort();
    }
    // Each replacement adds a '?', so with no more '?' than the input had nothing was lost.
    const auto marks = [](std::string_view s) {
        return std::count(s.begin(), s.end(), falbrin::kUnmappableByte);
    };
    if (marks(encoded) == marks(input) && again != input) {
        std::abort();
    }
    return 0;
}

// Unscramble on arbitrary text: whatever it accepts must be exactly what Scramble writes for the
// bytes it returns, and any bytes must come back through Scramble and Unscramble unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/scrambler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    if (const auto plain = falbrin::Unscramble(input)) {
        if (falbrin::Scramble(*plain) != input) {
            std::abort();
        }
    }
    if (falbrin::Unscramble(falbrin::Scramble(input)) != input) {
        std::abort();
    }
    return 0;
}

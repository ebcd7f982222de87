// Fuzz target: the settings reader on any bytes, and the writer on what it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/settings_codec.h"
#include "records/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace falbrin::records;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const falbrin::Settings settings = ParseSettings(bytes);
    // Whatever was read is written back as exactly 35 lines.
    if (SplitLines(FormatSettings(settings)).size() != static_cast<std::size_t>(kSettingsLines)) {
        std::abort();
    }
    return 0;
}

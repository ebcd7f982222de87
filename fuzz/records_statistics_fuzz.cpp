// Fuzz target: the statistics check and reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/statistics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace falbrin::records;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckStatisticsBytes(bytes);
    // Numbers that were read are written back with a checksum that passes.
    if (const auto values = ParseStatistics(bytes)) {
        if (CheckStatisticsBytes(FormatStatistics(*values)) != StatisticsFault::kNone) {
            std::abort();
        }
    }
    return 0;
}

// Fuzz target: the history check and record splitting on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/history_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace falbrin::records;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const HistoryScan scan = ScanHistory(bytes);
    for (const std::string& line : scan.records) {
        SplitRecordLine(line);
    }
    // The records read are written back as a file that passes the check with the same count.
    const HistoryScan again = ScanHistory(FormatHistory(scan.records));
    if (!again.valid() || again.records != scan.records) {
        std::abort();
    }
    return 0;
}

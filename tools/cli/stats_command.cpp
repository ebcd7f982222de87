// falbrin-cli stats: the program's verdict on a statistics file, then its 31 numbers.
#include <string>
#include <vector>

#include "common/cp1251.h"
#include "records/statistics.h"
#include "records/text_lines.h"
#include "tools/cli/file_verdict.h"
#include "tools/cli/records_commands.h"

namespace falbrin::cli {

namespace {

using namespace records;

// Any fault but the two named, kNone included, gives "checksum"; whether the file passes is passed
// to PrintVerdict separately, not read from this word.
std::string_view Reason(StatisticsFault fault) {
    switch (fault) {
        case StatisticsFault::kShort:
            return "short";
        case StatisticsFault::kNotNumber:
            return "checksum-line";
        default:
            return "checksum";
    }
}

}  // namespace

// Exits with 2 on bad arguments, 1 when the file cannot be read, and otherwise with PrintVerdict's
// code. The values are printed even when the check fails, as kStatisticsValues lines converted
// from CP1251.
int RunStats(Args args) {
    const auto file = FileArgument(args, "stats");
    if (!file) {
        return 2;
    }
    const std::filesystem::path& path = *file;
    const auto bytes = ReadOrPrintVerdict(path);
    if (!bytes) {
        return 1;
    }
    const StatisticsFault fault = CheckStatisticsBytes(*bytes);
    const int code = PrintVerdict(Reason(fault), fault == StatisticsFault::kNone);
    for (const std::string& line : SplitLines(*bytes, kStatisticsValues)) {
        PrintValueLine(FromCp1251(line));
    }
    return code;
}

}  // namespace falbrin::cli

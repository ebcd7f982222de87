// falbrin-cli history: the program's verdict on a history file, then its records.
#include <string>

#include "common/cp1251.h"
#include "records/history_files.h"
#include "tools/cli/file_verdict.h"
#include "tools/cli/records_commands.h"

namespace falbrin::cli {

namespace {

using namespace records;

std::string_view Reason(HistoryFault fault) {
    switch (fault) {
        case HistoryFault::kShortLine:
            return "short-line";
        case HistoryFault::kNoTerminator:
            return "no-terminator";
        default:
            return "totals";
    }
}

}  // namespace

int RunHistory(Args args) {
    const auto file = FileArgument(args, "history");
    if (!file) {
        return 2;
    }
    const std::filesystem::path& path = *file;
    const auto bytes = ReadOrPrintVerdict(path);
    if (!bytes) {
        return 1;
    }
    const HistoryScan scan = ScanHistory(*bytes);
    const int code = PrintVerdict(Reason(scan.fault), scan.valid());
    // The records read before the check stopped (all of them in a valid file).
    PrintLine("records=" + std::to_string(scan.records.size()));
    for (const std::string& line : scan.records) {
        const HistoryRecord r = SplitRecordLine(line);
        PrintValueLine(FromCp1251(r.time + "|" + r.date + "|" + r.players + "|" + r.games + "|" +
                                  r.result + "|" + r.rating + "|" + r.kind));
    }
    return code;
}

}  // namespace falbrin::cli

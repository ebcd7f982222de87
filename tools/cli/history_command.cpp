// falbrin-cli history: the program's verdict on a history file, then its records.
#include <string>

#include "common/cp1251.h"
#include "records/file_bytes.h"
#include "records/history_files.h"
#include "tools/cli/file_verdict.h"
#include "tools/cli/records_commands.h"

namespace falbrin::cli {

namespace {

using namespace records;

std::string_view Reason(HistoryFault fault) {
    switch (fault) {
        case HistoryFault::kMissing:
            return "missing";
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
    const HistoryFileCheck check = CheckHistoryPath(path);
    const int code = PrintVerdict(Reason(check.fault), check.valid());
    // The records read before the check stopped (all of them in a valid file).
    if (const auto bytes = ReadFileBytes(path)) {
        const HistoryScan scan = ScanHistory(*bytes);
        PrintLine("records=" + std::to_string(scan.records.size()));
        for (const std::string& line : scan.records) {
            const HistoryRecord r = SplitRecordLine(line);
            PrintValueLine(FromCp1251(r.time + "|" + r.date + "|" + r.players + "|" + r.games +
                                      "|" + r.result + "|" + r.rating + "|" + r.kind));
        }
    }
    return code;
}

}  // namespace falbrin::cli

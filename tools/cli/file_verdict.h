// What the file commands of falbrin-cli share: their one FILE argument, and the first line of
// their output, "valid=1" or "valid=0 reason=<why>".
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "records/file_bytes.h"
#include "tools/cli/commands.h"
#include "tools/cli/print_line.h"

namespace falbrin::cli {

/// The FILE of a command that takes exactly one; prints the usage when the arguments differ.
inline std::optional<std::filesystem::path> FileArgument(Args args, std::string_view command) {
    if (args.size() != 1) {
        std::fprintf(stderr, "error: wrong arguments\nusage: falbrin-cli %.*s FILE\n",
                     static_cast<int>(command.size()), command.data());
        return std::nullopt;
    }
    return std::filesystem::path(std::string(args.front()));
}

/// Prints the verdict line and returns the command's exit code (0 valid, 1 not).
inline int PrintVerdict(std::string_view reason_when_invalid, bool valid) {
    if (valid) {
        PrintLine("valid=1");
        return 0;
    }
    PrintLine("valid=0 reason=" + std::string(reason_when_invalid));
    return 1;
}

/// The bytes of FILE; when the file cannot be used, prints the verdict with the reason
/// (missing, unreadable, not a regular file, too large) and returns nothing.
inline std::optional<std::string> ReadOrPrintVerdict(const std::filesystem::path& path) {
    records::DataFile file = records::ReadDataFile(path);
    if (!file.bytes) {
        PrintVerdict(records::FileFaultReason(file.fault), false);
    }
    return std::move(file.bytes);
}

}  // namespace falbrin::cli

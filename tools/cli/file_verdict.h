// The first line of every file command of falbrin-cli: "valid=1", or "valid=0 reason=<why>".
#pragma once

#include <string>
#include <string_view>

#include "tools/cli/print_line.h"

namespace falbrin::cli {

/// Prints the verdict line and returns the command's exit code (0 valid, 1 not).
inline int PrintVerdict(std::string_view reason_when_invalid, bool valid) {
    if (valid) {
        PrintLine("valid=1");
        return 0;
    }
    PrintLine("valid=0 reason=" + std::string(reason_when_invalid));
    return 1;
}

}  // namespace falbrin::cli

// Writing one line of a command's output: a line of text as it stands, or a line that shows
// values read from a file, escaped (tools/cli/escaped_text.h) so that it stays one line.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "tools/cli/escaped_text.h"

namespace falbrin::cli {

/// Writes the text and a line feed to standard output.
inline void PrintLine(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

/// Writes the text and a line feed and sends them on at once (a script reads the lines of a
/// network command as the games go).
inline void PrintLineNow(std::string_view text) {
    PrintLine(text);
    std::fflush(stdout);
}

/// The line of a deal's or a game's totals from one side ("deal 3: own=120 other=42"), as the
/// network commands print them.
inline std::string TotalsLine(std::string_view what, int number, int own, int other) {
    return std::string(what) + " " + std::to_string(number) + ": own=" + std::to_string(own) +
           " other=" + std::to_string(other);
}

/// Writes a line made of values from a file, their control characters escaped.
inline void PrintValueLine(std::string_view text) {
    PrintLine(EscapedText(text));
}

/// Writes `name=value`, the value's control characters escaped.
inline void PrintField(std::string_view name, std::string_view value) {
    PrintLine(std::string(name) + "=" + EscapedText(value));
}

}  // namespace falbrin::cli

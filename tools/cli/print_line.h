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

/// Writes a line made of values from a file, their control characters escaped.
inline void PrintValueLine(std::string_view text) {
    PrintLine(EscapedText(text));
}

/// Writes `name=value`, the value's control characters escaped.
inline void PrintField(std::string_view name, std::string_view value) {
    PrintLine(std::string(name) + "=" + EscapedText(value));
}

}  // namespace falbrin::cli

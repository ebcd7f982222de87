// Writing one line of a command's output as it stands, NUL bytes and all.
#pragma once

#include <cstdio>
#include <string_view>

namespace falbrin::cli {

/// Writes the text and a line feed to standard output.
inline void PrintLine(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace falbrin::cli

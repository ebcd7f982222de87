// Reading the program's own line-based text data (the word table, the calendar table): UTF-8,
// one item a line; blank lines and lines starting with '#' are comments, and a "\r" before the
// end of a line is dropped.
#pragma once

#include <string_view>

namespace falbrin {

/// Calls visit(lineNumber, line) for every line of data that is not blank or a comment;
/// lines are numbered from 1.
template <typename Visit>
void ForEachDataLine(std::string_view data, Visit&& visit) {
    int lineNumber = 0;
    while (!data.empty()) {
        const auto end = data.find('\n');
        std::string_view line = data.substr(0, end);
        data = (end == std::string_view::npos) ? std::string_view{} : data.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        visit(lineNumber, line);
    }
}

}  // namespace falbrin

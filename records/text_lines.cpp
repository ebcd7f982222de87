/*
 * Splits file bytes at CR LF, lone LF or lone CR, and joins lines back with CR LF after each.
 */
#include "records/text_lines.h"

namespace falbrin::records {

std::vector<std::string> SplitLines(std::string_view bytes, std::size_t max_lines) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A trailing ending yields no empty last line, since the loop stops when start reaches the
    // end; empty bytes give no lines.
    while (start < bytes.size() && (max_lines == 0 || lines.size() < max_lines)) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        // CR followed by LF is one ending; "a\r\rb" gives "a", "", "b".
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

std::string JoinLines(std::span<const std::string> lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += kLineEnd;
    }
    return out;
}

}  // namespace falbrin::records

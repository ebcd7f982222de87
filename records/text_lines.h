// Lines of the program's 8-bit text files. Every data file is read line by line: a line ends at
// CR LF, at a lone LF or at a lone CR, and a last line without an ending still counts. Files are
// written with CR LF after every line, the line ending of the program folder's files everywhere.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace falbrin::records {

/// The line ending written after every line.
inline constexpr std::string_view kLineEnd = "\r\n";

/// Splits file bytes into lines; with max_lines > 0 reading stops after that many lines.
std::vector<std::string> SplitLines(std::string_view bytes, std::size_t max_lines = 0);

/// Joins lines into file bytes, each line followed by CR LF.
std::string JoinLines(std::span<const std::string> lines);

}  // namespace falbrin::records

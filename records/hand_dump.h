// The hand dump (F12): the texts of both hands as the deal last recorded them, once the stock ran
// out, in a small file beside the program, for checking a deal by hand. Player 1's line starts
// with "Co: ", the human's with "Me: "; each line ends with a carriage return and a line feed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace falbrin::records {

/// The name of the dump file in the program folder.
inline constexpr std::string_view kHandDumpFileName = "Falbrin.error";

/// The two lines of the dump.
std::string HandDumpText(std::string_view player1, std::string_view player2);
/// Writes the dump through the atomic writer; false (with what failed in error) when the file
/// could not be written, leaving any old one as it was.
bool WriteHandDump(const std::filesystem::path& file, std::string_view player1,
                   std::string_view player2, std::string* error = nullptr);

}  // namespace falbrin::records

/*
 * Formats the two hands as prefixed lines and hands the whole text to the atomic writer, so a
 * failed write leaves any old dump as it was.
 */
#include "records/hand_dump.h"

#include "common/atomic_file.h"

namespace falbrin::records {

namespace {

constexpr std::string_view kPlayer1Prefix = "Co: ";
constexpr std::string_view kPlayer2Prefix = "Me: ";
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string HandDumpText(std::string_view player1, std::string_view player2) {
    std::string text;
    // Player 1's line comes first, then the human's, with each hand appended as given.
    for (const auto& [prefix, hand] :
         {std::pair{kPlayer1Prefix, player1}, {kPlayer2Prefix, player2}}) {
        text.append(prefix).append(hand).append(kLineEnd);
    }
    return text;
}

bool WriteHandDump(const std::filesystem::path& file, std::string_view player1,
                   std::string_view player2, std::string* error) {
    return WriteFileAtomically(file, HandDumpText(player1, player2), error);
}

}  // namespace falbrin::records

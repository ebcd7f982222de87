/*
 * Handles the chat strip: it picks a seat's colour, shortens a line with a width measure the
 * caller supplies, and keeps the last four lines in a fixed array, in order.
 */
#include "table/chat_lines.h"

#include <algorithm>

namespace falbrin::table {

namespace {

constexpr std::array<ColourValue, 4> kSeatColours{128, 8388608, 32768, 32896};

/// The length of the text without its last UTF-8 character.
std::size_t WithoutLastCharacter(std::string_view text) {
    // Steps back over continuation bytes to the lead byte. For "abé" (a, b, C3, A9) it skips A9,
    // stops at C3 and returns 2. Empty text gives 0.
    std::size_t end = text.size();
    while (end > 0) {
        --end;
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
            break;
        }
    }
    return end;
}

}  // namespace

ColourValue ChatSeatColour(int seat) {
    if (seat < 1 || seat > static_cast<int>(kSeatColours.size())) {
        return kColourBlack;
    }
    // Seats 1 to 4 map to table entries 0 to 3.
    return kSeatColours[static_cast<std::size_t>(seat - 1)];
}

std::string ShortenChatLine(std::string_view text, int limit,
                            const std::function<int(std::string_view)>& width) {
    std::string_view kept = text;
    int cuts = 0;
    // The loop stops when the text fits, when it is empty, or after 12 cuts. After 12 cuts the
    // line may still be wider than the limit.
    while (cuts < kMostChatCuts && !kept.empty() && width(kept) > limit) {
        kept = kept.substr(0, WithoutLastCharacter(kept));
        ++cuts;
    }
    std::string line(kept);
    if (cuts > 0) {
        line += "...";
    }
    return line;
}

void ChatLines::Add(ChatLine line) {
    if (count_ == kChatLines) {
        // When full, the oldest line rotates to the end and is overwritten below, so the new line
        // lands at index 3.
        std::rotate(lines_.begin(), lines_.begin() + 1, lines_.end());
        --count_;
    }
    lines_[count_] = std::move(line);
    ++count_;
}

}  // namespace falbrin::table

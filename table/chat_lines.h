// The lines of the table chat strip: at most four, each a text and the colour of the seat that
// wrote it (1 dark red, 2 navy, 3 green, 4 olive), the oldest dropped when a fifth comes; and the
// shortening of a line that is wider than the strip: its last character goes, at most 12 times,
// and "..." marks a cut line. How wide a text is belongs to the font, so the caller measures.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "common/colour_value.h"

namespace falbrin::table {

/// Lines the strip shows.
inline constexpr std::size_t kChatLines = 4;
/// The widest a line may be, in design units, before it is shortened.
inline constexpr int kChatLineWidth = 85;
/// Characters a line loses at most.
inline constexpr int kMostChatCuts = 12;
/// The line height and where the lines stand in the strip (design units): line j (1..4) at
/// x = kChatLineLeft, y = kChatLineHeight * j + kChatLineTopOffset.
inline constexpr int kChatLineHeight = 14;
inline constexpr int kChatLineLeft = 20;
inline constexpr int kChatLineTopOffset = 3;

/// The colour of a seat's lines; seats outside 1..4 write in black.
ColourValue ChatSeatColour(int seat);

/// A UTF-8 text shortened until `width` says it fits `limit`: its last character removed while
/// it is wider, at most kMostChatCuts times; "..." appended when anything was removed.
std::string ShortenChatLine(std::string_view text, int limit,
                            const std::function<int(std::string_view)>& width);

struct ChatLine {
    std::string text;  ///< UTF-8
    ColourValue colour = 0;
    friend bool operator==(const ChatLine&, const ChatLine&) = default;
};

class ChatLines {
  public:
    /// Adds a line at the bottom; the oldest goes when four are shown.
    void Add(ChatLine line);
    /// Empties the strip (the first deal of a network game).
    void Clear() { count_ = 0; }
    std::size_t size() const { return count_; }
    /// Line i from the top, 0-based.
    const ChatLine& operator[](std::size_t i) const { return lines_[i]; }

  private:
    std::array<ChatLine, kChatLines> lines_{};
    std::size_t count_ = 0;
};

}  // namespace falbrin::table

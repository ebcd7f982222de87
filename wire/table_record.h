// The records of the online tournament table: every message between a seat and the game server
// travels as a record of 20 characters (the message, "#" up to 20, the sender's seat digit as the
// 20th), except the deal record the game server makes, which is laid out as the deal message of
// the local-network game (323 characters, both rule options on). A reader cuts a byte stream
// into records and never holds more than a bounded number of bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/pile.h"
#include "wire/protocol_deal.h"

namespace falbrin::net {

inline constexpr std::size_t kTableRecordLength = 20;
inline constexpr std::size_t kDealRecordLength = kDealMessageSize;

/// The message made into a record: "#" appended up to 20 characters, then the 20th character
/// replaced by the seat digit.
std::string FrameTableRecord(std::string_view message, int seat);

/// The text of a record up to its first "#" (a chat line's text, a command's word).
std::string_view RecordText(std::string_view record);

/// The seat digit of a record (its 20th character): 1 or 2, or 0 when it is neither.
int RecordSeat(std::string_view record);

/// "b", the 64 cards in pack order as their two bytes, their 64 strength digits, their 64 point
/// values as two digits, and both rule options on (the byte of "И" twice).
std::string DealRecord(const game::Pile<game::kCardsInPack>& pack);

/// The final results of a game, seat 1 then seat 2, as the "o" record carries them: "o" and each
/// result as a decimal integer left-padded with blanks to 5 characters.
struct TableResult {
    int seat1 = 0;
    int seat2 = 0;
};
std::string ResultMessage(TableResult result);
/// Reads an "o" record; nothing when the two numbers are not there.
std::optional<TableResult> ReadResultRecord(std::string_view record);

/// Cuts a stream into 20-character records.
class TableRecordReader {
  public:
    /// At most this many bytes wait for the rest of their record.
    static constexpr std::size_t kMaxPending = 4096;

    /// Adds bytes that arrived; false (and nothing kept) when more would wait than allowed.
    bool Append(std::string_view bytes);
    /// The next whole record, if one is there.
    std::optional<std::string> Next();

  private:
    std::string pending_;
    std::size_t start_ = 0;
};

}  // namespace falbrin::net

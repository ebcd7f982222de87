// The online table's records: there both copies are clients of the game server, which relays
// every message from one seat to the other and makes the deals. Every message travels as a record
// of 20 characters: "#" is appended until the message is 20 long and the 20th character is then
// the sender's seat digit ("connect1" from seat 1 is "connect1###########1"). The game server's
// deal record is the 323-character deal message; it is read by position. The moves are those of
// the local network (protocol_reader.h), read one per record.
//
// The reader takes a stream, not single reads: TCP may cut a record or a deal anywhere, so a
// record or deal cut off by the end of a read is handed back as unfinished and read whole once
// its rest arrives (protocol_stream.h keeps it), and records behind a deal in the same read are
// read in turn rather than dropped (the deal's length is known). A record whose seat digit is
// not "1" or "2" is no record of a seat and is ignored.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "wire/protocol_reader.h"
#include "wire/table_record.h"

namespace falbrin::net {

/// Length of a record.
inline constexpr std::size_t kRelayRecordSize = kTableRecordLength;

/// The seat joins its table: "connect" and the seat digit.
std::string JoinTableMessage(int seat);
/// The own move clock ran out.
inline constexpr std::string_view kTimeOutMessage = "TOut";
/// The player leaves his seat.
inline constexpr std::string_view kLeaveSeatMessage = "disA";

/// A message as a record from a seat (1 or 2): padded with "#" to 20 characters, the 20th
/// replaced by the seat digit. Every message the program sends is shorter than 20 characters.
std::string FrameRelayRecord(std::string_view message, int seat);

/// Reads the game server's bytes record by record: a chat line ("s", the text up to its first
/// "#", the sender's seat from character 20), a deal (323 characters read by position), a move
/// (as a seat of the online table reads it), "a" (the opponent left), "T" (the opponent's clock
/// ran out). A record with another seat digit comes back as Unknown. A record or deal cut short
/// by the end of the bytes comes back as unfinished. The game server's deal record may be longer
/// than the deal's 323 characters, padded with "#": the padding after a deal (also at the start
/// of the bytes when inDealPadding, the previous bytes having ended in it) comes back as Unknown
/// bytes, and the records behind it are read in turn.
Reading ReadRelayRecords(std::string_view bytes, bool inDealPadding = false);

}  // namespace falbrin::net

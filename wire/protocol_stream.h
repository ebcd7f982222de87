// The receiving end of a connection between the socket and the deal flow, on the local network
// or at the online table: every read goes in, the actions come out one at a time in arrival
// order. Between the two it
//  - joins a deal message that the network split across two reads (its length is fixed, so the
//    rest is known to belong to it; peers that send it in one piece are read as before), and on
//    the online table also a 20-character record split across reads;
//  - holds the actions until the owner is ready for them, so that a message arriving while a
//    card flies or a pause runs is applied after it, never inside it;
//  - keeps its memory bounded: a read larger than the limit, a long stretch of bytes that match
//    no message, too many actions waiting, or a deal that is not the double pack end the stream
//    with a reason, and the owner drops the connection.
// The socket layer caps its own read buffer at Limits::maxRead, so a read is never larger.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "wire/protocol_reader.h"

namespace falbrin::net {

/// Why a stream ended; None while it is open.
enum class DropReason : std::uint8_t {
    None,
    ReadTooLarge,    // one read larger than the limit
    TooMuchUnknown,  // too many bytes in a row that match no message
    TooManyWaiting,  // too many actions waiting for the owner
    BadDeal,         // a deal message whose pack is not the double pack
};

class PeerStream {
  public:
    struct Limits {
        /// The largest read taken (the longest message is 323 bytes).
        std::size_t maxRead = 64 * 1024;
        /// Bytes in a row that match no message before the stream ends.
        std::size_t maxUnknown = 64 * 1024;
        /// Actions waiting for the owner before the stream ends (a real peer sends a few per
        /// trick).
        std::size_t maxWaiting = 256;
    };

    PeerStream() = default;
    explicit PeerStream(Limits limits) : limits_(limits) {}

    /// Takes one read, as the socket returned it, read in the receiver's context at arrival.
    /// Returns why the stream ended, None while it stays open. An ended stream takes nothing.
    DropReason Feed(std::string_view bytes, const ReaderContext& context);
    /// Takes one read of the online game server's connection (records, protocol_relay.h).
    DropReason FeedRecords(std::string_view bytes);
    /// The next action in arrival order; nothing when none waits. Unknown bytes and "abort"
    /// never come out.
    std::optional<Action> Next();

    /// Why the stream ended, None while it is open.
    DropReason dropReason() const { return dropped_; }
    /// Bytes held for a deal message (or online record) that is not complete yet.
    std::size_t heldBytes() const { return heldDeal_.size(); }
    /// Actions waiting for the owner.
    std::size_t waiting() const { return waiting_.size(); }
    /// Forgets everything held and waiting and opens the stream again (a new connection).
    void Reset();

  private:
    void Take(const Reading& reading);
    DropReason End(DropReason reason);

    Limits limits_;
    std::string heldDeal_;
    bool inDealPadding_ = false;  // the last read ended in a deal record's padding
    std::deque<Action> waiting_;
    std::size_t unknownRun_ = 0;
    DropReason dropped_ = DropReason::None;
};

/// A short English text for a drop reason, for logs.
std::string_view DropReasonText(DropReason reason);

}  // namespace falbrin::net

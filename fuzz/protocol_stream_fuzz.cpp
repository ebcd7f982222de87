// The protocol's readers, stream and session on arbitrary bytes from a peer.
// The first byte picks the receiving side and handshake state; the rest is cut into reads at
// every byte 0xFF (the marker is dropped), as the network might cut it.
// Readers (local network and online records): every byte of a read belongs to exactly one
// action or to the unfinished deal; a deal read back builds the same bytes again; positions are
// digits.
// Stream (local network and online records): it never holds more than one unfinished deal nor
// more actions than its limit, and what comes out passes through the check against a table that
// has no deal.
// Session: a handshake connects at most once and only a server answers one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/deal_state.h"
#include "wire/protocol_guard.h"
#include "wire/protocol_relay.h"
#include "wire/protocol_session.h"
#include "wire/protocol_stream.h"

namespace {

using namespace falbrin::net;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckReading(std::string_view read, const Reading& reading) {
    std::size_t taken = reading.unfinished.size();
    for (const Action& action : reading.actions) {
        taken += action.length;
        Require(action.position >= 0 && action.position <= 9);
        if (action.kind == ActionKind::Deal) {
            Require(ParseDealMessage(BuildDealMessage(action.deal)) == action.deal);
        }
        Require(!Describe(action).empty());
    }
    Require(taken == read.size());
    Require(reading.unfinished.size() < kDealMessageSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const ReaderContext context{static_cast<NetRole>(data[0] % 3),
                                static_cast<LanLinkState>((data[0] / 3) % 3)};
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    PeerStream::Limits limits;
    limits.maxRead = 1024;
    limits.maxUnknown = 2048;
    limits.maxWaiting = 16;
    PeerStream stream(limits);
    PeerStream records(limits);
    LanSession session(context.role, "Anna", limits);
    session.Open();
    int connections = 0;
    const falbrin::game::DealState noDeal;
    while (true) {
        const std::size_t cut = rest.find('\xFF');
        const std::string_view read = rest.substr(0, cut);
        CheckReading(read, ReadLanBytes(read, context));
        CheckReading(read, ReadRelayRecords(read));
        stream.Feed(read, context);
        Require(stream.heldBytes() < kDealMessageSize);
        records.FeedRecords(read);
        Require(records.heldBytes() < kDealMessageSize);
        Require(records.waiting() <= limits.maxWaiting);
        while (const auto action = records.Next()) {
            Require(action->kind != ActionKind::Unknown && action->kind != ActionKind::Abort);
        }
        Require(stream.waiting() <= limits.maxWaiting);
        // Drain every other read, so that some actions wait across reads.
        if (read.size() % 2 == 0) {
            while (const auto action = stream.Next()) {
                CheckReceived(*action, noDeal, false);
            }
        }
        session.Receive(read);
        while (const auto event = session.Next()) {
            connections += event->connected ? 1 : 0;
            Require(event->reply.empty() || (event->connected && context.role == NetRole::Server));
        }
        Require(connections <= 1);
        if (cut == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(cut + 1);
    }
    return 0;
}

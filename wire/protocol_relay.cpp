#include "wire/protocol_relay.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "wire/protocol_messages.h"

namespace falbrin::net {

namespace {

constexpr char kPad = '#';
constexpr std::size_t kSeatAt = kRelayRecordSize - 1;

// One whole record; its seat digit has been checked.
Action ReadRecord(std::string_view record) {
    Action action;
    switch (record[0]) {
        case kChatLead: {
            // The text ends at the first "#"; the seat's own character is never text.
            const std::string_view body = record.substr(1, kSeatAt - 1);
            action.kind = ActionKind::Chat;
            action.text = ReceivedText(body.substr(0, body.find(kPad)));
            action.seat = RecordSeat(record);
            break;
        }
        case 'h':
        case 'x':
            action = ReadMove(record, MoveReader::OnlineSeat);
            break;
        case 'a':
            action.kind = ActionKind::OpponentLeft;
            break;
        case 'T':
            action.kind = ActionKind::OpponentTimeUp;
            break;
        default:
            break;
    }
    action.length = record.size();
    return action;
}

}  // namespace

std::string JoinTableMessage(int seat) {
    assert(seat == 1 || seat == 2);
    return "connect" + std::to_string(seat);
}

std::string FrameRelayRecord(std::string_view message, int seat) {
    assert(seat == 1 || seat == 2);
    return FrameTableRecord(message, seat);
}

Reading ReadRelayRecords(std::string_view bytes, bool inDealPadding) {
    Reading reading;
    std::string_view rest = bytes;
    bool padding = inDealPadding;
    while (!rest.empty()) {
        if (padding) {
            // A longer deal record: its fields are read, the "#" behind them are not.
            const std::size_t pad = std::min(rest.find_first_not_of(kPad), rest.size());
            if (pad > 0) {
                Action unknown;
                unknown.length = pad;
                reading.Add(std::move(unknown));
                rest.remove_prefix(pad);
                if (rest.empty()) {
                    break;
                }
            }
            padding = false;
        }
        // A deal: read by position once it is whole; what follows it is the next record.
        const std::size_t size = rest[0] == kDealLead ? kDealMessageSize : kRelayRecordSize;
        if (rest.size() < size) {
            reading.unfinished = rest;
            break;
        }
        const std::string_view record = rest.substr(0, size);
        if (size == kDealMessageSize) {
            reading.Add(DealAction(record));
            padding = true;
        } else if (RecordSeat(record) == 0) {
            // No seat sent this: a record out of range is ignored.
            Action unknown;
            unknown.length = size;
            reading.Add(std::move(unknown));
        } else {
            reading.Add(ReadRecord(record));
        }
        rest.remove_prefix(size);
    }
    reading.inDealPadding = padding && reading.unfinished.empty();
    return reading;
}

}  // namespace falbrin::net

#include "net/protocol_relay.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "net/protocol_messages.h"

namespace falbrin::net {

namespace {

constexpr char kPad = '#';
constexpr std::size_t kSeatAt = kRelayRecordSize - 1;

// One record (the first 20 characters of rest, or fewer at the end of the read).
Action ReadRecord(std::string_view record) {
    Action action;
    switch (record[0]) {
        case kChatLead: {
            // The text ends at the first "#"; the seat's own character is never text.
            const std::string_view body = record.substr(1, kSeatAt - 1);
            action.kind = ActionKind::Chat;
            action.text = ReceivedText(body.substr(0, body.find(kPad)));
            const char seat = record.size() > kSeatAt ? record[kSeatAt] : '\0';
            action.seat = seat >= '0' && seat <= '9' ? seat - '0' : 0;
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
    std::string record(message);
    if (record.size() < kRelayRecordSize) {
        record.resize(kRelayRecordSize, kPad);
    }
    record[kSeatAt] = static_cast<char>('0' + seat);
    return record;
}

Reading ReadRelayRecords(std::string_view bytes) {
    Reading reading;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        // 2. A deal record: read by position; the read ends with it.
        if (rest[0] == kDealLead) {
            if (rest.size() < kDealMessageSize) {
                reading.unfinishedDeal = rest;
                break;
            }
            Action deal = DealAction(rest);
            deal.length = rest.size();
            reading.Add(std::move(deal));
            break;
        }
        // 1., 3.–5. Chat, moves, the opponent's leaving and running out of time.
        reading.Add(ReadRecord(rest.substr(0, kRelayRecordSize)));
        // 6. The next record.
        rest.remove_prefix(std::min(rest.size(), kRelayRecordSize));
    }
    return reading;
}

}  // namespace falbrin::net

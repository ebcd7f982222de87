/*
 * Turns socket reads into a first-in, first-out queue of actions. Feed completes a deal message
 * held from an earlier read before reading the rest with ReadLanBytes, while FeedRecords puts the
 * held bytes in front of the new read for ReadRelayRecords. Take screens each Reading and queues
 * it for Next. Once End records a reason, every feed returns it without reading until Reset.
 */
#include "wire/protocol_stream.h"

#include <algorithm>

#include "wire/protocol_relay.h"

namespace falbrin::net {

DropReason PeerStream::Feed(std::string_view bytes, const ReaderContext& context) {
    if (dropped_ != DropReason::None) {
        return dropped_;
    }
    if (bytes.size() > limits_.maxRead) {
        return End(DropReason::ReadTooLarge);
    }
    // 1. A deal message begun in an earlier read takes the bytes it still lacks first.
    if (!heldDeal_.empty()) {
        // Example: 100 held bytes lack 223; a read of 50 is all taken, 150 are held and nothing is
        // read yet.
        const std::size_t lacking = kDealMessageSize - heldDeal_.size();
        const std::size_t taken = std::min(lacking, bytes.size());
        heldDeal_.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (heldDeal_.size() < kDealMessageSize) {
            return dropped_;
        }
        const std::string deal = std::move(heldDeal_);
        heldDeal_.clear();
        Take(ReadLanBytes(deal, context));
        if (dropped_ != DropReason::None || bytes.empty()) {
            return dropped_;
        }
    }
    // 2. The rest of the read; a deal message it leaves unfinished waits for the next read.
    const Reading reading = ReadLanBytes(bytes, context);
    Take(reading);
    if (dropped_ == DropReason::None) {
        // assign copies the bytes, since the view points into bytes, which the stream does not
        // own.
        heldDeal_.assign(reading.unfinished);
    }
    return dropped_;
}

DropReason PeerStream::FeedRecords(std::string_view bytes) {
    if (dropped_ != DropReason::None) {
        return dropped_;
    }
    if (bytes.size() > limits_.maxRead) {
        return End(DropReason::ReadTooLarge);
    }
    // What an earlier read left unfinished (less than one deal) is read again with this one.
    std::string joined = std::move(heldDeal_);
    heldDeal_.clear();
    joined.append(bytes);
    const Reading reading = ReadRelayRecords(joined, inDealPadding_);
    Take(reading);
    if (dropped_ == DropReason::None) {
        heldDeal_.assign(reading.unfinished);
        inDealPadding_ = reading.inDealPadding;
    }
    return dropped_;
}

void PeerStream::Take(const Reading& reading) {
    for (const Action& action : reading.actions) {
        switch (action.kind) {
            case ActionKind::Unknown:
                // The run adds up across readings and reads until a known action, an abort or an
                // unfinished message resets it: with the default 65536, stretches of 40000 then
                // 30000 bytes end the stream.
                unknownRun_ += action.length;
                if (unknownRun_ > limits_.maxUnknown) {
                    End(DropReason::TooMuchUnknown);
                    return;
                }
                continue;
            case ActionKind::BadDeal:
                End(DropReason::BadDeal);
                return;
            case ActionKind::Abort:
                unknownRun_ = 0;
                continue;
            default:
                unknownRun_ = 0;
                waiting_.push_back(action);
                // With the default 256, the 257th action not yet taken with Next ends the stream.
                if (waiting_.size() > limits_.maxWaiting) {
                    End(DropReason::TooManyWaiting);
                    return;
                }
        }
    }
    if (!reading.unfinished.empty()) {
        unknownRun_ = 0;
    }
}

std::optional<Action> PeerStream::Next() {
    if (waiting_.empty()) {
        return std::nullopt;
    }
    Action action = std::move(waiting_.front());
    waiting_.pop_front();
    return action;
}

void PeerStream::Reset() {
    heldDeal_.clear();
    inDealPadding_ = false;
    waiting_.clear();
    unknownRun_ = 0;
    dropped_ = DropReason::None;
}

// unknownRun_ and inDealPadding_ are left as they are; only Reset clears them and reopens the
// stream.
DropReason PeerStream::End(DropReason reason) {
    // Nothing more is applied from a peer that is being dropped.
    heldDeal_.clear();
    waiting_.clear();
    dropped_ = reason;
    return reason;
}

std::string_view DropReasonText(DropReason reason) {
    switch (reason) {
        case DropReason::None:
            return "open";
        case DropReason::ReadTooLarge:
            return "a read larger than any message";
        case DropReason::TooMuchUnknown:
            return "too many bytes that match no message";
        case DropReason::TooManyWaiting:
            return "too many messages waiting";
        case DropReason::BadDeal:
            return "a deal that is not the double pack";
    }
    return "?";
}

}  // namespace falbrin::net

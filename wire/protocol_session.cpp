#include "wire/protocol_session.h"

#include <utility>

#include "wire/protocol_messages.h"

namespace falbrin::net {

LanSession::LanSession(NetRole role, std::string ownName, PeerStream::Limits limits)
    : role_(role), ownName_(std::move(ownName)), stream_(limits) {}

void LanSession::Open() {
    Close();
    link_ = LanLinkState::Waiting;
    // The client waits for the server's first deal from the moment it starts connecting.
    awaitingFirstDeal_ = role_ == NetRole::Client;
}

void LanSession::Close() {
    link_ = LanLinkState::Idle;
    stream_.Reset();
    opponentName_.clear();
    handshakeSent_ = false;
    awaitingFirstDeal_ = false;
}

std::string LanSession::ClientReady() {
    if (role_ != NetRole::Client || link_ != LanLinkState::Waiting || handshakeSent_) {
        return {};
    }
    handshakeSent_ = true;
    return HandshakeMessage(ownName_);
}

DropReason LanSession::Receive(std::string_view bytes) {
    if (link_ == LanLinkState::Idle) {
        return DropReason::None;
    }
    return stream_.Feed(bytes, ReaderContext{role_, link_});
}

std::optional<SessionEvent> LanSession::Next() {
    while (std::optional<Action> action = stream_.Next()) {
        SessionEvent event;
        event.action = std::move(*action);
        const ActionKind kind = event.action.kind;
        if (kind == ActionKind::HandshakeRequest || kind == ActionKind::HandshakeReply) {
            if (!TakeHandshake(event)) {
                continue;
            }
        } else if (kind == ActionKind::Deal) {
            awaitingFirstDeal_ = false;
        }
        return event;
    }
    return std::nullopt;
}

bool LanSession::TakeHandshake(SessionEvent& event) {
    // The reader gives the server only requests and the client only replies, both read while
    // waiting; by the time one is handled the link may have moved on.
    if (link_ != LanLinkState::Waiting) {
        return false;
    }
    link_ = LanLinkState::Connected;
    opponentName_ = event.action.text;
    event.connected = true;
    if (role_ == NetRole::Server) {
        event.reply = HandshakeReplyMessage(ownName_);
    }
    return true;
}

}  // namespace falbrin::net

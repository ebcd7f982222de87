// The handshake of a local-network game for both sides, as a state machine without sockets: the
// window's socket handlers and the headless peer of falbrin-cli drive it with what their sockets
// report, send what it hands back, and apply the actions it gives out one at a time.
//
//   server: Open (listening) ... Receive the client's "zib3825connect1" + name ... Next gives the
//           handshake with the reply "connect2" + own name to send; the link is Connected.
//   client: Open (connecting) ... ClientReady gives the handshake to send ... Receive the
//           server's "connect2" + name ... Next gives it; the link is Connected.
// A handshake with another game identifier or constant is not answered: the server keeps
// waiting. A handshake is handled in its turn among the actions, so the link state changes when
// the owner takes it; one that arrives when no longer waiting is dropped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wire/protocol_roles.h"
#include "wire/protocol_stream.h"

namespace falbrin::net {

/// One thing the peer sent, as the owner is to handle it.
struct SessionEvent {
    Action action;
    /// Bytes to send to the peer now: the server's answer to the handshake; usually empty.
    std::string reply;
    /// The handshake completed with this event.
    bool connected = false;
};

class LanSession {
  public:
    /// ownName is the player's name (UTF-8); it travels in Windows-1251.
    LanSession(NetRole role, std::string ownName, PeerStream::Limits limits = {});

    NetRole role() const { return role_; }
    LanLinkState link() const { return link_; }
    const std::string& ownName() const { return ownName_; }
    /// The peer's name from its handshake; empty before.
    const std::string& opponentName() const { return opponentName_; }
    /// True on the client from Open until the first deal has been taken out with Next.
    bool awaitingFirstDeal() const { return awaitingFirstDeal_; }

    /// The server starts listening, the client starts connecting: the link is Waiting.
    void Open();
    /// Cancel, disconnect or the end of the game: the link is Idle and everything received and
    /// not yet handled is forgotten.
    void Close();
    /// The client's socket is connected and ready to write: the handshake to send, once, while
    /// waiting; empty otherwise.
    std::string ClientReady();
    /// One read of the socket. Returns why the connection must be dropped, None while it is
    /// sound. Reads that arrive while the link is Idle are ignored.
    DropReason Receive(std::string_view bytes);
    /// The next thing to handle, in arrival order; nothing when nothing waits.
    std::optional<SessionEvent> Next();

  private:
    // Handles a handshake when its turn comes; false when it is stale and dropped.
    bool TakeHandshake(SessionEvent& event);

    NetRole role_;
    std::string ownName_;
    PeerStream stream_;
    LanLinkState link_ = LanLinkState::Idle;
    std::string opponentName_;
    bool handshakeSent_ = false;
    bool awaitingFirstDeal_ = false;
};

}  // namespace falbrin::net

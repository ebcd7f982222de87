// One side of a local-network game, without sockets or windows: the window and falbrin-cli's
// headless peer each own one, feed it what their socket reports (connected, each read, closed)
// and hear back what to write and what to show. Between the two it runs the handshake
// (LanSession), takes the server's deals over on the client (the first one since joining, the
// next ones of a game, and a deal that arrives after a finished game as the first of a new game),
// replays the peer's moves as player 1's through the deal flow after protocol_guard's check (a
// position outside the acting hand or a move while no deal runs is ignored), and turns what the
// flow tells the peer into the protocol's bytes.
//
// Received actions are handled one at a time, in arrival order, and never inside another action:
// not while the owner holds the driver (a card flying, a pause the owner runs itself), not while
// the deal flow runs an action, and not inside one another (a read that arrives while an action is
// being applied waits behind it). The owner resumes with Resume, and after each of its own
// actions calls AfterOwnAction, which handles what waited and reports a deal or game that ended.
// A disconnect, or a peer dropped for what no real peer sends, is reported after everything that
// arrived before it has been handled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/peer_progress.h"
#include "game/deal_flow.h"
#include "game/network_peer.h"
#include "wire/protocol_guard.h"
#include "wire/protocol_session.h"

namespace falbrin::net {

/// What a side of a local-network game must do and show; every method but Write may be left
/// as it is.
class LanDriverOwner : public TableOwner {
  public:
    /// Bytes to send to the peer with one socket write.
    virtual void Write(std::string_view bytes) = 0;
    /// The handshake is done; the opponent's name came with it.
    virtual void Connected(const std::string& opponentName) { (void)opponentName; }
    /// A chat line arrived (UTF-8, control characters as "?").
    virtual void ChatLine(const std::string& text) { (void)text; }
    /// The peer closed the connection. gameRunning: a game was on the table and not over (the
    /// window shows "... has interrupted game!"); false after a finished game or before one.
    virtual void PeerLeft(bool gameRunning) { (void)gameRunning; }
    /// The peer sent what no real peer sends (a read or a run of unknown bytes beyond the caps,
    /// too many messages waiting, a deal that is not the double pack): the driver reads nothing
    /// more; the owner closes the socket and shows the disconnect message.
    virtual void Dropped(DropReason reason, bool gameRunning) {
        (void)reason;
        (void)gameRunning;
    }
};

class LanDriver final : public game::NetworkPeer {
  public:
    /// ownName is the player's name (UTF-8).
    LanDriver(NetRole role, std::string ownName, LanDriverOwner& owner,
              PeerStream::Limits limits = {});

    /// The deal flow of this side's table; it must send through this driver (or through a peer
    /// that forwards SendGameMessage and SendDeal here). Set before the first read.
    void Attach(game::DealFlow& flow) { flow_ = &flow; }

    NetRole role() const { return session_.role(); }
    LanLinkState link() const { return session_.link(); }
    const std::string& opponentName() const { return session_.opponentName(); }
    /// A game is on the table and not over: a disconnect now interrupts it.
    bool gameRunning() const;
    /// Games that reached their target over this connection.
    int gamesEnded() const { return progress_.gamesEnded(); }
    /// True once the peer left or was dropped and that was reported.
    bool ended() const { return endReported_; }

    /// The server starts listening, the client starts connecting: the handshake waits.
    void Open();
    /// The client's socket is connected and ready to write: the handshake goes out.
    void SocketConnected();
    /// One read of the socket.
    void Receive(std::string_view bytes);
    /// The socket reports that the peer closed the connection.
    void PeerClosed();
    /// This side closes (cancel, leaving the game): nothing more is read or reported.
    void Close();

    /// Starts a game once connected. The server makes and sends its first deal; the client lays
    /// its table out and waits for the server's deal. The rules' kind is set from the role; the
    /// client plays by the options the server's deal carries.
    void StartGame(game::RulesSettings rules);
    /// Sends a chat line.
    void SendChat(std::string_view text);

    /// Handling waits until Resume (as many Resumes as Holds).
    void Hold() { gate_.Hold(); }
    void Resume();
    /// To call after each of this side's own actions on the flow: handles what waited while the
    /// flow was busy and reports a deal or game that just ended.
    void AfterOwnAction();

    // game::NetworkPeer: what the flow tells the peer, as bytes.
    void SendGameMessage(const game::GameMessage& message) override;
    void SendDeal(const game::Pile<game::kCardsInPack>& pack, bool sevenExchangeBonus,
                  bool shortGame) override;
    void RestartMoveClock(int) override {}
    void StopMoveClocks() override {}

  private:
    // Handles waiting events while nothing is in the way; reports the end when all is done.
    void Pump();
    void Handle(const SessionEvent& event);
    void TakeDeal(const DealMessage& deal);
    // Reports a deal or a game that ended since the last look.
    void NoteProgress();
    void SetNames();

    LanSession session_;
    LanDriverOwner& owner_;
    game::DealFlow* flow_ = nullptr;
    HandlingGate gate_;
    bool gameStarted_ = false;          // a game was started or taken over on this table
    bool waitingForFirstDeal_ = false;  // the client's table waits for the server's deal
    DealProgress progress_;
    bool peerGone_ = false;
    DropReason dropped_ = DropReason::None;
    bool endReported_ = false;
};

}  // namespace falbrin::net

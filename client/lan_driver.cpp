/*
 * Drives one side of a local-network game by feeding socket events into the LanSession and pulling
 * parsed events back out one at a time in Pump. Pump runs inside the HandlingGate and stops while
 * the gate is held or the deal flow is busy. Handshake and chat events go straight to the owner.
 * Game actions must first pass CheckReceived against the flow's deal; deals are then taken over
 * and moves replayed. Drops and disconnects are only recorded when they happen, and Pump reports
 * them once the session has no queued events left.
 */
#include "client/lan_driver.h"

#include <utility>

#include "client/peer_progress.h"
#include "wire/protocol_deal.h"
#include "wire/protocol_messages.h"

namespace falbrin::net {

using game::kHuman;
using game::kOpponent;
using game::TurnState;

LanDriver::LanDriver(NetRole role, std::string ownName, LanDriverOwner& owner,
                     PeerStream::Limits limits)
    : session_(role, std::move(ownName), limits), owner_(owner) {}

bool LanDriver::gameRunning() const {
    if (flow_ == nullptr || !gameStarted_) {
        return false;
    }
    const game::DealState& s = flow_->deal();
    // All three must hold: a finished game can leave DealActive set while gameIsOver or the
    // GameOver turn state already marks the end.
    return s.DealActive && !s.gameIsOver && s.TurnState != TurnState::GameOver;
}

void LanDriver::Open() {
    session_.Open();
    // A reopened driver must forget the last connection's end, drop and wait flags, or Receive
    // would ignore every read.
    gameStarted_ = false;
    waitingForFirstDeal_ = false;
    progress_ = DealProgress{};  // a new connection counts its games from 0
    peerGone_ = false;
    dropped_ = DropReason::None;
    endReported_ = false;
}

void LanDriver::SocketConnected() {
    const std::string handshake = session_.ClientReady();
    if (!handshake.empty()) {
        owner_.Write(handshake);
    }
}

void LanDriver::Receive(std::string_view bytes) {
    // Once an end is reported or pending, new bytes are not parsed; queued events still drain
    // through Pump.
    if (endReported_ || peerGone_ || dropped_ != DropReason::None) {
        return;
    }
    // The drop is only stored here; Pump reports it after the events that were parsed before it.
    dropped_ = session_.Receive(bytes);
    Pump();
}

void LanDriver::PeerClosed() {
    if (endReported_) {
        return;
    }
    // Only noted; reporting waits in Pump so moves that arrived before the close are still
    // applied.
    peerGone_ = true;
    Pump();
}

void LanDriver::Close() {
    session_.Close();
    // Setting endReported_ stops Receive, PeerClosed and the Pump loop, so nothing is reported
    // after this side closes.
    endReported_ = true;
}

void LanDriver::StartGame(game::RulesSettings rules) {
    const bool client = role() == NetRole::Client;
    rules.kind = client ? game::GameKind::NetworkClient : game::GameKind::NetworkServer;
    gameStarted_ = true;
    progress_.Reset();
    // Only the client waits; while waiting, NoteProgress skips reporting and CheckReceived is told
    // a first deal is expected.
    waitingForFirstDeal_ = client;
    SetNames();
    flow_->StartGame(rules);
}

void LanDriver::SendChat(std::string_view text) {
    if (link() == LanLinkState::Connected && !endReported_) {
        owner_.Write(ChatMessage(text));
    }
}

void LanDriver::Resume() {
    // Events that queued while the gate was held are handled now.
    gate_.Release();
    Pump();
}

void LanDriver::AfterOwnAction() {
    NoteProgress();
    Pump();
}

void LanDriver::SendGameMessage(const game::GameMessage& message) {
    if (link() == LanLinkState::Connected && !endReported_) {
        owner_.Write(EncodeGameMessage(message));
    }
}

void LanDriver::SendDeal(const game::Pile<game::kCardsInPack>& pack, bool sevenExchangeBonus,
                         bool shortGame) {
    if (link() == LanLinkState::Connected && !endReported_) {
        owner_.Write(BuildDealMessage(pack, sevenExchangeBonus, shortGame));
    }
}

void LanDriver::Pump() {
    gate_.Run([this] {
        while (!gate_.held() && !endReported_ && (flow_ == nullptr || !flow_->busy())) {
            const std::optional<SessionEvent> event = session_.Next();
            if (event) {
                Handle(*event);
                continue;
            }
            // Everything that arrived before the end has been handled: now the end is told.
            if (dropped_ != DropReason::None) {
                endReported_ = true;
                // gameRunning is read at report time, after queued moves have been applied.
                owner_.Dropped(dropped_, gameRunning());
            } else if (peerGone_) {
                endReported_ = true;
                owner_.PeerLeft(gameRunning());
            }
            break;
        }
    });
}

void LanDriver::Handle(const SessionEvent& event) {
    // The session's reply goes out before the action is acted on, even for ignored actions.
    if (!event.reply.empty()) {
        owner_.Write(event.reply);
    }
    const Action& action = event.action;
    switch (action.kind) {
        case ActionKind::HandshakeRequest:
        case ActionKind::HandshakeReply:
            if (event.connected) {
                owner_.Connected(session_.opponentName());
            }
            return;
        case ActionKind::Chat:
            owner_.ChatLine(action.text);
            return;
        default:
            break;
    }
    // Without an attached flow, game actions are silently dropped.
    if (flow_ == nullptr) {
        return;
    }
    const ReceivedVerdict verdict = CheckReceived(action, flow_->deal(), waitingForFirstDeal_);
    if (verdict != ReceivedVerdict::Apply) {
        owner_.Ignored(action, verdict);
        return;
    }
    owner_.Applying(action);
    if (action.kind == ActionKind::Deal) {
        TakeDeal(action.deal);
    } else {
        ApplyReceived(*flow_, action);
    }
    NoteProgress();
}

void LanDriver::TakeDeal(const DealMessage& deal) {
    DealArrival arrival = DealArrival::NextOfGame;
    if (waitingForFirstDeal_) {
        // For example, a deal after a finished game, with no join pending, becomes FirstOfNewGame
        // and renames the table; one mid-game is NextOfGame.
        arrival = DealArrival::FirstSinceJoining;
    } else if (!gameRunning()) {
        // No game on the table, or the last one is finished: the deal starts a new game.
        arrival = DealArrival::FirstOfNewGame;
        flow_->table().settings.kind = game::GameKind::NetworkClient;
        SetNames();
    }
    waitingForFirstDeal_ = false;
    gameStarted_ = true;
    TakeOverDeal(*flow_, deal, arrival);
}

void LanDriver::NoteProgress() {
    if (flow_ == nullptr || waitingForFirstDeal_) {
        return;
    }
    progress_.Report(flow_->deal(), owner_);
}

void LanDriver::SetNames() {
    game::GameContext& table = flow_->table();
    table.names[kOpponent] = session_.opponentName();
    table.names[kHuman] = session_.ownName();
}

}  // namespace falbrin::net

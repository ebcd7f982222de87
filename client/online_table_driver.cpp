/*
 * Drives one online seat: the owner feeds in connection events and timer ticks, outgoing messages
 * are framed by WriteRecord, and incoming bytes queue in stream_ until Pump hands them one by one
 * to Handle. Handle routes chat, leave and time-up notices, deals and moves. The flags share the
 * work: state_ tracks the join, play and end cycle, connectionOpen_ gates writes, reading_ gates
 * reads, awaitingFirstDeal_ separates joining from playing, and lastEnd_ keeps how the game ended.
 * Every early end goes through EndEarly, which stops the clocks, interrupts a deal on the table
 * and tells the owner.
 */
#include "client/online_table_driver.h"

#include <utility>

#include "common/word_table.h"
#include "game/sound_names.h"
#include "wire/protocol_deal.h"
#include "wire/protocol_messages.h"
#include "wire/protocol_relay.h"

namespace falbrin::net {

using game::kHuman;
using game::kOpponent;
using game::TurnState;

namespace {

// The word-table row of "Player" used before "time is up!" (some languages say it differently).
constexpr int kTimeUpLeadVariant = 1;

}  // namespace

std::optional<EndNotice> NoticeFor(OnlineEnd end, const std::string& opponentName) {
    EndNotice notice;
    switch (end) {
        // A finished game gets no notice; the owner shows the result itself.
        case OnlineEnd::Finished:
            return std::nullopt;
        case OnlineEnd::OpponentLeft:
            notice.lead = game::Word("Player");
            notice.name = opponentName;
            notice.text = game::Word("interrupted the game!");
            notice.second = game::Word("You won!");
            break;
        case OnlineEnd::OpponentTimeUp:
            notice.lead = game::Word("Player");
            notice.leadVariant = kTimeUpLeadVariant;
            notice.name = opponentName;
            notice.text = game::Word("time is up!");
            notice.second = game::Word("You won!");
            break;
        case OnlineEnd::OwnTimeUp:
            notice.text = game::Word("Your time is up!");
            notice.second = game::Word("You lose!");
            break;
        case OnlineEnd::ConnectionLost:
            notice.text = game::Word("Lost connection with the server!");
            break;
    }
    return notice;
}

std::vector<std::string> NoticeLines(const EndNotice& notice, const WordTable& words,
                                     int language) {
    std::string first;
    // Without a lead word the first line is the text alone: OwnTimeUp gives "Your time is up!" and
    // "You lose!", and ConnectionLost gives a single line.
    if (!notice.lead.english.empty()) {
        first =
            words.text(notice.lead.english, language, notice.leadVariant) + " " + notice.name + " ";
    }
    first += words.text(notice.text.english, language);
    std::vector<std::string> lines{first};
    if (!notice.second.english.empty()) {
        lines.push_back(words.text(notice.second.english, language));
    }
    return lines;
}

OnlineTableDriver::OnlineTableDriver(int seat, std::string ownName, OnlineTableOwner& owner,
                                     PeerStream::Limits limits)
    : seat_(seat == 2 ? 2 : 1), ownName_(std::move(ownName)), owner_(owner), stream_(limits) {}

void OnlineTableDriver::SetOpponentName(std::string name) {
    opponentName_ = std::move(name);
    // A name set before Attach is kept and written to the table by SetNames at Open.
    if (flow_ != nullptr) {
        flow_->table().names[kOpponent] = opponentName_;
    }
}

bool OnlineTableDriver::gameRunning() const {
    // Before the first deal nothing counts as running, even if the flow still holds an earlier
    // deal.
    if (flow_ == nullptr || state_ != RelayState::Joined || awaitingFirstDeal_) {
        return false;
    }
    const game::DealState& s = flow_->deal();
    return s.DealActive && !s.gameIsOver && s.TurnState != TurnState::GameOver;
}

void OnlineTableDriver::Open() {
    // A fresh connection starts with an empty stream, stopped clocks and no recorded end, so
    // nothing from an earlier game carries over.
    stream_.Reset();
    clock_.Stop();
    progress_.Reset();
    state_ = RelayState::Connecting;
    connectionOpen_ = false;
    reading_ = true;
    awaitingFirstDeal_ = true;
    serverGone_ = false;
    lastEnd_.reset();
    if (flow_ != nullptr) {
        // The online table plays with both rule options on, seat 1 driving the deal.
        game::RulesSettings& rules = flow_->table().settings;
        rules.kind = seat_ == 1 ? game::GameKind::OnlineSeat1 : game::GameKind::OnlineSeat2;
        rules.sevenExchangeBonus = true;
        rules.shortGame = true;
        SetNames();
    }
}

void OnlineTableDriver::SocketConnected() {
    // Only the first connect after Open joins; a repeated report, or one after Close, is ignored.
    if (state_ != RelayState::Connecting) {
        return;
    }
    connectionOpen_ = true;
    // connectionOpen_ must be set first, because WriteRecord drops everything while it is false.
    WriteRecord(JoinTableMessage(seat_));
    state_ = RelayState::Joined;
}

void OnlineTableDriver::Receive(std::string_view bytes) {
    // Bytes still arriving after LeaveSeat, a closing early end or Close are discarded.
    if (!reading_ || state_ == RelayState::Idle) {
        return;
    }
    stream_.FeedRecords(bytes);
    // Pump may stop with records still queued while the table is held or busy; Resume or
    // AfterOwnAction picks them up.
    Pump();
}

void OnlineTableDriver::ConnectionClosed() {
    if (!reading_) {
        return;  // closed on this side, or already reported
    }
    // The end is only marked here; Pump reports it through ServerEnded once the records already
    // queued have been handled.
    serverGone_ = true;
    connectionOpen_ = false;
    Pump();
}

void OnlineTableDriver::Tick() {
    // A tick that comes while the table is busy (a card flying, a pause) is lost, as a timer
    // that cannot fire while the program waits: the clock goes on with the next one.
    if (!clock_.running() || gate_.held() || (flow_ != nullptr && flow_->busy())) {
        return;
    }
    const ClockTick tick = clock_.Tick();
    ShowClocks();
    if (!tick.sound.empty()) {
        owner_.PlaySound(tick.sound);
    }
    // The time-out goes out and the game ends only while the seat is joined; otherwise the tick
    // just stops the clock.
    if (tick.ownTimeUp && state_ == RelayState::Joined) {
        WriteRecord(kTimeOutMessage);
        owner_.PlaySound(game::sound::kRefused);
        EndEarly(OnlineEnd::OwnTimeUp, true);
    }
}

void OnlineTableDriver::LeaveSeat() {
    // "disA" is written before connectionOpen_ is cleared, since WriteRecord would drop it
    // afterwards.
    WriteRecord(kLeaveSeatMessage);
    connectionOpen_ = false;
    reading_ = false;
    // Only a joined seat becomes Finished; a seat still connecting keeps its state.
    if (state_ == RelayState::Joined) {
        state_ = RelayState::Finished;
    }
    clock_.Stop();
    // The owner's timer is stopped too, so no further ticks arrive.
    owner_.ClockTimer(false);
    owner_.CloseConnection();
}

void OnlineTableDriver::Close() {
    // The owner closed the connection itself, so nothing is reported back to it.
    connectionOpen_ = false;
    reading_ = false;
    state_ = RelayState::Idle;
    clock_.Stop();
    stream_.Reset();
}

void OnlineTableDriver::SendChat(std::string_view text) {
    if (state_ != RelayState::Joined) {
        return;
    }
    WriteRecord(ChatMessage(text));
}

void OnlineTableDriver::Resume() {
    // After releasing one hold, Pump handles what waited; if other holds remain, its loop exits at
    // once.
    gate_.Release();
    Pump();
}

void OnlineTableDriver::AfterOwnAction() {
    // Progress is noted first, so a deal ended by the own action is reported before any received
    // record changes the table.
    NoteProgress();
    Pump();
}

void OnlineTableDriver::SendGameMessage(const game::GameMessage& message) {
    using Kind = game::GameMessage::Kind;
    WriteRecord(EncodeGameMessage(message));
    if (message.kind == Kind::FinishGame && state_ == RelayState::Joined) {
        // Seat 1 shows the final result: the game is over; the result record follows.
        state_ = RelayState::Finished;
        lastEnd_ = OnlineEnd::Finished;
        owner_.ChatInput(false);
    } else if (message.kind == Kind::GameResult && lastEnd_ == OnlineEnd::Finished) {
        owner_.GameOver(OnlineEnd::Finished, std::nullopt);
    }
}

void OnlineTableDriver::RestartMoveClock(int player) {
    // Player numbers other than 1 and 2 give None, which RestartClock ignores.
    RestartClock(ClockOfPlayer(player));
}

void OnlineTableDriver::StopMoveClocks() {
    clock_.Stop();
    owner_.ClockTimer(false);
    // Showing after the stop displays both clocks as cleared.
    ShowClocks();
}

void OnlineTableDriver::WriteRecord(std::string_view message) {
    if (!connectionOpen_) {
        return;
    }
    // A record is 20 characters: a longer message (a long chat line) is cut to fit.
    owner_.Write(FrameRelayRecord(message.substr(0, kRelayRecordSize - 1), seat_));
}

void OnlineTableDriver::Pump() {
    // A Pump reached again from inside Handle (through an owner callback) returns at once; the
    // outer loop picks up anything new.
    gate_.Run([this] {
        // The conditions are checked again before each record, since Handle may hold the gate,
        // start a busy animation or end reading through EndEarly.
        while (!gate_.held() && reading_ && (flow_ == nullptr || !flow_->busy())) {
            if (const std::optional<Action> action = stream_.Next()) {
                Handle(*action);
                continue;
            }
            // Everything that arrived before the end has been handled: now the end is told.
            if (stream_.dropReason() != DropReason::None || serverGone_) {
                ServerEnded();
            }
            break;
        }
    });
}

void OnlineTableDriver::ServerEnded() {
    reading_ = false;
    // A drop is reported and the connection closed here; when the server closed it, only
    // serverGone_ was set and nothing is left to close.
    const DropReason dropped = stream_.dropReason();
    if (dropped != DropReason::None) {
        owner_.Dropped(dropped);
        if (connectionOpen_) {
            connectionOpen_ = false;
            owner_.CloseConnection();
        }
    }
    owner_.ChatInput(false);
    if (state_ == RelayState::Finished || state_ == RelayState::Idle) {
        return;  // the game was over: the connection ends quietly
    }
    if (!gameRunning()) {
        // No game on the table yet (waiting for the opponent): the seat is lost.
        state_ = RelayState::Idle;
        clock_.Stop();
        owner_.ClockTimer(false);
        owner_.GameOver(OnlineEnd::ConnectionLost, std::nullopt);
        return;
    }
    EndEarly(OnlineEnd::ConnectionLost, false);
}

void OnlineTableDriver::Handle(const Action& action) {
    switch (action.kind) {
        case ActionKind::Chat:
            owner_.PlaySound(game::sound::kChatLine);
            owner_.ChatLine(action.text, action.seat);
            return;
        case ActionKind::OpponentLeft:
            // Only while a game is on: before the first deal no game was played or won.
            if (state_ == RelayState::Joined && !awaitingFirstDeal_) {
                owner_.PlaySound(game::sound::kRefused);
                EndEarly(OnlineEnd::OpponentLeft, true);
            }
            return;
        case ActionKind::OpponentTimeUp:
            // Only while the game is on: after its end (the own time ran out, the result was
            // shown) a late "T" must not turn it into a win, nor one before the first deal.
            if (state_ == RelayState::Joined && !awaitingFirstDeal_) {
                owner_.PlaySound(game::sound::kDealWonByHuman);
                EndEarly(OnlineEnd::OpponentTimeUp, true);
            }
            return;
        case ActionKind::Deal:
            // A deal after the game ended, or with no flow attached, is reported as ignored.
            if (state_ != RelayState::Joined || flow_ == nullptr) {
                owner_.Ignored(action, ReceivedVerdict::IgnoreNoDeal);
                return;
            }
            owner_.Applying(action);
            TakeDeal(action.deal);
            NoteProgress();
            return;
        default:
            break;
    }
    if (flow_ == nullptr) {
        return;
    }
    // awaitingFirstDeal_ lets the guard reject moves that arrive before any deal.
    ReceivedVerdict verdict = CheckReceived(action, flow_->deal(), awaitingFirstDeal_);
    if (state_ != RelayState::Joined) {
        verdict = ReceivedVerdict::IgnoreNoDeal;  // the game is over: moves change nothing
    }
    if (verdict != ReceivedVerdict::Apply) {
        owner_.Ignored(action, verdict);
        return;
    }
    owner_.Applying(action);
    ApplyMove(action);
    NoteProgress();
}

void OnlineTableDriver::TakeDeal(const DealMessage& deal) {
    const bool first = awaitingFirstDeal_;
    if (first) {
        owner_.GameStarting();
        // Progress is reset at the first deal, so an end left on the flow from an earlier game is
        // not reported again.
        progress_.Reset();
    }
    awaitingFirstDeal_ = false;
    TakeOverDeal(*flow_, deal, first ? DealArrival::FirstSinceJoining : DealArrival::NextOfGame);
    if (first) {
        // Chat is enabled once per game, after the first deal has been laid out.
        owner_.ChatInput(true);
    }
    // Seat 1 opens the deal: its clock runs.
    RestartClock(seat_ == 1 ? ClockSide::Own : ClockSide::Opponent);
}

void OnlineTableDriver::ApplyMove(const Action& action) {
    // Whether the received card leads the trick is read before ApplyReceived changes the trick.
    const bool leads = flow_->deal().TrickSlotNext == 1;
    ApplyReceived(*flow_, action);
    switch (action.kind) {
        case ActionKind::OpenPlayOwnFirst:
        case ActionKind::OpenPlayPeerFirst:
        case ActionKind::CollectTrick:
            RestartSideToMove();
            break;
        case ActionKind::PlayCard:
            // The opponent led: the own answer is due. The opponent answered: seat 1 collects.
            if (leads || seat_ == 1) {
                RestartClock(ClockSide::Own);
            }
            break;
        case ActionKind::FinishGame:
            if (state_ == RelayState::Joined) {
                state_ = RelayState::Finished;
                lastEnd_ = OnlineEnd::Finished;
                StopMoveClocks();
                owner_.ChatInput(false);
                owner_.GameOver(OnlineEnd::Finished, std::nullopt);
            }
            break;
        default:
            break;
    }
}

void OnlineTableDriver::RestartClock(ClockSide side) {
    // A flow call that comes after the game ended or before joining leaves the clocks alone.
    if (state_ != RelayState::Joined || side == ClockSide::None) {
        return;
    }
    clock_.Restart(side);
    // The owner's timer is switched on at each restart, even when it already runs.
    owner_.ClockTimer(true);
    ShowClocks();
}

void OnlineTableDriver::RestartSideToMove() {
    // In any other turn state, such as between deals, the clock keeps its current state.
    const TurnState t = flow_->deal().TurnState;
    if (t == TurnState::OwnMove) {
        RestartClock(ClockSide::Own);
    } else if (t == TurnState::OpponentToMove) {
        RestartClock(ClockSide::Opponent);
    }
}

void OnlineTableDriver::ShowClocks() {
    owner_.ShowMoveClocks(clock_.Shown(ClockSide::Own), clock_.Shown(ClockSide::Opponent));
}

void OnlineTableDriver::EndEarly(OnlineEnd end, bool closeConnection) {
    // This is read before the state changes and before InterruptGame, so only a deal actually on
    // the table gets interrupted.
    const bool gameOnTable = flow_ != nullptr && !awaitingFirstDeal_ && flow_->deal().DealActive;
    state_ = RelayState::Finished;
    lastEnd_ = end;
    StopMoveClocks();
    owner_.ChatInput(false);
    // A lost connection passes false: it is already closed and reading_ was already cleared by
    // ServerEnded.
    if (closeConnection) {
        reading_ = false;
        if (connectionOpen_) {
            connectionOpen_ = false;
            owner_.CloseConnection();
        }
    }
    if (gameOnTable) {
        flow_->InterruptGame();
    }
    // Every early end has a notice; only Finished returns none.
    owner_.GameOver(end, NoticeFor(end, opponentName_));
}

void OnlineTableDriver::NoteProgress() {
    // A finished game still counts, so its final deal and game end are reported to the owner.
    if (flow_ == nullptr || awaitingFirstDeal_ || (lastEnd_ && *lastEnd_ != OnlineEnd::Finished)) {
        return;  // no deal yet, or the game ended early: nothing more is counted
    }
    progress_.Report(flow_->deal(), owner_);
}

void OnlineTableDriver::SetNames() {
    game::GameContext& table = flow_->table();
    table.names[kOpponent] = opponentName_;
    table.names[kHuman] = ownName_;
}

}  // namespace falbrin::net

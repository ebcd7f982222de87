/*
 * Referees a two-seat online game by running each seat's program logic with nothing shown, and
 * checking every received move against it. StartGame gives each seat a fresh table built from the
 * same pack. Move has the mover's table perform the action through its buttons and card clicks,
 * and SentMessages captures what that table would send. A move stands only when the first captured
 * message encodes back to exactly the received text. It is then applied to the other seat's table,
 * which keeps both tables in step; a move that fails these checks ends the game through over_.
 */
#include "service/table_referee.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/deal_flow.h"
#include "game/game_records.h"
#include "game/network_peer.h"
#include "game/presentation_recorder.h"
#include "game/random_policy.h"
#include "game/random_source.h"
#include "wire/protocol_deal.h"
#include "wire/protocol_messages.h"
#include "wire/protocol_reader.h"
#include "wire/received_move.h"

namespace falbrin::service {

namespace {

using game::GameMessage;
using game::kHuman;
using game::kOpponent;
using game::TurnState;

// The text a seat sends to ask for the next deal. PerformOwn answers it with the main button
// instead of passing it to ReadMove.
constexpr std::string_view kNextDeal = "bnext";

// What a seat's table tells its peer: the messages its program would send.
class SentMessages final : public game::NetworkPeer {
  public:
    // Move clears this before each action, so it holds only what that one action sent.
    std::vector<GameMessage> sent;
    void SendGameMessage(const GameMessage& message) override { sent.push_back(message); }
    // Packs reach both tables through TakeOverDeal, so deals and move clocks sent to the peer are
    // dropped.
    void SendDeal(const game::Pile<game::kCardsInPack>&, bool, bool) override {}
    void RestartMoveClock(int) override {}
    void StopMoveClocks() override {}
};

}  // namespace

// One seat's table as its program keeps it: nothing shown, nothing filed.
struct TableReferee::SeatTable {
    // The two tables play opposite online seats. Their rules are set here, before any deal
    // arrives; flying cards are off because nothing is shown.
    explicit SeatTable(int seat) {
        game::RulesSettings& rules = flow.table().settings;
        rules.kind = seat == 1 ? game::GameKind::OnlineSeat1 : game::GameKind::OnlineSeat2;
        rules.sevenExchangeBonus = true;
        rules.shortGame = true;
        view.switches.flyingCards = false;
    }
    game::PresentationRecorder view{false};
    SentMessages peer;
    game::GameRecordsRecorder records;
    game::SeededRandom random{0};
    game::RandomPolicy unused{0};  // player 1 is the other seat, never the computer
    // Members are constructed in declaration order, so every member flow is built from already
    // exists when it is constructed.
    game::DealFlow flow{view, peer, view, records, random, unused};
};

TableReferee::TableReferee() = default;
TableReferee::~TableReferee() = default;

void TableReferee::StartGame(const game::Pile<game::kCardsInPack>& pack) {
    for (int seat : {1, 2}) {
        // Each game gets new tables, so nothing from an earlier game carries over; both see the
        // pack as the first deal since joining.
        tables_[seat - 1] = std::make_unique<SeatTable>(seat);
        net::TakeOverDeal(tables_[seat - 1]->flow, {pack, true, true},
                          net::DealArrival::FirstSinceJoining);
    }
    started_ = true;
    over_ = false;
    result_.reset();
}

void TableReferee::NextDeal(const game::Pile<game::kCardsInPack>& pack) {
    if (!GameOn()) {
        return;
    }
    for (auto& table : tables_) {
        // Both tables get the same pack, so their deals stay identical.
        net::TakeOverDeal(table->flow, {pack, true, true}, net::DealArrival::NextOfGame);
    }
}

// Returns whether the seat's table accepted the action. While that table is still at its own move,
// exhibit presses the main button first; that exhibition step tells the peer nothing.
bool TableReferee::PerformOwn(SeatTable& own, std::string_view message) {
    game::DealFlow& flow = own.flow;
    if (message == kNextDeal) {
        return flow.MainButton();
    }
    const net::Action action = net::ReadMove(message, net::MoveReader::OnlineSeat);
    // "Exhibit combinations" tells the peer nothing: the first card laid out, or the end of the
    // layout, says it.
    const auto exhibit = [&flow] {
        return flow.deal().TurnState != TurnState::OwnMove || flow.MainButton();
    };
    switch (action.kind) {
        case net::ActionKind::OpenPlayOwnFirst:
        case net::ActionKind::OpenPlayPeerFirst:
        case net::ActionKind::CollectTrick:
        case net::ActionKind::FinishGame:
            return flow.MainButton();
        case net::ActionKind::Declare:
        case net::ActionKind::NoDeclaration:
            return exhibit() && flow.MainButton();
        case net::ActionKind::ExchangeSeven:
            return flow.SecondButton();
        case net::ActionKind::PlayCard:
            // The click counts only when it played a card, not when it laid one.
            return flow.ClickOwnCard(action.position) == game::ClickResult::Played;
        case net::ActionKind::LayCard:
            return exhibit() && flow.ClickOwnCard(action.position) == game::ClickResult::Laid;
        default:
            return false;
    }
}

MoveVerdict TableReferee::Move(int seat, std::string_view message) {
    if (!GameOn() || (seat != 1 && seat != 2)) {
        return MoveVerdict::Illegal;
    }
    SeatTable& own = *tables_[seat - 1];
    SeatTable& other = *tables_[2 - seat];
    own.peer.sent.clear();
    // The seat's own table must make exactly this message of the action, and nothing else.
    const bool performed = PerformOwn(own, message);
    const std::vector<GameMessage>& sent = own.peer.sent;
    // An action can succeed yet send something else, such as a card at another position; only an
    // exact encoded match passes.
    if (!performed || sent.empty() || net::EncodeGameMessage(sent.front()) != message) {
        over_ = true;
        return MoveVerdict::Illegal;
    }
    const GameMessage::Kind kind = sent.front().kind;
    // The other table is left untouched; both tables take the next pack through NextDeal.
    if (kind == GameMessage::Kind::NextDeal) {
        return MoveVerdict::DealNext;
    }
    if (kind == GameMessage::Kind::FinishGame) {
        // Seat 1's table reports the result right after showing it.
        const auto reported = std::find_if(sent.begin(), sent.end(), [](const GameMessage& m) {
            return m.kind == GameMessage::Kind::GameResult;
        });
        if (reported == sent.end()) {
            over_ = true;
            return MoveVerdict::Illegal;
        }
        // The result comes from the GameResult message the mover's table sent after FinishGame.
        result_ = net::TableResult{reported->seat1Result, reported->seat2Result};
    } else if (sent.size() != 1) {
        over_ = true;
        return MoveVerdict::Illegal;
    }
    net::ApplyReceived(other.flow, net::ReadMove(message, net::MoveReader::OnlineSeat));
    if (kind == GameMessage::Kind::FinishGame) {
        over_ = true;
        return MoveVerdict::GameFinished;
    }
    return MoveVerdict::Relay;
}

int TableReferee::SeatToAct() const {
    if (!GameOn()) {
        return 0;
    }
    // Seat 1's table decides the turn; OpponentToMove there means seat 2.
    const game::DealState& s = tables_[0]->flow.deal();
    if (s.PlayStarted == 1) {
        return 1;  // "To Begin"
    }
    return s.TurnState == TurnState::OpponentToMove ? 2 : 1;
}

net::TableResult TableReferee::ForfeitResult(int loser) const {
    int seat1Total = 0;
    int seat2Total = 0;
    if (started_) {
        const game::DealState& s = tables_[0]->flow.deal();
        seat1Total = s.GameScore[kHuman];
        seat2Total = s.GameScore[kOpponent];
    }
    const int winnerTotal = loser == 1 ? seat2Total : seat1Total;
    const int loserTotal = loser == 1 ? seat1Total : seat2Total;
    // For example, loser 1 with seat 1 at 30 and seat 2 at 50 gives a margin of 20, unless
    // kForfeitMargin is larger. Before a start both totals are 0, so kForfeitMargin decides.
    const int margin = std::max(winnerTotal - loserTotal, kForfeitMargin);
    return loser == 1 ? net::TableResult{-margin, margin} : net::TableResult{margin, -margin};
}

}  // namespace falbrin::service

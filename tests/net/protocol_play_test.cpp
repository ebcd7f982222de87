// Two tables, a server's and a client's, play whole games against each other through the
// protocol's bytes: what one sends goes through the other's session (joined with other messages
// or cut, as the network may) and is replayed there as player 1's action. Both humans act at random
// among what their table lets them do. After every step the two tables must be mirror images (each
// hand in the same order on both, since a move names a card by its position), and no received
// action may be ignored.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/deal_flow.h"
#include "game/declaring.h"
#include "game/presentation_recorder.h"
#include "game/random_policy.h"
#include "game/seven_exchange.h"
#include "game/trick.h"
#include "wire/protocol_guard.h"
#include "wire/protocol_messages.h"
#include "wire/protocol_session.h"

namespace falbrin::net {
namespace {

using game::kHuman;
using game::kOpponent;
using game::TurnState;

// A presentation that keeps the bytes sent to the peer, one message at a time.
class WireView : public game::PresentationRecorder {
  public:
    WireView() : PresentationRecorder(false) {}
    std::vector<std::string> outbox;
    std::map<std::string, int>* sent = nullptr;  // how often each kind of message went out
    void SendGameMessage(const game::GameMessage& message) override {
        outbox.push_back(EncodeGameMessage(message));
        ++(*sent)[outbox.back().substr(0, 2)];
    }
    void SendDeal(const game::Pile<game::kCardsInPack>& pack, bool bonus, bool shortGame) override {
        outbox.push_back(BuildDealMessage(pack, bonus, shortGame));
    }
};

struct Side {
    WireView view;
    game::GameRecordsRecorder records;
    game::SeededRandom random;
    game::RandomPolicy unused{1};
    game::DealFlow flow{view, records, random, unused};
    LanSession session;
    bool dealSeen = false;
    int ignored = 0;

    Side(game::GameKind kind, NetRole role, std::uint64_t seed)
        : random(seed), session(role, role == NetRole::Server ? "Host" : "Guest") {
        flow.table().settings.kind = kind;
        view.switches.flyingCards = false;
        flow.table().settings.sevenExchangeBonus = seed % 2 == 0;
    }
    game::GameContext& g() { return flow.table(); }
    const game::DealState& s() { return flow.deal(); }

    // The peer's action replayed as player 1's.
    void Replay(const Action& a) {
        if (CheckReceived(a, s(), session.role() == NetRole::Client && !dealSeen) !=
            ReceivedVerdict::Apply) {
            ++ignored;
            return;
        }
        game::GameContext& t = g();
        switch (a.kind) {
            case ActionKind::Deal:
                TakeOverDeal(flow, a.deal,
                             dealSeen ? DealArrival::NextOfGame : DealArrival::FirstSinceJoining);
                dealSeen = true;
                break;
            case ActionKind::OpenPlayOwnFirst:
            case ActionKind::OpenPlayPeerFirst:
                flow.PeerOpensPlay(a.kind == ActionKind::OpenPlayOwnFirst);
                break;
            case ActionKind::ExchangeSeven:
                game::ExchangeSeven(t, kOpponent);
                break;
            case ActionKind::Declare:
                game::ScoreDeclaration(t, kOpponent);
                game::ReturnTableCards(t, kOpponent, true);
                break;
            case ActionKind::NoDeclaration:
                game::ReturnTableCards(t, kOpponent, false);
                break;
            case ActionKind::PlayCard:
                game::PlayCard(t, kOpponent, a.position);
                break;
            case ActionKind::LayCard:
                game::LayCardOnTable(t, kOpponent, a.position);
                break;
            case ActionKind::CollectTrick:
                flow.CollectTrick();
                break;
            default:
                break;
        }
    }
};

// Sends what one side wrote to the other, as the network may: messages joined into one read at
// random, a deal message cut in two at a random byte. Then the other side replays it.
void Deliver(Side& from, Side& to, std::mt19937& rng) {
    std::string read;
    const auto flush = [&] {
        ASSERT_EQ(to.session.Receive(read), DropReason::None);
        read.clear();
    };
    for (const std::string& message : from.view.outbox) {
        std::size_t cut = message.size();
        if (message.size() == kDealMessageSize && rng() % 2 == 0) {
            cut = 1 + rng() % (kDealMessageSize - 1);
        }
        read += message.substr(0, cut);
        if (cut < message.size()) {
            flush();
            read = message.substr(cut);
        }
        if (rng() % 3 != 0) {
            flush();
        }
    }
    from.view.outbox.clear();
    if (!read.empty()) {
        flush();
    }
    while (const auto event = to.session.Next()) {
        to.Replay(event->action);
    }
}

// One thing a human may do now: -1 main button, -2 second button, 1..9 a card.
std::vector<int> Choices(Side& side) {
    std::vector<int> choices;
    const game::DealState& s = side.s();
    if (s.TurnState == TurnState::GameOver) {
        return choices;
    }
    if (side.g().mainButton.enabled) {
        choices.push_back(-1);
    }
    if (side.g().secondButton.enabled && !s.gameIsOver) {
        choices.push_back(-2);
    }
    for (int p = 1; p <= game::kHandSlots; ++p) {
        if (side.flow.CardIsClickable(p)) {
            choices.push_back(p);
        }
    }
    return choices;
}

void ExpectMirrored(Side& server, Side& client, const std::string& where) {
    const game::DealState& a = server.s();
    const game::DealState& b = client.s();
    for (int p = 1; p <= 2; ++p) {
        const int q = game::OtherPlayer(p);
        ASSERT_EQ(a.HandCards[p], b.HandCards[q]) << where << " hand " << p;
        ASSERT_EQ(a.DealPoints[p], b.DealPoints[q]) << where;
        ASSERT_EQ(a.GameScore[p], b.GameScore[q]) << where;
    }
    ASSERT_EQ(a.TrickCards, b.TrickCards) << where;
    ASSERT_EQ(a.StockNext, b.StockNext) << where;
    ASSERT_EQ(a.TrumpSuit, b.TrumpSuit) << where;
    ASSERT_EQ(a.DealNumber, b.DealNumber) << where;
}

TEST(ProtocolPlay, TwoTablesStayInStepForWholeGames) {
    std::map<std::string, int> sent;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        Side server(game::GameKind::NetworkServer, NetRole::Server, seed);
        Side client(game::GameKind::NetworkClient, NetRole::Client, seed + 100);
        server.view.sent = &sent;
        client.view.sent = &sent;

        // The handshake, then each table is laid out: the server deals, the client waits.
        server.session.Open();
        client.session.Open();
        server.session.Receive(client.session.ClientReady());
        const auto hello = server.session.Next();
        ASSERT_TRUE(hello && hello->connected);
        client.session.Receive(hello->reply);
        ASSERT_TRUE(client.session.Next());
        ASSERT_EQ(client.session.link(), LanLinkState::Connected);
        client.flow.StartDeal(false);
        server.flow.StartDeal(false);
        Deliver(server, client, rng);

        int steps = 0;
        while (steps < 20000) {
            ExpectMirrored(server, client,
                           "seed " + std::to_string(seed) + " step " + std::to_string(steps));
            std::vector<std::pair<Side*, int>> all;
            for (Side* side : {&server, &client}) {
                for (int choice : Choices(*side)) {
                    all.emplace_back(side, choice);
                }
            }
            if (all.empty()) {
                break;
            }
            const auto [side, choice] = all[rng() % all.size()];
            if (choice == -1) {
                side->flow.MainButton();
            } else if (choice == -2) {
                side->flow.SecondButton();
            } else {
                side->flow.ClickOwnCard(choice);
            }
            Side& other = side == &server ? client : server;
            Deliver(*side, other, rng);
            ++steps;
        }
        EXPECT_EQ(server.s().TurnState, TurnState::GameOver) << "seed " << seed;
        EXPECT_EQ(client.s().TurnState, TurnState::GameOver) << "seed " << seed;
        EXPECT_EQ(server.ignored, 0) << "seed " << seed;
        EXPECT_EQ(client.ignored, 0) << "seed " << seed;
        EXPECT_GT(server.s().DealNumber, 1) << "seed " << seed;
    }
    // Every kind of move went over the wire.
    for (const char* kind : {"h0", "h-", "hh", "hs", "hm", "hc", "h7", "xs"}) {
        EXPECT_GT(sent[kind], 0) << kind;
    }
}

}  // namespace
}  // namespace falbrin::net

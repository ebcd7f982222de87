// Two sides of a local-network game, each a LanDriver over its own deal flow, connected in
// memory: what one side writes reaches the other in reads cut and joined as the network may.
// Whole games must end with the same deal and game totals on both sides (own and other swapped);
// a scripted server checks what the client does with odd input; the hold keeps received moves
// out of a running action.
#include "net/lan_driver.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "game/deal_flow.h"
#include "game/presentation_recorder.h"
#include "game/random_policy.h"
#include "net/protocol_deal.h"
#include "net/protocol_messages.h"
#include "tests/net/protocol_test_pack.h"

namespace falbrin::net {
namespace {

using game::kHuman;
using game::kOpponent;
using game::TurnState;

using Totals = std::tuple<int, int, int>;  // number, own, other

struct Side : LanDriverOwner {
    game::PresentationRecorder view{false};
    game::GameRecordsRecorder records;
    game::SeededRandom random;
    game::RandomPolicy unused{1};
    LanDriver driver;
    game::DealFlow flow{view, driver, view, records, random, unused};
    game::RulesSettings rules;
    bool startOnConnect = true;

    std::vector<std::string> outbox;
    std::vector<std::string> chats;
    std::vector<Totals> deals;
    std::vector<Totals> games;
    std::vector<std::string> applied;
    int ignored = 0;
    std::optional<bool> left;  // PeerLeft's gameRunning
    DropReason dropped = DropReason::None;

    Side(NetRole role, std::uint64_t seed, PeerStream::Limits limits = {})
        : random(seed), driver(role, role == NetRole::Server ? "Host" : "Guest", *this, limits) {
        driver.Attach(flow);
        view.switches.flyingCards = false;
        rules.sevenExchangeBonus = seed % 2 == 0;
        rules.shortGame = seed % 3 == 0;
    }

    void Write(std::string_view bytes) override { outbox.emplace_back(bytes); }
    void Connected(const std::string&) override {
        if (startOnConnect) {
            driver.StartGame(rules);
        }
    }
    void ChatLine(const std::string& text) override { chats.push_back(text); }
    void Applying(const Action& action) override { applied.push_back(Describe(action)); }
    void Ignored(const Action&, ReceivedVerdict) override { ++ignored; }
    void DealEnded(int n, int own, int other) override { deals.emplace_back(n, own, other); }
    void GameEnded(int n, int own, int other) override { games.emplace_back(n, own, other); }
    void PeerLeft(bool running) override { left = running; }
    void Dropped(DropReason reason, bool) override { dropped = reason; }

    const game::DealState& s() const { return flow.deal(); }
    game::GameContext& g() { return flow.table(); }
};

// Hands what one side wrote to the other: runs of messages joined into one read at random, a
// deal message cut in two at a random byte.
void Deliver(Side& from, Side& to, std::mt19937& rng) {
    std::vector<std::string> outbox;
    outbox.swap(from.outbox);
    std::string read;
    for (const std::string& message : outbox) {
        std::size_t cut = message.size();
        if (message.size() == kDealMessageSize && rng() % 2 == 0) {
            cut = 1 + rng() % (kDealMessageSize - 1);
        }
        read += message.substr(0, cut);
        if (cut < message.size()) {
            to.driver.Receive(read);
            read = message.substr(cut);
        }
        if (rng() % 3 != 0) {
            to.driver.Receive(read);
            read.clear();
        }
    }
    if (!read.empty()) {
        to.driver.Receive(read);
    }
}

void Connect(Side& server, Side& client, std::mt19937& rng) {
    server.driver.Open();
    client.driver.Open();
    client.driver.SocketConnected();
    Deliver(client, server, rng);
    Deliver(server, client, rng);
}

// What a side's player may do now: -1 main button, -2 second button, 1..9 a card. A finished
// game is summed up and left by its own step below, not here.
std::vector<int> Choices(Side& side) {
    std::vector<int> choices;
    if (side.s().TurnState == TurnState::GameOver || side.s().gameIsOver) {
        return choices;
    }
    if (side.g().mainButton.enabled) {
        choices.push_back(-1);
    }
    if (side.g().secondButton.enabled) {
        choices.push_back(-2);
    }
    for (int p = 1; p <= game::kHandSlots; ++p) {
        if (side.flow.CardIsClickable(p)) {
            choices.push_back(p);
        }
    }
    return choices;
}

void Act(Side& side, int choice) {
    if (choice == -1) {
        side.flow.MainButton();
    } else if (choice == -2) {
        side.flow.SecondButton();
    } else {
        side.flow.ClickOwnCard(choice);
    }
    side.driver.AfterOwnAction();
}

std::vector<Totals> Swapped(const std::vector<Totals>& lines) {
    std::vector<Totals> swapped;
    for (const auto& [n, own, other] : lines) {
        swapped.emplace_back(n, other, own);
    }
    return swapped;
}

TEST(LanDriver, WholeGamesOverOneConnectionEndWithTheSameTotalsOnBothSides) {
    constexpr int kGames = 2;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        Side server(NetRole::Server, seed);
        Side client(NetRole::Client, seed + 100);
        Connect(server, client, rng);
        ASSERT_EQ(server.driver.opponentName(), "Guest");
        ASSERT_EQ(client.driver.opponentName(), "Host");
        for (int step = 0; step < 50000 && server.driver.gamesEnded() < kGames; ++step) {
            if (server.s().TurnState == TurnState::GameOver &&
                client.s().TurnState == TurnState::GameOver) {
                // Both sum the game up (the client only sometimes leaves it); the server starts
                // the next game, which the client takes as a new game.
                for (Side* side : {&server, &client}) {
                    if (side == &server || rng() % 2 == 0) {
                        Act(*side, -1);
                        Act(*side, -2);
                    }
                }
                if (server.driver.gamesEnded() < kGames) {
                    server.driver.StartGame(server.rules);
                    Deliver(server, client, rng);
                }
                continue;
            }
            std::vector<std::pair<Side*, int>> all;
            for (Side* side : {&server, &client}) {
                for (int choice : Choices(*side)) {
                    all.emplace_back(side, choice);
                }
            }
            ASSERT_FALSE(all.empty()) << "stuck at step " << step;
            const auto [side, choice] = all[rng() % all.size()];
            Act(*side, choice);
            Deliver(*side, side == &server ? client : server, rng);
        }
        EXPECT_EQ(server.driver.gamesEnded(), kGames);
        EXPECT_EQ(client.driver.gamesEnded(), kGames);
        EXPECT_GT(server.deals.size(), 2u);
        EXPECT_EQ(client.deals, Swapped(server.deals));
        EXPECT_EQ(client.games, Swapped(server.games));
        EXPECT_EQ(server.ignored + client.ignored, 0);
        // The server closes after its games: the client sees a normal end.
        client.driver.PeerClosed();
        ASSERT_TRUE(client.left.has_value());
        EXPECT_FALSE(*client.left);
    }
}

}  // namespace
}  // namespace falbrin::net

// Two sides of a local-network game, each a LanDriver over its own deal flow, connected in
// memory: what one side writes reaches the other in reads cut and joined as the network may.
// Whole games must end with the same deal and game totals on both sides (own and other swapped);
// a scripted server checks what the client does with odd input; the hold keeps received moves
// out of a running action.
#include "client/lan_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "game/deal_flow.h"
#include "game/presentation_recorder.h"
#include "game/random_policy.h"
#include "tests/net/protocol_test_pack.h"
#include "wire/protocol_deal.h"
#include "wire/protocol_messages.h"

namespace falbrin::net {
namespace {

using game::kHuman;
using game::kOpponent;
using game::TurnState;

using Totals = std::tuple<int, int, int>;  // number, own, other

// The screen of a side; a flight can run something in its middle, as the window's event loop
// does while a card flies.
struct View : game::PresentationRecorder {
    View() : PresentationRecorder(false) {}
    std::function<void()> duringFlight;
    void FlyCard(game::CardCode card, game::Place from, game::Place to) override {
        PresentationRecorder::FlyCard(card, from, to);
        if (duringFlight) {
            const auto once = std::move(duringFlight);
            duringFlight = nullptr;
            once();
        }
    }
};

struct Side : LanDriverOwner {
    View view;
    game::GameRecordsRecorder records;
    game::SeededRandom random;
    game::RandomPolicy unused{1};
    LanDriver driver;
    game::DealFlow flow{view, driver, view, records, random, unused};
    game::RulesSettings rules;
    bool startOnConnect = true;
    std::function<void()> duringApplying;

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
    void Applying(const Action& action) override {
        applied.push_back(action.kind == ActionKind::Deal ? "deal" : Describe(action));
        if (duringApplying) {
            const auto once = std::move(duringApplying);
            duringApplying = nullptr;
            once();
        }
    }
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

const std::string kDeal = BuildDealMessage(testing::ShuffledPack(3), true, false);

// A client connected to a scripted server: the reply has arrived and the table waits for the
// deal; with dealt, the deal has arrived too.
void ConnectClient(Side& client, bool dealt) {
    client.driver.Open();
    client.driver.SocketConnected();
    ASSERT_EQ(client.outbox, std::vector<std::string>{HandshakeMessage("Guest")});
    client.driver.Receive("connect2Host");
    ASSERT_EQ(client.driver.link(), LanLinkState::Connected);
    if (dealt) {
        client.driver.Receive(kDeal);
        ASSERT_EQ(client.applied, std::vector<std::string>{"deal"});
        client.applied.clear();
    }
}

TEST(LanDriver, ClientAgainstAScriptedServer) {
    struct Case {
        std::string_view name;
        bool dealt;  // the deal arrived before the reads
        std::vector<std::string> reads;
        std::vector<std::string> applied;
        int ignored = 0;
    };
    const Case cases[] = {
        {"a deal split across three reads",
         false,
         {kDeal.substr(0, 1), kDeal.substr(1, 200), kDeal.substr(201)},
         {"deal"}},
        {"a deal and the opening in one read",
         false,
         {kDeal + "h-00"},
         {"deal", "open peer-first"}},
        {"a deal cut, its rest joined to a move",
         false,
         {kDeal.substr(0, 100), kDeal.substr(100) + "hh30"},
         {"deal", "play 3"}},
        {"a run of moves in one read", true, {"h-00hh30"}, {"open peer-first", "play 3"}},
        // No framing: a move cut by the end of a read is read as it stands, and a read that
        // starts with no known message is passed over whole.
        {"a run split between reads", true, {"h-00hh", "30hc00"}, {"open peer-first"}, 1},
        {"hh3 without its 0", true, {"hh3"}, {"play 3"}},
        {"laid out and taken back", true, {"hs10hs20hc00"}, {"lay 1", "lay 2", "no declaration"}},
        {"positions outside the hand", true, {"hh90", "hh00", "hhx0", "hs90"}, {}, 4},
        {"a move before any deal", false, {"hh30", "h000", "xslt"}, {}, 3},
        {"abort changes nothing", true, {"abort"}, {}},
        {"garbage is passed over", true, {"qwerty", "zib3825connect1X", "connect2Y"}, {}},
        {"moves after garbage in the same read are lost with it", true, {"qqhh30"}, {}},
        {"the server's own moves read by the client", true, {"xslthh10"}, {"collect", "play 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        Side client(NetRole::Client, 1);
        ConnectClient(client, c.dealt);
        for (const std::string& read : c.reads) {
            client.driver.Receive(read);
        }
        EXPECT_EQ(client.applied, c.applied);
        EXPECT_EQ(client.ignored, c.ignored);
        EXPECT_EQ(client.dropped, DropReason::None);
        EXPECT_FALSE(client.driver.ended());
    }
}

TEST(LanDriver, ServerHandshakes) {
    struct Case {
        std::string_view name;
        std::vector<std::string> reads;
        std::string opponent;  // empty: still waiting
    };
    const Case cases[] = {
        {"four-letter name", {"zib3825connect1Anna"}, "Anna"},
        {"game 39 is not answered", {"zib3925connect1Anna"}, ""},
        {"another constant is not answered", {"zib3826connect1Anna"}, ""},
        {"a refused one, then a good one", {"zib3826connect1Anna", "zib3825connect1Olga"}, "Olga"},
        {"a chat line while waiting", {"shi", "zib3825connect1Anna"}, "Anna"},
        {"a second handshake does not rename",
         {"zib3825connect1Anna", "zib3825connect1Olga"},
         "Anna"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        Side server(NetRole::Server, 1);
        server.driver.Open();
        for (const std::string& read : c.reads) {
            server.driver.Receive(read);
        }
        if (c.opponent.empty()) {
            EXPECT_EQ(server.driver.link(), LanLinkState::Waiting);
            EXPECT_TRUE(server.outbox.empty());
            continue;
        }
        EXPECT_EQ(server.driver.opponentName(), c.opponent);
        // The reply, then the first deal of the game the owner started.
        ASSERT_EQ(server.outbox.size(), 2u);
        EXPECT_EQ(server.outbox[0], "connect2Host");
        EXPECT_EQ(server.outbox[1].size(), kDealMessageSize);
        EXPECT_EQ(server.g().names[kOpponent], c.opponent);
    }
}

TEST(LanDriver, TheServerReadsOnlyTheMovesOfTheClient) {
    Side server(NetRole::Server, 1);
    server.driver.Open();
    server.driver.Receive("zib3825connect1Anna");
    server.driver.Receive("h000h-00xslt");
    server.driver.Receive("hh50");
    EXPECT_EQ(server.applied, std::vector<std::string>{"play 5"});
}

TEST(LanDriver, EndsAreReportedAfterWhatArrivedBeforeThem) {
    struct Case {
        std::string_view name;
        bool dealt;
        std::string last;    // the last read before the peer closes ("" none)
        bool close;          // the peer closes
        bool running;        // the game runs when the end is reported
        DropReason dropped;  // why the peer was dropped
    };
    const Case cases[] = {
        {"the server leaves while the client waits for its deal", false, "", true, true,
         DropReason::None},
        {"the server leaves during a deal", true, "h-00hh30", true, true, DropReason::None},
        {"a megabyte without a message", true, std::string(1 << 20, 'q'), false, true,
         DropReason::ReadTooLarge},
        {"endless unknown bytes", true, std::string(60000, 'q') + std::string(60000, 'z'), false,
         true, DropReason::ReadTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        Side client(NetRole::Client, 1);
        ConnectClient(client, c.dealt);
        client.driver.Receive(c.last);
        if (c.close) {
            client.driver.PeerClosed();
            ASSERT_TRUE(client.left.has_value());
            EXPECT_EQ(*client.left, c.running);
        }
        EXPECT_EQ(client.dropped, c.dropped);
        EXPECT_TRUE(client.driver.ended());
        // Nothing more is read once the end is told.
        const auto applied = client.applied;
        client.driver.Receive("hh10");
        EXPECT_EQ(client.applied, applied);
    }
    // Unknown bytes over several reads end the connection too.
    Side client(NetRole::Client, 1);
    ConnectClient(client, true);
    for (int k = 0; k < 3; ++k) {
        client.driver.Receive(std::string(30000, 'q'));
    }
    EXPECT_EQ(client.dropped, DropReason::TooMuchUnknown);
}

TEST(LanDriver, ReceivedMovesWaitWhileHeldAndWhileAnActionRuns) {
    // Held: nothing is applied, and a disconnect is told only after what came before it.
    Side client(NetRole::Client, 1);
    ConnectClient(client, true);
    client.driver.Hold();
    client.driver.Receive("h-00hh30");
    client.driver.PeerClosed();
    EXPECT_TRUE(client.applied.empty());
    EXPECT_FALSE(client.left.has_value());
    client.driver.Resume();
    EXPECT_EQ(client.applied, (std::vector<std::string>{"open peer-first", "play 3"}));
    ASSERT_TRUE(client.left.has_value());

    // A read that arrives while a received action is applied is handled after it.
    Side other(NetRole::Client, 1);
    ConnectClient(other, true);
    other.duringApplying = [&] {
        other.driver.Receive("hh20");
        EXPECT_EQ(other.applied.size(), 1u);
    };
    other.driver.Receive("h-00");
    EXPECT_EQ(other.applied, (std::vector<std::string>{"open peer-first", "play 2"}));

    // A read that arrives while this side's own card flies waits for the flight to end.
    Side flying(NetRole::Client, 1);
    flying.view.switches.flyingCards = true;
    ConnectClient(flying, true);
    flying.driver.Receive("h000");  // this side moves first
    ASSERT_EQ(flying.s().TurnState, TurnState::OwnMove);
    flying.view.duringFlight = [&] { flying.driver.Receive("hh10"); };
    int own = 1;
    while (!flying.flow.CardIsClickable(own)) {
        ++own;
    }
    flying.flow.ClickOwnCard(own);
    EXPECT_EQ(flying.applied, std::vector<std::string>{"open own-first"});
    EXPECT_EQ(flying.s().TrickSlotNext, 2);
    flying.driver.AfterOwnAction();
    EXPECT_EQ(flying.applied, (std::vector<std::string>{"open own-first", "play 1"}));
    EXPECT_EQ(flying.s().TurnState, TurnState::TrickComplete);
}

}  // namespace
}  // namespace falbrin::net

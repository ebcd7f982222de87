// The tournament's game server inside the real service, played by real TCP clients on loopback,
// each player from an address of its own (127.0.0.2, 127.0.0.3, ...): whole refereed games of
// legal moves played by the program's own seat driver, the server's own booking of the result
// (a forged "o" changes nothing), seats that belong to the address that took them, a seat that
// sends what it may not and forfeits, each kind of forfeit, seat 2 leaving right after the end,
// silent sockets that do not lock the tables, ten tables at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "game/card.h"
#include "playing_seat.h"
#include "service_api.h"
#include "service_process.h"
#include "table_client.h"
#include "wire/protocol_messages.h"
#include "wire/table_record.h"
#include "wire/web_reply.h"

namespace falbrin::service {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kDeal = net::kDealRecordLength;
constexpr auto kRecord = net::kTableRecordLength;

// The deal record holds the double pack once, each card with its own rank digit and points.
void ExpectWellFormedDeal(const std::string& deal) {
    ASSERT_EQ(deal.size(), kDeal);
    EXPECT_EQ(deal[0], 'b');
    std::map<std::pair<unsigned char, unsigned char>, int> seen;
    for (int i = 0; i < game::kCardsInPack; ++i) {
        const game::CardCode card{static_cast<unsigned char>(deal[1 + 2 * i]),
                                  static_cast<unsigned char>(deal[2 + 2 * i])};
        ASSERT_TRUE(game::IsCard(card)) << "card " << i + 1;
        ++seen[{card.rank, card.suit}];
        EXPECT_EQ(deal[129 + i] - '0', game::RankValue(card));
        EXPECT_EQ((deal[193 + 2 * i] - '0') * 10 + (deal[194 + 2 * i] - '0'),
                  game::CardPoints(card));
    }
    EXPECT_EQ(seen.size(), 32u);
    for (const auto& [card, count] : seen) {
        EXPECT_EQ(count, 2);
    }
    EXPECT_EQ(static_cast<unsigned char>(deal[321]), 0xC8);
    EXPECT_EQ(static_cast<unsigned char>(deal[322]), 0xC8);
}

// A player's tournament standing as ReadTourRating gives it.
struct Standing {
    long long score = 0;
    long long games = 0;
    friend bool operator==(const Standing&, const Standing&) = default;
};

// A seat that plays as the program does, over a real connection from its own address.
struct NetSeat {
    NetSeat(int port, int seat, const std::string& from, std::uint32_t seed)
        : client(port, seat, from), player(seat, seed) {
        player.Join();
        Flush();
    }
    // Writes what the player wrote, through the rewrite when there is one.
    void Flush() {
        std::string bytes = player.TakeOutbox();
        if (rewrite) {
            bytes = rewrite(bytes);
        }
        if (!bytes.empty() && !closed) {
            client.SendBytes(bytes);
        }
    }
    // Hands what arrives within the time to the player; false once the server has closed.
    bool Read(int ms) {
        if (closed) {
            return false;
        }
        const auto got = client.ReadSome(ms);
        if (!got) {
            closed = true;
            player.ConnectionClosed();
            return false;
        }
        received += *got;
        player.Receive(*got);
        return true;
    }
    void Drop() {
        client.Close();
        closed = true;
    }

    TableClient client;
    PlayingSeat player;
    std::function<std::string(const std::string&)> rewrite;
    // Called when the player's game is over (seat 2 leaving at once).
    std::function<void(NetSeat&)> onEnd;
    bool closed = false;
    std::string received;
};

// Both seats play random legal steps until the server has closed both connections.
void PlayGame(NetSeat& one, NetSeat& two, std::chrono::seconds limit = 60s) {
    const auto deadline = Clock::now() + limit;
    bool endSeen[2] = {false, false};
    while ((!one.closed || !two.closed) && Clock::now() < deadline) {
        for (NetSeat* seat : {&one, &two}) {
            for (int step = 0; step < 50 && seat->player.Step(); ++step) {
                seat->Flush();
            }
            seat->Flush();
            seat->Read(2);
            const int index = seat == &one ? 0 : 1;
            if (seat->player.end() && !endSeen[index]) {
                endSeen[index] = true;
                if (seat->onEnd) {
                    seat->onEnd(*seat);
                }
            }
        }
    }
    ASSERT_TRUE(one.closed && two.closed) << "the game did not end in time";
}

class GameServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        service_ = std::make_unique<ServiceProcess>();
        ASSERT_TRUE(service_->Started()) << service_->Log();
        ASSERT_GT(service_->TablesPort(), 0);
    }
    void TearDown() override { EXPECT_EQ(service_->Stop(), 0); }

    Api From(const std::string& address) { return Api(service_->Port(), address); }

    /// Registers the nick from the address (which proves it there) and seats it.
    void TakeSeat(int table, int seat, const std::string& nick, const std::string& from) {
        Api api = From(from);
        ASSERT_EQ(RegisterAccount(api, nick, "pw"), "ok");
        ASSERT_EQ(SetSeat(table, seat, nick, from), "ok");
    }
    std::string SetSeat(int table, int seat, const std::string& nick, const std::string& from) {
        const std::string d = std::to_string(seat);
        return From(from).Raw("/tournament",
                              "clienton" + d + "=0&gid=38&num=" + std::to_string(table) +
                                  "&can=1&nick" + d + "=" + nick + "&score" + d + "=0&kon" + d +
                                  "=0&rating" + d + "=0&country" + d + "=1-001&city" + d +
                                  "=Riga&sex" + d + "=M&ip" + d + "=127.0.0." + d);
    }
    Standing TourStanding(const std::string& nick) {
        const std::string reply =
            From("127.0.0.1").Raw("/tournament", "readrating38=0&nick=" + nick);
        const auto records = net::ReadRecords(reply, '$', 1);
        if (records.empty()) {
            return {};
        }
        const auto words = net::RecordWords(records[0]);
        return words.size() >= 2 ? Standing{std::stoll(words[0]), std::stoll(words[1])}
                                 : Standing{};
    }
    std::string Tables() { return From("127.0.0.1").Raw("/tournament", "readtable10=38&gid=38"); }
    int Port(int table) const { return service_->TablesPort(table) + table - 1; }
    // Whether no seat names any of the nicks within a few seconds (seats are freed a moment
    // after their game).
    bool SeatsFreed(const std::vector<std::string>& nicks) {
        for (int i = 0; i < 100; ++i) {
            const std::string tables = Tables();
            if (std::none_of(nicks.begin(), nicks.end(), [&](const std::string& nick) {
                    return tables.find(nick) != std::string::npos;
                })) {
                return true;
            }
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    // Two players seated at a table from addresses of their own (different for each table),
    // joined and dealt.
    struct JoinedPair {
        std::string nickOne;
        std::string nickTwo;
        std::unique_ptr<TableClient> one;
        std::unique_ptr<TableClient> two;
    };
    JoinedPair JoinPairAt(int table) {
        JoinedPair pair{"one" + std::to_string(table), "two" + std::to_string(table), {}, {}};
        const std::string a = "127.0.0." + std::to_string(10 + 2 * table);
        const std::string b = "127.0.0." + std::to_string(11 + 2 * table);
        TakeSeat(table, 1, pair.nickOne, a);
        TakeSeat(table, 2, pair.nickTwo, b);
        pair.one = std::make_unique<TableClient>(Port(table), 1, a);
        pair.two = std::make_unique<TableClient>(Port(table), 2, b);
        Join(*pair.one, *pair.two);
        return pair;
    }

    // Both seats join a table (seated from their addresses) and read the first deal.
    void Join(TableClient& one, TableClient& two) {
        ASSERT_TRUE(one.Connected());
        ASSERT_TRUE(two.Connected());
        ASSERT_TRUE(one.Send("connect1"));
        EXPECT_TRUE(one.Silent());  // no deal while the other seat is empty
        ASSERT_TRUE(two.Send("connect2"));
        const auto dealOne = one.Read(kDeal);
        const auto dealTwo = two.Read(kDeal);
        ASSERT_TRUE(dealOne && dealTwo) << service_->Log();
        EXPECT_EQ(*dealOne, *dealTwo);
        ExpectWellFormedDeal(*dealOne);
    }
    // Waits until the standing is there (the table books on its own thread).
    Standing AwaitStanding(const std::string& nick, long long games) {
        Standing s;
        for (int i = 0; i < 250 && (s = TourStanding(nick)).games < games; ++i) {
            std::this_thread::sleep_for(20ms);
        }
        return s;
    }

    std::unique_ptr<ServiceProcess> service_;
};

TEST_F(GameServerTest, AWholeGameIsRefereedAndTheServerBooksTheRulesResultNotTheReportedOne) {
    TakeSeat(1, 1, "ann", "127.0.0.2");
    TakeSeat(1, 2, "bob", "127.0.0.3");
    NetSeat one(Port(1), 1, "127.0.0.2", 11);
    NetSeat two(Port(1), 2, "127.0.0.3", 12);
    // Seat 1 claims a result of its own choosing instead of the game's.
    one.rewrite = [](const std::string& bytes) {
        std::string out;
        for (std::size_t at = 0; at + kRecord <= bytes.size(); at += kRecord) {
            const std::string record = bytes.substr(at, kRecord);
            out += net::RecordText(record).starts_with('o')
                       ? net::FrameTableRecord(net::ResultMessage({9999, -9999}), 1)
                       : record;
        }
        return out;
    };
    PlayGame(one, two);
    ASSERT_EQ(one.player.end(), net::OnlineEnd::Finished);
    ASSERT_EQ(two.player.end(), net::OnlineEnd::Finished);
    ASSERT_TRUE(one.player.totals());
    const int result = one.player.totals()->first - one.player.totals()->second;
    EXPECT_EQ(AwaitStanding("ann", 1), (Standing{result, 1}));
    EXPECT_EQ(TourStanding("bob"), (Standing{-result, 1}));
    EXPECT_NE(service_->Log().find("seat 1 reported the result"), std::string::npos);
    // Nothing a seat sent reached the other seat but its moves and the end.
    EXPECT_EQ(two.received.find("o 9999"), std::string::npos);
    // The game is over: both seats are free for the next players.
    EXPECT_TRUE(SeatsFreed({"ann", "bob"})) << Tables();
}

TEST_F(GameServerTest, ASeatThatSendsWhatItMayNotForfeitsAndNothingOfItIsRelayed) {
    std::string fakeDeal;  // a 340-byte deal in 17 records
    {
        const std::string bytes = "b" + std::string(338, '7');
        for (std::size_t at = 0; at < bytes.size(); at += kRecord - 1) {
            fakeDeal += net::FrameTableRecord(bytes.substr(at, kRecord - 1), 2);
        }
    }
    struct Case {
        const char* what;
        int offender;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"a deal from seat 2", 2, fakeDeal},
        {"the time-out record from seat 1", 1, net::FrameTableRecord("T", 1)},
        {"the left record from seat 2", 2, net::FrameTableRecord("a", 2)},
        {"a card of seat 2 before play opens", 2, net::FrameTableRecord("hh10", 2)},
        {"a second join of seat 1", 1, net::FrameTableRecord("connect1", 1)},
    };
    int table = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JoinedPair pair = JoinPairAt(table);
        ASSERT_FALSE(HasFatalFailure());
        const std::string& nickOne = pair.nickOne;
        const std::string& nickTwo = pair.nickTwo;
        TableClient& one = *pair.one;
        TableClient& two = *pair.two;
        TableClient& offender = c.offender == 1 ? one : two;
        TableClient& other = c.offender == 1 ? two : one;
        ASSERT_TRUE(offender.SendBytes(c.bytes));
        // The other seat hears only that the offender left: nothing of what it sent.
        const auto told = other.Read(kRecord);
        ASSERT_TRUE(told);
        EXPECT_EQ(*told, net::FrameTableRecord("a", c.offender));
        EXPECT_TRUE(other.ClosedByServer());
        EXPECT_TRUE(offender.ClosedByServer());
        const std::string& winner = c.offender == 1 ? nickTwo : nickOne;
        const std::string& loser = c.offender == 1 ? nickOne : nickTwo;
        EXPECT_EQ(AwaitStanding(winner, 1), (Standing{100, 1}));
        EXPECT_EQ(TourStanding(loser), (Standing{-100, 1}));
        ++table;
    }
}

TEST_F(GameServerTest, AResultRecordDuringTheGameIsIgnored) {
    TakeSeat(1, 1, "ann", "127.0.0.2");
    TakeSeat(1, 2, "bob", "127.0.0.3");
    TableClient one(Port(1), 1, "127.0.0.2");
    TableClient two(Port(1), 2, "127.0.0.3");
    Join(one, two);
    ASSERT_TRUE(one.Send(net::ResultMessage({9999, -9999})));
    EXPECT_TRUE(two.Silent(500));
    EXPECT_FALSE(one.ClosedByServer(200));
    EXPECT_EQ(TourStanding("ann"), (Standing{0, 0}));
}

TEST_F(GameServerTest, EachForfeitIsBookedForBothAndToldToTheOtherSeat) {
    struct Case {
        const char* what;
        int loser;
        std::function<void(TableClient&)> act;
        char told;
    };
    const std::vector<Case> cases = {
        {"seat 1's clock ran out", 1, [](TableClient& c) { c.Send("TOut"); }, 'T'},
        {"seat 2 left", 2, [](TableClient& c) { c.Send("disA"); }, 'a'},
        {"seat 2's connection dropped", 2, [](TableClient& c) { c.Close(); }, 'a'},
        {"seat 1's connection dropped", 1, [](TableClient& c) { c.Close(); }, 'a'},
    };
    int table = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JoinedPair pair = JoinPairAt(table);
        ASSERT_FALSE(HasFatalFailure());
        const std::string& nickOne = pair.nickOne;
        const std::string& nickTwo = pair.nickTwo;
        TableClient& one = *pair.one;
        TableClient& two = *pair.two;
        c.act(c.loser == 1 ? one : two);
        TableClient& other = c.loser == 1 ? two : one;
        const auto told = other.Read(kRecord);
        ASSERT_TRUE(told);
        EXPECT_EQ(told->front(), c.told);
        EXPECT_TRUE(other.ClosedByServer());
        const std::string& winner = c.loser == 1 ? nickTwo : nickOne;
        const std::string& loser = c.loser == 1 ? nickOne : nickTwo;
        EXPECT_EQ(AwaitStanding(winner, 1), (Standing{100, 1}));
        EXPECT_EQ(TourStanding(loser), (Standing{-100, 1}));
        EXPECT_TRUE(SeatsFreed({nickOne, nickTwo})) << Tables();
        ++table;
    }
}

TEST_F(GameServerTest, ASeatAdmitsOnlyTheAddressThatTookIt) {
    TakeSeat(1, 1, "ann", "127.0.0.2");
    // A third connection from another address cannot take the seat, nor a seat nobody took.
    TableClient intruder(Port(1), 1, "127.0.0.4");
    ASSERT_TRUE(intruder.Send("connect1"));
    EXPECT_TRUE(intruder.ClosedByServer());
    TableClient early(Port(1), 2, "127.0.0.3");
    ASSERT_TRUE(early.Send("connect2"));
    EXPECT_TRUE(early.ClosedByServer());
    TableClient stranger(Port(1), 1, "127.0.0.2");
    ASSERT_TRUE(stranger.SendBytes(std::string(20, '\xFF')));
    EXPECT_TRUE(stranger.ClosedByServer());
    // The seat's own address sits down and waits; the other seat's player joins it.
    TakeSeat(1, 2, "bob", "127.0.0.3");
    TableClient one(Port(1), 1, "127.0.0.2");
    TableClient two(Port(1), 2, "127.0.0.3");
    Join(one, two);
    // A taken seat stays taken, also for its own address.
    TableClient again(Port(1), 1, "127.0.0.2");
    ASSERT_TRUE(again.Send("connect1"));
    EXPECT_TRUE(again.ClosedByServer());
    EXPECT_TRUE(one.Silent());
}

TEST_F(GameServerTest, SeatTwoLeavingRightAfterTheEndLosesNothing) {
    TakeSeat(2, 1, "ann", "127.0.0.2");
    TakeSeat(2, 2, "bob", "127.0.0.3");
    NetSeat one(Port(2), 1, "127.0.0.2", 21);
    NetSeat two(Port(2), 2, "127.0.0.3", 22);
    // Seat 2 goes as soon as it sees the end; seat 1's result record comes a second later.
    two.onEnd = [](NetSeat& seat) { seat.Drop(); };
    one.rewrite = [&one](const std::string& bytes) {
        for (std::size_t at = 0; at + kRecord <= bytes.size(); at += kRecord) {
            if (net::RecordText(std::string_view(bytes).substr(at, kRecord)).starts_with('o')) {
                one.client.SendBytes(bytes.substr(0, at));
                std::this_thread::sleep_for(1s);
                return bytes.substr(at);
            }
        }
        return bytes;
    };
    PlayGame(one, two);
    ASSERT_EQ(one.player.end(), net::OnlineEnd::Finished);
    ASSERT_TRUE(one.player.totals());
    const int result = one.player.totals()->first - one.player.totals()->second;
    EXPECT_EQ(AwaitStanding("ann", 1), (Standing{result, 1}));
    EXPECT_EQ(TourStanding("bob"), (Standing{-result, 1}));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(TourStanding("ann"), (Standing{result, 1}));  // booked once
}

TEST_F(GameServerTest, SilentSocketsFromOneAddressDoNotKeepPlayersFromATable) {
    // Forty connections that send nothing, four at each table, renewed once.
    std::vector<std::unique_ptr<TableClient>> silent;
    for (int round = 0; round < 2; ++round) {
        silent.clear();
        for (int i = 0; i < 40; ++i) {
            silent.push_back(std::make_unique<TableClient>(Port(i % 10 + 1), 1, "127.0.0.9"));
        }
    }
    TakeSeat(3, 1, "ann", "127.0.0.2");
    TakeSeat(3, 2, "bob", "127.0.0.3");
    const auto start = Clock::now();
    TableClient one(Port(3), 1, "127.0.0.2");
    TableClient two(Port(3), 2, "127.0.0.3");
    ASSERT_TRUE(one.Send("connect1"));
    ASSERT_TRUE(two.Send("connect2"));
    ASSERT_TRUE(one.Read(kDeal, 1000));
    ASSERT_TRUE(two.Read(kDeal, 1000));
    EXPECT_LT(Clock::now() - start, 1s);
}

TEST_F(GameServerTest, TenTablesPlayWholeGamesAtOnce) {
    for (int t = 1; t <= 10; ++t) {
        TakeSeat(t, 1, "one" + std::to_string(t), "127.0.0." + std::to_string(10 + t));
        TakeSeat(t, 2, "two" + std::to_string(t), "127.0.0." + std::to_string(30 + t));
    }
    std::vector<std::thread> tables;
    std::atomic<int> finished{0};
    for (int t = 1; t <= 10; ++t) {
        tables.emplace_back([&, t] {
            NetSeat one(Port(t), 1, "127.0.0." + std::to_string(10 + t), 100 + t);
            NetSeat two(Port(t), 2, "127.0.0." + std::to_string(30 + t), 200 + t);
            PlayGame(one, two, 120s);
            if (one.player.end() == net::OnlineEnd::Finished &&
                two.player.end() == net::OnlineEnd::Finished) {
                ++finished;
            }
        });
    }
    for (auto& t : tables) {
        t.join();
    }
    EXPECT_EQ(finished, 10);
    long long sum = 0;
    for (int t = 1; t <= 10; ++t) {
        const Standing one = AwaitStanding("one" + std::to_string(t), 1);
        const Standing two = TourStanding("two" + std::to_string(t));
        EXPECT_EQ(one.games, 1);
        EXPECT_EQ(two.games, 1);
        sum += one.score + two.score;
    }
    EXPECT_EQ(sum, 0);
}

}  // namespace
}  // namespace falbrin::service

// The tournament's game server inside the real service, played by real TCP clients on loopback:
// seats, deals, relays, the server's own records, dropped seats, results, ten tables at once.
#include <httplib.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <thread>

#include "game/card.h"
#include "service_process.h"
#include "table_client.h"
#include "wire/table_record.h"
#include "wire/web_reply.h"

namespace falbrin::service {
namespace {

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

class GameServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        service_ = std::make_unique<ServiceProcess>();
        ASSERT_TRUE(service_->Started()) << service_->Log();
        ASSERT_GT(service_->TablesPort(), 0);
        http_ = std::make_unique<httplib::Client>("127.0.0.1", service_->Port());
    }
    void TearDown() override { EXPECT_EQ(service_->Stop(), 0); }

    /// Seats an account, registered (and so signed in) from this address first.
    void TakeSeat(int table, int seat, const std::string& nick) {
        const auto registered =
            http_->Post("/account",
                        "nick=" + nick +
                            "&pw=pw&city=Riga&country1=1-001&country2=Russia&sex=M&email=a@b.c&"
                            "dater=13.12.2026&R01=#&R02=#&R03=#&R04=0&R05=0&R06=0",
                        "application/x-www-form-urlencoded");
        ASSERT_TRUE(registered);
        ASSERT_EQ(registered->body, "ok");
        const std::string d = std::to_string(seat);
        const auto res = http_->Post("/tournament",
                                     "clienton" + d + "=0&gid=38&num=" + std::to_string(table) +
                                         "&can=1&nick" + d + "=" + nick + "&score" + d + "=0&kon" +
                                         d + "=0&rating" + d + "=0&country" + d + "=1-001&city" +
                                         d + "=Riga&sex" + d + "=M&ip" + d + "=10.0.0." + d,
                                     "application/x-www-form-urlencoded");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->body, "ok");
    }
    std::string TourRating(const std::string& nick) {
        const auto res = http_->Post("/tournament", "readrating38=0&nick=" + nick,
                                     "application/x-www-form-urlencoded");
        return res ? res->body : "";
    }
    int Port(int table) const { return service_->TablesPort() + table - 1; }

    // Both seats join a table and read the first deal.
    void Join(TableClient& one, TableClient& two) {
        ASSERT_TRUE(one.Connected());
        ASSERT_TRUE(two.Connected());
        ASSERT_TRUE(one.Send("connect1"));
        EXPECT_TRUE(one.Silent());  // no deal while the other seat is empty
        ASSERT_TRUE(two.Send("connect2"));
        const auto dealOne = one.Read(kDeal);
        const auto dealTwo = two.Read(kDeal);
        ASSERT_TRUE(dealOne && dealTwo);
        EXPECT_EQ(*dealOne, *dealTwo);
        ExpectWellFormedDeal(*dealOne);
    }

    std::unique_ptr<ServiceProcess> service_;
    std::unique_ptr<httplib::Client> http_;
};

TEST_F(GameServerTest, AWholeGameRelaysMovesDealsAgainAndRecordsTheResult) {
    TakeSeat(1, 1, "ann");
    TakeSeat(1, 2, "bob");
    TableClient one(Port(1), 1);
    TableClient two(Port(1), 2);
    Join(one, two);

    // Moves and chat lines go to the other seat as they were sent.
    ASSERT_TRUE(one.Send("h000"));
    EXPECT_EQ(two.Read(kRecord), net::FrameTableRecord("h000", 1));
    ASSERT_TRUE(two.Send("hh30"));
    EXPECT_EQ(one.Read(kRecord), net::FrameTableRecord("hh30", 2));
    ASSERT_TRUE(two.Send("sHello"));
    EXPECT_EQ(one.Read(kRecord), net::FrameTableRecord("sHello", 2));
    // Two records in one write arrive as two records.
    ASSERT_TRUE(one.SendBytes(net::FrameTableRecord("xslt", 1) + net::FrameTableRecord("hs10", 1)));
    EXPECT_EQ(two.Read(2 * kRecord),
              net::FrameTableRecord("xslt", 1) + net::FrameTableRecord("hs10", 1));
    // A record split across writes is put together.
    const std::string split = net::FrameTableRecord("hc00", 2);
    ASSERT_TRUE(two.SendBytes(split.substr(0, 7)));
    ASSERT_TRUE(two.SendBytes(split.substr(7)));
    EXPECT_EQ(one.Read(kRecord), split);

    // Only seat 1 deals the next deal; "bnext" itself is not relayed.
    ASSERT_TRUE(two.Send("bnext"));
    EXPECT_TRUE(one.Silent());
    ASSERT_TRUE(one.Send("bnext"));
    const auto next = one.Read(kDeal);
    ASSERT_TRUE(next);
    ExpectWellFormedDeal(*next);
    EXPECT_EQ(two.Read(kDeal), next);

    ASSERT_TRUE(one.Send("xend"));
    EXPECT_EQ(two.Read(kRecord), net::FrameTableRecord("xend", 1));
    ASSERT_TRUE(one.Send(net::ResultMessage({120, -120})));
    EXPECT_FALSE(two.Read(1));  // the result is the server's: seat 2 sees only the close
    // Elo from 1500 each: the winner gains 16.
    for (int i = 0; i < 250 && TourRating("ann") != "$120 1 1516"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(TourRating("ann"), "$120 1 1516");
    EXPECT_EQ(TourRating("bob"), "$-120 1 1484");
    // The game is over: the server closes both seats, so that a second "o" for the same game
    // cannot count.
    EXPECT_TRUE(one.ClosedByServer());
    EXPECT_TRUE(two.ClosedByServer());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(TourRating("ann"), "$120 1 1516");
}

TEST_F(GameServerTest, TimeOutLeavingAndDroppingTellTheOtherSeat) {
    {
        TableClient one(Port(2), 1);
        TableClient two(Port(2), 2);
        Join(one, two);
        ASSERT_TRUE(two.Send("TOut"));
        const auto record = one.Read(kRecord);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->front(), 'T');
        EXPECT_TRUE(one.ClosedByServer());
        EXPECT_TRUE(two.ClosedByServer());
    }
    {
        TableClient one(Port(3), 1);
        TableClient two(Port(3), 2);
        Join(one, two);
        ASSERT_TRUE(one.Send("disA"));
        const auto record = two.Read(kRecord);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->front(), 'a');
        EXPECT_TRUE(one.ClosedByServer());
        // The game is over for the other seat too; both seats are free again and a new game
        // starts with two fresh joins.
        EXPECT_TRUE(two.ClosedByServer());
        TableClient again(Port(3), 1);
        TableClient other(Port(3), 2);
        Join(again, other);
    }
    {
        TableClient one(Port(4), 1);
        TableClient two(Port(4), 2);
        Join(one, two);
        two.Close();  // the connection drops
        const auto record = one.Read(kRecord);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->front(), 'a');
    }
}

TEST_F(GameServerTest, ASeatJoiningAgainAtOnceWaitsForTheOtherSeatsNewJoin) {
    TableClient one(Port(7), 1);
    TableClient two(Port(7), 2);
    Join(one, two);
    ASSERT_TRUE(one.Send("xend"));
    ASSERT_TRUE(one.Send(net::ResultMessage({10, -10})));
    // Seat 1 joins again before seat 2 has read the end: seat 2's old connection must not start
    // the next game (it would go a moment later and interrupt it with "a").
    TableClient again(Port(7), 1);
    ASSERT_TRUE(again.Send("connect1"));
    EXPECT_TRUE(again.Silent());
    EXPECT_EQ(two.Read(kRecord), net::FrameTableRecord("xend", 1));
    EXPECT_TRUE(two.ClosedByServer());
    TableClient twoAgain(Port(7), 2);
    ASSERT_TRUE(twoAgain.Send("connect2"));
    const auto deal = again.Read(kDeal);
    ASSERT_TRUE(deal);
    EXPECT_EQ(twoAgain.Read(kDeal), deal);
    EXPECT_TRUE(again.Silent());
}

TEST_F(GameServerTest, RefusesTakenSeatsAndStrangersWithoutTouchingOtherTables) {
    TableClient one(Port(5), 1);
    TableClient two(Port(5), 2);
    Join(one, two);
    TableClient intruder(Port(5), 1);
    ASSERT_TRUE(intruder.Send("connect1"));
    EXPECT_TRUE(intruder.ClosedByServer());
    TableClient stranger(Port(5), 1);
    ASSERT_TRUE(stranger.SendBytes(std::string(20, '\xFF')));
    EXPECT_TRUE(stranger.ClosedByServer());
    TableClient waiting(Port(6), 1);
    ASSERT_TRUE(waiting.Send("connect1"));
    ASSERT_TRUE(waiting.SendBytes(std::string(19, 'x')));  // an unfinished record waits
    EXPECT_FALSE(waiting.ClosedByServer(200));
    // The table of the game goes on as before.
    ASSERT_TRUE(one.Send("hh10"));
    EXPECT_EQ(two.Read(kRecord), net::FrameTableRecord("hh10", 1));
}

TEST_F(GameServerTest, TenTablesPlayAtOnce) {
    std::vector<std::thread> tables;
    std::atomic<int> finished{0};
    for (int t = 1; t <= 10; ++t) {
        tables.emplace_back([&, t] {
            TableClient one(Port(t), 1);
            TableClient two(Port(t), 2);
            if (!one.Send("connect1") || !two.Send("connect2")) {
                return;
            }
            const auto deal = one.Read(kDeal);
            if (!deal || two.Read(kDeal) != deal) {
                return;
            }
            for (int move = 1; move <= 20; ++move) {
                const std::string message = "hh" + std::to_string(move % 8 + 1) + "0";
                TableClient& from = move % 2 ? one : two;
                TableClient& to = move % 2 ? two : one;
                if (!from.Send(message) ||
                    to.Read(kRecord) != net::FrameTableRecord(message, move % 2 ? 1 : 2)) {
                    return;
                }
            }
            ++finished;
        });
    }
    for (auto& t : tables) {
        t.join();
    }
    EXPECT_EQ(finished, 10);
}

}  // namespace
}  // namespace falbrin::service

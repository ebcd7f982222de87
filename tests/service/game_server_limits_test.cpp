// The game server's time limits and caps, in this process with limits shortened so that a test
// sees them run out, and real TCP clients on loopback from addresses of their own: the seat the
// game waits for forfeits when it stays silent, a seated connection does not wait for an
// opponent for ever, a seat held at the service without a player at the table is freed, seats
// are freed after a game, and one address cannot fill a table's waiting room.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "service/game_server.h"
#include "table_client.h"
#include "wire/table_record.h"

namespace falbrin::service {
namespace {

using namespace std::chrono_literals;

// The service's side of the tables: seats held by address, results and freed seats noted.
struct FakeService {
    std::mutex mutex;
    std::map<std::pair<int, int>, SeatHolder> seats;
    std::vector<std::pair<int, net::TableResult>> results;
    std::vector<std::pair<int, int>> freed;

    TableEvents Events() {
        TableEvents e;
        e.gameEnded = [this](int table, net::TableResult r) {
            std::lock_guard lock(mutex);
            results.emplace_back(table, r);
        };
        e.seatHolder = [this](int table, int seat) -> std::optional<SeatHolder> {
            std::lock_guard lock(mutex);
            const auto it = seats.find({table, seat});
            return it == seats.end() ? std::nullopt : std::optional(it->second);
        };
        e.freeSeat = [this](int table, int seat, const std::string& nick) {
            std::lock_guard lock(mutex);
            const auto it = seats.find({table, seat});
            if (it != seats.end() && it->second.nick == nick) {
                seats.erase(it);
                freed.emplace_back(table, seat);
            }
        };
        return e;
    }
    void Seat(int table, int seat, const std::string& nick, const std::string& address) {
        std::lock_guard lock(mutex);
        seats[{table, seat}] = SeatHolder{nick, address};
    }
    bool Held(int table, int seat) {
        std::lock_guard lock(mutex);
        return seats.count({table, seat}) > 0;
    }
    std::vector<std::pair<int, net::TableResult>> Results() {
        std::lock_guard lock(mutex);
        return results;
    }
};

template <typename Condition>
bool Within(std::chrono::milliseconds time, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    return condition();
}

class GameServerLimits : public ::testing::Test {
  protected:
    void Start(TableLimits limits) {
        GameServerSettings settings;
        settings.basePort = 0;
        settings.tables = 2;
        server_ = std::make_unique<GameServer>(settings, service_.Events(), limits);
        std::string error;
        ASSERT_TRUE(server_->Start(error)) << error;
    }
    int Port(int table) const { return server_->BasePort() + table - 1; }
    // Seats ann and bob at table 1 from the clients' addresses; both join and read the deal.
    void SeatAndDeal(TableClient& one, TableClient& two) {
        service_.Seat(1, 1, "ann", "127.0.0.2");
        service_.Seat(1, 2, "bob", "127.0.0.3");
        ASSERT_TRUE(one.Send("connect1") && two.Send("connect2"));
        ASSERT_TRUE(one.Read(net::kDealRecordLength) && two.Read(net::kDealRecordLength));
    }

    FakeService service_;
    std::unique_ptr<GameServer> server_;
};

TEST_F(GameServerLimits, TheSeatTheGameWaitsForForfeitsWhenSilent) {
    TableLimits limits;
    limits.move = 400ms;
    Start(limits);
    TableClient one(Port(1), 1, "127.0.0.2");
    TableClient two(Port(1), 2, "127.0.0.3");
    ASSERT_NO_FATAL_FAILURE(SeatAndDeal(one, two));
    // Seat 1 is to open play and says nothing: it is taken as gone.
    EXPECT_EQ(two.Read(net::kTableRecordLength, 3000), net::FrameTableRecord("a", 1));
    EXPECT_TRUE(one.ClosedByServer());
    ASSERT_EQ(service_.Results().size(), 1u);
    EXPECT_EQ(service_.Results()[0].second.seat1, -100);
    EXPECT_EQ(service_.Results()[0].second.seat2, 100);
}

TEST_F(GameServerLimits, ASeatedConnectionWaitsForAnOpponentOnlySoLong) {
    TableLimits limits;
    limits.opponent = 400ms;
    Start(limits);
    service_.Seat(1, 1, "ann", "127.0.0.2");
    TableClient one(Port(1), 1, "127.0.0.2");
    ASSERT_TRUE(one.Send("connect1"));
    EXPECT_FALSE(one.ClosedByServer(200));
    EXPECT_TRUE(one.ClosedByServer(3000));
    EXPECT_TRUE(service_.Results().empty());  // no game, nothing booked
}

TEST_F(GameServerLimits, ASeatWithoutItsPlayerAtTheTableIsFreed) {
    TableLimits limits;
    limits.vacantSeat = 300ms;
    Start(limits);
    service_.Seat(1, 1, "ann", "127.0.0.2");  // never comes to the table
    service_.Seat(2, 1, "cid", "127.0.0.4");  // sits at the table and waits
    TableClient waiting(Port(2), 1, "127.0.0.4");
    ASSERT_TRUE(waiting.Send("connect1"));
    EXPECT_TRUE(Within(6s, [&] { return !service_.Held(1, 1); }));
    EXPECT_TRUE(service_.Held(2, 1));
}

TEST_F(GameServerLimits, BothSeatsAreFreedAfterTheirGame) {
    TableLimits limits;
    limits.afterGame = 200ms;
    Start(limits);
    TableClient one(Port(1), 1, "127.0.0.2");
    TableClient two(Port(1), 2, "127.0.0.3");
    ASSERT_NO_FATAL_FAILURE(SeatAndDeal(one, two));
    ASSERT_TRUE(two.Send("disA"));
    EXPECT_TRUE(Within(3s, [&] { return !service_.Held(1, 1) && !service_.Held(1, 2); }));
}

TEST_F(GameServerLimits, OneAddressCannotFillATablesWaitingRoom) {
    Start({});
    std::vector<std::unique_ptr<TableClient>> silent;
    for (int i = 0; i < 6; ++i) {
        silent.push_back(std::make_unique<TableClient>(Port(1), 1, "127.0.0.9"));
    }
    // Two of them wait; the others are closed at once.
    int closed = 0;
    for (auto& c : silent) {
        closed += c->ClosedByServer(300) ? 1 : 0;
    }
    EXPECT_EQ(closed, 4);
    // Players from other addresses still get in.
    service_.Seat(1, 1, "ann", "127.0.0.2");
    service_.Seat(1, 2, "bob", "127.0.0.3");
    TableClient one(Port(1), 1, "127.0.0.2");
    TableClient two(Port(1), 2, "127.0.0.3");
    ASSERT_TRUE(one.Send("connect1") && two.Send("connect2"));
    EXPECT_TRUE(one.Read(net::kDealRecordLength, 1000));
    EXPECT_TRUE(two.Read(net::kDealRecordLength, 1000));
}

}  // namespace
}  // namespace falbrin::service

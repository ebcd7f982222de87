// The tournament's game server: one listening port per table (base port + table − 1), two seats a
// table. A connection takes a seat by sending its "connect" record, from the address that took
// the seat at the service; when both seats are there the server deals (a cryptographically
// seeded shuffle through the rules' dealing) and sends the deal record to both.
//
// The server referees (table_referee.h): every move record goes through the rules on both seats'
// tables before it is relayed, and a seat that sends what its program never sends at that moment
// (an illegal move, a record only the server sends, a deal request out of turn) forfeits. Seat
// 1's "bnext" at the end of a deal deals again; its "xend" after the last deal ends the game, and
// the server books the result the rules give (seat 1's "o" is only compared with it). A seat that
// leaves ("disA"), runs out of time ("TOut"), drops, or keeps the game waiting past the silence
// limit forfeits (the other seat hears "a" or "T"). Chat lines are relayed.
//
// When a game ends both seats' connections are closed once they have what they are owed: every
// game starts with two fresh joins, and both seats are freed at the service a moment later.
// Connections waiting for their "connect", seated connections waiting for an opponent and the
// seat the game waits for all have time limits; an address may keep only a few connections
// waiting at a table; a seat held at the service whose player has no connection at the table for
// a while is freed there.
//
// Each table runs on its own thread with its own sockets, so a fault at one table (a flood, a
// stuck peer, an exception) closes that table's connections and touches no other table.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "wire/table_record.h"

namespace falbrin::service {

struct GameServerSettings {
    std::string host = "127.0.0.1";
    int basePort = 25690;  // 0: any ten free consecutive ports
    int tables = 10;
};

/// Who holds a seat at the service: the nick and the address that took it.
struct SeatHolder {
    std::string nick;
    std::string address;
};

/// What the tables tell the service and ask it. They run on the table's thread; every one may be
/// left empty (then nobody is asked and a seat admits any address).
struct TableEvents {
    /// Both seats are there and the first deal goes out.
    std::function<void(int table)> gameStarted;
    /// The game's result as the server books it (finished or forfeited), once per game.
    std::function<void(int table, net::TableResult)> gameEnded;
    /// The seat's holder at the service; nothing when the seat is free.
    std::function<std::optional<SeatHolder>(int table, int seat)> seatHolder;
    /// The seat's game is over, or its holder has had no connection at the table for too long:
    /// free it.
    std::function<void(int table, int seat, const std::string& nick)> freeSeat;
    std::function<void(const std::string&)> log;
};

/// The time limits of the tables.
struct TableLimits {
    /// A new connection must send its "connect" record within this.
    std::chrono::milliseconds join{std::chrono::seconds(10)};
    /// A seated connection waits this long for an opponent.
    std::chrono::milliseconds opponent{std::chrono::minutes(10)};
    /// The seat the game waits for (to move, or seat 1 for the table's buttons) may be silent
    /// this long (the players' move clock is 26 seconds); then it is taken as gone.
    std::chrono::milliseconds move{std::chrono::seconds(60)};
    /// A seat held at the service with no connection at the table is freed after this.
    std::chrono::milliseconds vacantSeat{std::chrono::seconds(30)};
    /// After a game both seats are freed this much later (unless their player is at the table
    /// again): the players' programs still read who sat there when the game ends at once.
    std::chrono::milliseconds afterGame{std::chrono::seconds(3)};
};

class GameServer {
  public:
    GameServer(GameServerSettings settings, TableEvents events, TableLimits limits = {});
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Binds every table's port and starts the tables; false with a reason when a port cannot be
    /// had (then nothing runs).
    bool Start(std::string& error);
    int BasePort() const { return basePort_; }
    /// Closes every connection (no game is booked) and joins the table threads.
    void Stop();

  private:
    class Table;
    GameServerSettings settings_;
    TableEvents events_;
    TableLimits limits_;
    int basePort_ = 0;
    std::vector<std::unique_ptr<Table>> tables_;
};

}  // namespace falbrin::service

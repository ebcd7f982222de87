// The tournament's game server: one listening port per table (base port + table − 1), two seats a
// table. A connection takes a seat by sending its "connect" record; when both seats are there the
// server deals (a cryptographically seeded shuffle through the rules' dealing) and sends the deal
// record to both. Every other record goes from one seat to the other, except the server's own:
// "bnext" from seat 1 deals again; "TOut" sends a record starting with "T" to the other seat;
// "disA" or a dropped connection sends a record starting with "a" to the other seat and frees the
// seat; the "o" record with the two results ends the game and is handed to the result handler.
// When a game ends (its result, a time-out, a seat that left) both seats' connections are closed
// once they have what they are owed: every game starts with two fresh joins, so a seat that joins
// again at once never starts a game with the other seat's old connection, which is about to go.
//
// Each table runs on its own thread with its own sockets, so a fault at one table (a flood, a
// stuck peer, an exception) closes that table's connections and touches no other table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "wire/table_record.h"

namespace falbrin::service {

struct GameServerSettings {
    std::string host = "127.0.0.1";
    int basePort = 25690;  // 0: any ten free consecutive ports
    int tables = 10;
};

class GameServer {
  public:
    using StartHandler = std::function<void(int table)>;
    using ResultHandler = std::function<void(int table, net::TableResult)>;
    using Log = std::function<void(const std::string&)>;

    /// The handlers run on the table's thread: onStart when both seats are there and the first
    /// deal goes out, onResult when seat 1 sends the results.
    GameServer(GameServerSettings settings, StartHandler onStart, ResultHandler onResult,
               Log log = {});
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Binds every table's port and starts the tables; false with a reason when a port cannot be
    /// had (then nothing runs).
    bool Start(std::string& error);
    int BasePort() const { return basePort_; }
    /// Closes every connection and joins the table threads.
    void Stop();

  private:
    class Table;
    GameServerSettings settings_;
    StartHandler onStart_;
    ResultHandler onResult_;
    Log log_;
    int basePort_ = 0;
    std::vector<std::unique_ptr<Table>> tables_;
};

}  // namespace falbrin::service

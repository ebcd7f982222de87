// What falbrin-cli's house player asks of the tournament service: signing in, where the game
// server of a table listens, taking and leaving a seat, and who sits in the other seat. Each is
// one web call through the program's web client; a call that fails gives nothing (or false).
#pragma once

#include <optional>
#include <string>

#include "client/web_client.h"

namespace falbrin::cli {

/// What the service knows of the signed-in player, as a seat record carries it (Windows-1251).
struct SeatPlayer {
    std::string nick;
    std::string score = "0", games = "0", rating = "0";
    std::string country, city, sex = "M";
};

/// How taking a seat went.
enum class SeatTaking { Seated, Taken, Failed };

class TourneyService {
  public:
    explicit TourneyService(net::WebClient& client) : client_(client) {}

    /// Signs in and reads the player's tournament standing; nothing when the sign-in fails.
    std::optional<SeatPlayer> SignIn(const std::string& nick, const std::string& password);
    /// The game server's address and port for a table (1..10): the listed port minus 1 plus the
    /// table number. Nothing when the tables cannot be read.
    std::optional<std::pair<std::string, int>> TableAddress(int table);
    SeatTaking TakeSeat(int table, int seat, const SeatPlayer& player);
    bool LeaveSeat(int table, int seat);
    /// The nick in a seat, empty when free or unknown.
    std::string SeatNick(int table, int seat);

  private:
    net::WebCallResult Call(const net::WebCallInput& input);
    net::WebClient& client_;
};

}  // namespace falbrin::cli

// Turns the game server's events into tournament standings: the players of a table are taken from
// the seats when their game starts (they may have left their seats by the time the result comes),
// and the result updates both players' score, games and rating in one transaction.
#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <utility>

#include "service/store.h"
#include "wire/table_record.h"

namespace falbrin::service {

class TournamentResults {
  public:
    TournamentResults(Store& store, int gameNumber) : store_(store), gameNumber_(gameNumber) {}

    void GameStarted(int table);
    /// False when the result was not taken (no game started there, or the results do not
    /// cancel out, as the two seats' score differences must).
    bool GameEnded(int table, net::TableResult result);

  private:
    Store& store_;
    int gameNumber_;
    std::mutex mutex_;
    std::array<std::optional<std::pair<TourPlayer, TourPlayer>>, kTournamentTables> players_;
};

}  // namespace falbrin::service

// The tournament's seats as the game server sees them: who holds a seat and from which address
// (the caller's address that took it at the service), and freeing a seat whose holder is gone,
// whose game is over, or that is left from before the service started.
#pragma once

#include <optional>
#include <string>

#include "service/game_server.h"
#include "service/store.h"

namespace falbrin::service {

class TournamentSeats {
  public:
    TournamentSeats(Store& store, int gameNumber) : store_(store), gameNumber_(gameNumber) {}

    std::optional<SeatHolder> Holder(int table, int seat);
    /// Frees the seat when `nick` still holds it.
    void Free(int table, int seat, const std::string& nick);
    /// Frees every seat of the tables first..last (at the start of the game server that plays
    /// them: nobody is at those tables yet).
    void FreeAll(int first, int last);

  private:
    Store& store_;
    int gameNumber_;
};

}  // namespace falbrin::service

/*
 * Records tournament results for one game number. GameStarted stores a copy of the table's two
 * seated players, and GameEnded later takes that copy, reads both players' current standings,
 * computes new ratings and stores the game. So GameStarted must come first for a result to count.
 */
#include "service/tournament_results.h"

#include "service/tour_rating.h"

namespace falbrin::service {

void TournamentResults::GameStarted(int table) {
    if (table < 1 || table > kTournamentTables) {
        return;
    }
    // The store is read before the lock is taken, so the mutex guards only players_.
    const TableSeats seats = store_.Tables(gameNumber_)[table - 1];
    std::lock_guard lock(mutex_);
    if (seats.seat[0] && seats.seat[1]) {
        players_[table - 1] = std::make_pair(*seats.seat[0], *seats.seat[1]);
    } else {
        players_[table - 1].reset();
    }
}

bool TournamentResults::GameEnded(int table, net::TableResult result) {
    if (table < 1 || table > kTournamentTables || result.seat1 != -result.seat2) {
        return false;
    }
    std::optional<std::pair<TourPlayer, TourPlayer>> players;
    {
        std::lock_guard lock(mutex_);
        // Exchanging with nullopt uses up the copy, so a second result for the same game returns
        // false.
        players = std::exchange(players_[table - 1], std::nullopt);
    }
    if (!players) {
        return false;
    }
    const TourPlayer one = store_.TourStanding(gameNumber_, players->first.nick);
    const TourPlayer two = store_.TourStanding(gameNumber_, players->second.nick);
    const auto [ratingOne, ratingTwo] = NewTourRatings(one.rating, two.rating, result.seat1);
    TourPlayer first = players->first;
    TourPlayer second = players->second;
    store_.RecordTourGame(gameNumber_, first, result.seat1, second, result.seat2, ratingOne,
                          ratingTwo);
    return true;
}

}  // namespace falbrin::service

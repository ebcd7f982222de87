/*
 * Reads and frees tournament seats through the store for one game number, checking the table and
 * seat ranges before touching the store.
 */
#include "service/tournament_seats.h"

#include <algorithm>

namespace falbrin::service {

std::optional<SeatHolder> TournamentSeats::Holder(int table, int seat) {
    if (table < 1 || table > kTournamentTables || (seat != 1 && seat != 2)) {
        return std::nullopt;
    }
    const std::optional<TourPlayer> held = store_.Tables(gameNumber_)[table - 1].seat[seat - 1];
    if (!held) {
        return std::nullopt;
    }
    return SeatHolder{held->nick, held->ip};
}

void TournamentSeats::Free(int table, int seat, const std::string& nick) {
    if (table >= 1 && table <= kTournamentTables && (seat == 1 || seat == 2)) {
        store_.FreeSeat(gameNumber_, table, seat, nick);
    }
}

void TournamentSeats::FreeAll(int first, int last) {
    const auto tables = store_.Tables(gameNumber_);
    // The range is clipped to the existing tables, so ends out of range are ignored and first >
    // last frees nothing.
    for (int t = std::max(1, first); t <= std::min(last, kTournamentTables); ++t) {
        for (int seat : {1, 2}) {
            if (const auto& held = tables[t - 1].seat[seat - 1]) {
                // The nick is the one read from the same snapshot, so a seat is freed only if that
                // player still holds it.
                store_.FreeSeat(gameNumber_, t, seat, held->nick);
            }
        }
    }
}

}  // namespace falbrin::service

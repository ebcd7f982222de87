// The tournament: seats at the tables and the standings.
#include "service/sql_store.h"

#include "service/sql_store_locks.h"

namespace falbrin::service {

using sql::B;
using sql::N;
using sql::T;

namespace {

// Maps columns 0 to 6 of a seats or tour_players row (nick, score, kon, rating, country, city,
// sex) into a TourPlayer; the last member is left empty for the caller.
TourPlayer TourRow(const sql::Rows& q, int row) {
    return TourPlayer{q.Bytes(row, 0), q.Int(row, 1),   q.Int(row, 2),   q.Int(row, 3),
                      q.Bytes(row, 4), q.Bytes(row, 5), q.Bytes(row, 6), {}};
}

}  // namespace

SeatChange SqlStore::SetSeat(int gid, int table, int seat,
                             const std::optional<TourPlayer>& player) {
    auto t = db_->Begin();
    // The game's seat lock orders seat changes, so the check of who holds a seat and the move that
    // follows see no other writer in between.
    t->Lock(kSeatLock + gid);
    // No player means clear the seat, whoever holds it.
    if (!player) {
        t->Run("DELETE FROM seats WHERE gid = $1 AND table_no = $2 AND seat = $3",
               {N(gid), N(table), N(seat)});
        t->Commit();
        return SeatChange::Done;
    }
    const auto held =
        t->Run("SELECT nick FROM seats WHERE gid = $1 AND table_no = $2 AND seat = $3",
               {N(gid), N(table), N(seat)});
    // A seat held by someone else is refused; the same nick taking its seat again goes on and
    // rewrites its row with the new details.
    if (held->Count() == 1 && held->Bytes(0, 0) != player->nick) {
        return SeatChange::Taken;
    }
    // Removes the player from any other seat of this game first, so each nick sits at one place
    // per game.
    t->Run("DELETE FROM seats WHERE gid = $1 AND nick = $2", {N(gid), B(player->nick)});
    t->Run(
        "INSERT INTO seats (gid, table_no, seat, nick, score, kon, rating, country, city, sex, "
        "ip) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)",
        {N(gid), N(table), N(seat), B(player->nick), N(player->score), N(player->kon),
         N(player->rating), B(player->country), B(player->city), B(player->sex), B(player->ip)});
    t->Commit();
    return SeatChange::Done;
}

// Frees a seat only for its occupant: an empty seat counts as done, and a different holder gets
// Refused with nothing deleted.
SeatChange SqlStore::FreeSeat(int gid, int table, int seat, std::string_view occupant) {
    auto t = db_->Begin();
    t->Lock(kSeatLock + gid);
    const auto held =
        t->Run("SELECT nick FROM seats WHERE gid = $1 AND table_no = $2 AND seat = $3",
               {N(gid), N(table), N(seat)});
    if (held->Count() == 0) {
        return SeatChange::Done;
    }
    if (held->Bytes(0, 0) != occupant) {
        return SeatChange::Refused;
    }
    t->Run("DELETE FROM seats WHERE gid = $1 AND table_no = $2 AND seat = $3",
           {N(gid), N(table), N(seat)});
    t->Commit();
    return SeatChange::Done;
}

std::array<TableSeats, kTournamentTables> SqlStore::Tables(int gid) {
    auto t = db_->Read();
    const auto q = t->Run(
        "SELECT nick, score, kon, rating, country, city, sex, ip, table_no, seat FROM seats "
        "WHERE gid = $1",
        {N(gid)});
    // Each seat row lands in tables[table - 1].seat[seat - 1]; rows with a table outside 1 to
    // kTournamentTables or a seat other than 1 or 2 are dropped.
    std::array<TableSeats, kTournamentTables> tables;
    for (int i = 0; i < q->Count(); ++i) {
        TourPlayer p = TourRow(*q, i);
        // The ip column is read here because TourRow stops at column 6.
        p.ip = q->Bytes(i, 7);
        const long long table = q->Int(i, 8);
        const long long seat = q->Int(i, 9);
        if (table >= 1 && table <= kTournamentTables && (seat == 1 || seat == 2)) {
            tables[table - 1].seat[seat - 1] = std::move(p);
        }
    }
    // A table with no table_servers row keeps the default host and port of TableSeats.
    const auto servers =
        t->Run("SELECT table_no, host, base_port FROM table_servers WHERE gid = $1", {N(gid)});
    for (int i = 0; i < servers->Count(); ++i) {
        const long long table = servers->Int(i, 0);
        if (table >= 1 && table <= kTournamentTables) {
            tables[table - 1].host = servers->Bytes(i, 1);
            tables[table - 1].basePort = static_cast<int>(servers->Int(i, 2));
        }
    }
    t->Commit();
    return tables;
}

// Upsert per game and table: a repeated call replaces the host and base port.
void SqlStore::SetTableServer(int gid, int table, std::string_view host, int basePort) {
    auto t = db_->Begin();
    t->Run(
        "INSERT INTO table_servers (gid, table_no, host, base_port) VALUES ($1, $2, $3, $4) ON "
        "CONFLICT (gid, table_no) DO UPDATE SET host = excluded.host, base_port = "
        "excluded.base_port",
        {N(gid), N(table), T(host), N(basePort)});
    t->Commit();
}

TourPlayer SqlStore::TourStanding(int gid, std::string_view nick) {
    auto t = db_->Read();
    const auto q = t->Run(
        "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
        "WHERE gid = $1 AND nick = $2",
        {N(gid), B(nick)});
    t->Commit();
    // A nick with no standing yet gets a fresh one holding just the nick and the starting rating.
    if (q->Count() == 1) {
        return TourRow(*q, 0);
    }
    TourPlayer fresh;
    fresh.nick = nick;
    fresh.rating = kTourStartRating;
    return fresh;
}

void SqlStore::RecordTourGame(int gid, const TourPlayer& one, long long resultOne,
                              const TourPlayer& two, long long resultTwo, long long newRatingOne,
                              long long newRatingTwo) {
    auto t = db_->Begin();
    // Both players are written in one transaction, so a game is recorded for both or neither. On
    // conflict the result adds to score, kon goes up by one and the new rating replaces the old:
    // score 10 and kon 3 with result 2 become 12 and 4.
    for (const auto& [p, result, rating] :
         {std::tuple{&one, resultOne, newRatingOne}, std::tuple{&two, resultTwo, newRatingTwo}}) {
        t->Run(
            "INSERT INTO tour_players AS t (gid, nick, score, kon, rating, country, city, sex) "
            "VALUES ($1, $2, $3, 1, $4, $5, $6, $7) ON CONFLICT (gid, nick) DO UPDATE SET "
            "score = t.score + excluded.score, kon = t.kon + 1, rating = excluded.rating, "
            "country = excluded.country, city = excluded.city, sex = excluded.sex",
            {N(gid), B(p->nick), N(result), N(rating), B(p->country), B(p->city), B(p->sex)});
    }
    t->Commit();
}

std::vector<TourPlayer> SqlStore::TourTopTen(int gid, char kind) {
    auto t = db_->Read();
    // Kind 'r' ranks by rating, 'k' by kon and any other value by score; equal values are ordered
    // by nick.
    const char* sql =
        kind == 'r'   ? "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
                        "WHERE gid = $1 ORDER BY rating DESC, nick LIMIT 10"
        : kind == 'k' ? "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
                        "WHERE gid = $1 ORDER BY kon DESC, nick LIMIT 10"
                      : "SELECT nick, score, kon, rating, country, city, sex FROM tour_players "
                        "WHERE gid = $1 ORDER BY score DESC, nick LIMIT 10";
    const auto q = t->Run(sql, {N(gid)});
    std::vector<TourPlayer> top;
    for (int i = 0; i < q->Count(); ++i) {
        top.push_back(TourRow(*q, i));
    }
    t->Commit();
    return top;
}

long long SqlStore::TourPlace(int gid, char kind, long long value) {
    auto t = db_->Read();
    // The place is one more than the players strictly above value, so ties share a place: with
    // ratings 90, 80, 80, a rating of 80 is place 2.
    const char* sql =
        kind == 'r'   ? "SELECT COUNT(*) + 1 FROM tour_players WHERE gid = $1 AND rating > $2"
        : kind == 'k' ? "SELECT COUNT(*) + 1 FROM tour_players WHERE gid = $1 AND kon > $2"
                      : "SELECT COUNT(*) + 1 FROM tour_players WHERE gid = $1 AND score > $2";
    const auto q = t->Run(sql, {N(gid), N(value)});
    t->Commit();
    return q->Int(0, 0);
}

}  // namespace falbrin::service

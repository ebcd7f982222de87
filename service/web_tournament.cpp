// The tournament operations: the tables and their seats, the server's state and the standings.
#include "service/web_answers.h"
#include "service/web_service.h"

namespace falbrin::service {

namespace {

// An empty seat gives the same eight words in the same order as a taken one (nick, score, kon,
// rating, country, city, sex, ip), so the client reads both alike: kFreeSeat in the text places,
// zeros in the numbers and "M" as sex.
std::vector<std::string> SeatWords(const std::optional<TourPlayer>& p) {
    if (!p) {
        const std::string x(kFreeSeat);
        return {x, "0", "0", "0", x, x, "M", x};
    }
    return {p->nick,    Num(p->score), Num(p->kon), Num(p->rating),
            p->country, p->city,       p->sex,      p->ip};
}

}  // namespace

// One record per tournament table: its number counted from 1, host, base port, the count of free
// seats and two "#" words, then eight words for each seat.
std::string WebService::ReadTables(const Asked& a) {
    const auto tables = store_.Tables(static_cast<int>(a.q.Integer("gid")));
    std::string reply;
    for (int t = 0; t < kTournamentTables; ++t) {
        const TableSeats& seats = tables[t];
        // Counts the empty seats among the first two: 0 when both are seated, 1 when one is, 2
        // when both are empty.
        const int free = (seats.seat[0] ? 0 : 1) + (seats.seat[1] ? 0 : 1);
        // The game server recorded for the table (another process's, perhaps); else our own.
        const bool recorded = !seats.host.empty();
        std::vector<std::string> words{
            Num(t + 1),
            recorded ? seats.host : settings_.gameServerHost,
            Num(recorded ? seats.basePort : settings_.gameServerBasePort),
            Num(free),
            "#",
            "#"};
        for (const auto& seat : seats.seat) {
            const auto w = SeatWords(seat);
            words.insert(words.end(), w.begin(), w.end());
        }
        reply += net::RecordReply(words);
    }
    return reply;
}

// "can" 1 takes a seat and 2 leaves one; any other value, or a table outside 1..kTournamentTables,
// answers No before the store is touched.
std::string WebService::SetSeat(const Asked& a) {
    const net::WebRequest& q = a.q;
    const long long table = q.Integer("num");
    const long long can = q.Integer("can");
    const int gid = static_cast<int>(q.Integer("gid"));
    if (table < 1 || table > kTournamentTables || (can != 1 && can != 2)) {
        return No();
    }
    if (can == 2) {
        // Leaving names no player: the seat's player must have proven their nick from here.
        const auto seated = store_.Tables(gid)[table - 1].seat[q.seat - 1];
        if (!seated) {
            return Ok();
        }
        if (!Proven(seated->nick, a.address)) {
            return No();
        }
        // The nick read above is passed to the store; only SeatChange::Done answers Ok, and any
        // other outcome answers No.
        return store_.FreeSeat(gid, static_cast<int>(table), q.seat, seated->nick) ==
                       SeatChange::Done
                   ? Ok()
                   : No();
    }
    // Every field is taken from the request, but only the nick is checked: it must be valid and
    // proven from this address. The ip word is then replaced.
    TourPlayer player{std::string(q.Value("nick{s}")),
                      q.Integer("score{s}"),
                      q.Integer("kon{s}"),
                      q.Integer("rating{s}"),
                      std::string(q.Value("country{s}")),
                      std::string(q.Value("city{s}")),
                      std::string(q.Value("sex{s}")),
                      std::string(q.Value("ip{s}"))};
    if (!ValidNick(player.nick) || !Proven(player.nick, a.address)) {
        return No();
    }
    // The seat belongs to the address that took it: the game server admits only that address
    // to it (and the lobby compares it to tell players on one machine apart).
    player.ip = a.address;
    // Taken gets its own reply so the client can tell an occupied seat from a refusal. The return
    // after the switch answers No for a value outside the three cases.
    switch (store_.SetSeat(gid, static_cast<int>(table), q.seat, player)) {
        case SeatChange::Done:
            return Ok();
        case SeatChange::Taken:
            return std::string(net::kReplyTaken);
        case SeatChange::Refused:
            return No();
    }
    return No();
}

// The same table range check as SetSeat. An empty seat reads as the free-seat words.
std::string WebService::ReadSeatPlayer(const Asked& a) {
    const long long table = a.q.Integer("num");
    if (table < 1 || table > kTournamentTables) {
        return No();
    }
    const auto tables = store_.Tables(static_cast<int>(a.q.Integer("gid")));
    return net::RecordReply(SeatWords(tables[table - 1].seat[a.q.seat - 1]));
}

std::string WebService::ReadServerInfo(const Asked&) {
    // "Y" or "N" follows the flag set through SetGameServerRunning, followed by the configured
    // message.
    return net::RecordReply({gameServerRunning_ ? "Y" : "N", settings_.serverMessage});
}

std::string WebService::ReadTourRating(const Asked& a) {
    // The standing of the request's "nick" in its game, as score, kon and rating.
    const TourPlayer p = store_.TourStanding(a.q.gameNumber, a.q.Value("nick"));
    return net::RecordReply({Num(p.score), Num(p.kon), Num(p.rating)});
}

std::string WebService::ReadTourTopTen(const Asked& a) {
    std::vector<std::vector<std::string>> rows;
    for (const TourPlayer& p : store_.TourTopTen(a.q.gameNumber, a.q.kind)) {
        // Places count from 1 in the order the store returns the players: the first row is 1 and
        // the tenth is 10.
        rows.push_back({Num(static_cast<long long>(rows.size()) + 1), p.nick, Num(p.score),
                        Num(p.kon), Num(p.rating), p.country, p.city, p.sex});
    }
    return net::MultiRecordReply(rows, true);
}

std::string WebService::ReadTourPlace(const Asked& a) {
    const char kind = a.q.kind;
    // The kind picks the request field that holds the value to place: 'r' reads "rating1", 'k'
    // reads "kon1" and any other kind reads "score1". For example, kind 'k' with kon1=42 asks the
    // store for the place of 42.
    const std::string_view field = kind == 'r' ? "rating1" : (kind == 'k' ? "kon1" : "score1");
    return net::NumberReply(store_.TourPlace(a.q.gameNumber, kind, a.q.Integer(field)));
}

}  // namespace falbrin::service

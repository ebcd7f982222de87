/*
 * Signs the house player in to the tournament service, finds a table's game server and takes,
 * frees and reads seats there, each step one web call through the shared client. SignIn builds the
 * SeatPlayer that TakeSeat then copies into the seat's fields. The table and seat calls send the
 * game number as "gid" and name their fields by seat, as "nick1" or "nick2". Answers come back as
 * result codes or named fields, turned here into an optional, a SeatTaking or a bool.
 */
#include "tools/cli/tourney_service.h"
#include "wire/game_number.h"

#include <charconv>

namespace falbrin::cli {

namespace {

using net::WebOperation;

// Table numbers run from 1 to this; TableAddress turns away any other.
constexpr int kTables = 10;
// A free seat in the service's records.
constexpr char kFreeSeat[] = "X";
// The house player does not know the address the internet sees: it names none.
constexpr char kUnknownAddress[] = "0.0.0.0";

// The seat defaults to 1 for calls that do not concern one seat.
net::WebCallInput Input(WebOperation operation, net::NamedValues values, int seat = 1) {
    net::WebCallInput input;
    input.operation = operation;
    input.values = std::move(values);
    input.seat = seat;
    return input;
}

std::string Gid() {
    return std::to_string(net::kGameNumber);
}

}  // namespace

// Everything the client returns besides the result is dropped here.
net::WebCallResult TourneyService::Call(const net::WebCallInput& input) {
    return client_.Call(input).result;
}

// A failed sign-in gives nothing; a failed standing read, or a score of "-1", still signs in but
// leaves score, games and rating at SeatPlayer's own values.
std::optional<SeatPlayer> TourneyService::SignIn(const std::string& nick,
                                                 const std::string& password) {
    const net::WebCallResult signedIn =
        Call(Input(WebOperation::SignIn, {{"nick", nick}, {"pw", password}}));
    if (!signedIn.success) {
        return std::nullopt;
    }
    SeatPlayer player;
    player.nick = nick;
    player.city = signedIn.Field("city");
    // The service names the country field "country1".
    player.country = signedIn.Field("country1");
    player.sex = signedIn.Field("sex");
    const net::WebCallResult standing = Call(Input(WebOperation::ReadTourRating, {{"nick", nick}}));
    if (standing.success && standing.Field("score") != "-1") {
        player.score = standing.Field("score");
        player.games = standing.Field("kon");
        player.rating = standing.Field("rating");
    }
    return player;
}

// The list gives one port, and table t uses that port plus t minus 1: with 5000 listed, table 3
// gets 5002. A failed call, a table outside 1 to 10, an empty host, an unparsable port, a port
// below 1 or a sum above 65535 give nothing. std::from_chars stops at the first non-digit, so
// trailing text after the digits is ignored.
std::optional<std::pair<std::string, int>> TourneyService::TableAddress(int table) {
    const net::WebCallResult tables = Call(Input(WebOperation::ReadTables, {{"gid", Gid()}}));
    const std::string prefix = std::to_string(table) + ".";
    const std::string_view host = tables.Field(prefix + "ip");
    const std::string_view listed = tables.Field(prefix + "port");
    int port = 0;
    const auto [end, ec] = std::from_chars(listed.data(), listed.data() + listed.size(), port);
    if (!tables.success || table < 1 || table > kTables || host.empty() || ec != std::errc() ||
        port < 1 || port - 1 + table > 65535) {
        return std::nullopt;
    }
    return std::pair{std::string(host), port - 1 + table};
}

// "can" 1 asks to take the seat, and every field carries the seat's number, so seat 2 sends
// "nick2". The result "0" means seated, "2" taken, and any other answer, an empty one included,
// means failed.
SeatTaking TourneyService::TakeSeat(int table, int seat, const SeatPlayer& p) {
    const std::string s = std::to_string(seat);
    const net::WebCallResult r = Call(Input(WebOperation::SetSeat,
                                            {{"gid", Gid()},
                                             {"num", std::to_string(table)},
                                             {"can", "1"},
                                             {"nick" + s, p.nick},
                                             {"score" + s, p.score},
                                             {"kon" + s, p.games},
                                             {"rating" + s, p.rating},
                                             {"country" + s, p.country},
                                             {"city" + s, p.city},
                                             {"sex" + s, p.sex},
                                             {"ip" + s, kUnknownAddress}},
                                            seat));
    if (r.result == "0") {
        return SeatTaking::Seated;
    }
    return r.result == "2" ? SeatTaking::Taken : SeatTaking::Failed;
}

// "can" 2 frees the seat by writing the free mark into its text fields and 0 into its numbers;
// only the result "0" counts as left.
bool TourneyService::LeaveSeat(int table, int seat) {
    const std::string s = std::to_string(seat);
    const net::WebCallResult r = Call(Input(WebOperation::SetSeat,
                                            {{"gid", Gid()},
                                             {"num", std::to_string(table)},
                                             {"can", "2"},
                                             {"nick" + s, kFreeSeat},
                                             {"score" + s, "0"},
                                             {"kon" + s, "0"},
                                             {"rating" + s, "0"},
                                             {"country" + s, kFreeSeat},
                                             {"city" + s, kFreeSeat},
                                             {"sex" + s, kFreeSeat},
                                             {"ip" + s, kFreeSeat}},
                                            seat));
    return r.result == "0";
}

// Gives an empty name when the call fails or the seat holds the free mark, so a caller cannot tell
// an empty seat from a failed read.
std::string TourneyService::SeatNick(int table, int seat) {
    const net::WebCallResult r = Call(Input(
        WebOperation::ReadSeatPlayer, {{"gid", Gid()}, {"num", std::to_string(table)}}, seat));
    const std::string_view nick = r.Field("nick");
    return r.success && nick != kFreeSeat ? std::string(nick) : std::string();
}

}  // namespace falbrin::cli

/*
 * Decodes the ReadTables and ReadServerInfo replies into per-table and server records. From those
 * records and the user's seat it derives the caption and availability of each of the twenty seat
 * buttons. It also builds the SetSeat, ReadTables, ReadServerInfo and ReadSeatPlayer inputs, each
 * tagged with the game number. A failed reply gives a record with received false, which the button
 * and command rules treat like a server that is off. A picture path is made only for a nick that
 * passes the file-name check and is not the free-seat nick.
 */
#include "windows/tournament/tournament_lobby.h"

#include <algorithm>

#include "client/world_top_ten.h"
#include "common/cp1251.h"

namespace falbrin::net {

namespace {

// Byte-length thresholds for WelcomeFontPoints: above 39 one size smaller, above 54 smaller again.
constexpr std::size_t kMediumWelcome = 39;
constexpr std::size_t kLongWelcome = 54;
constexpr std::string_view kLocalGameServer = "127.0.0.1";

std::string Text(const WebCallResult& result, const std::string& name) {
    return std::string(result.Field(name));
}

// The game number's text is built once at static initialisation and shared by every request.
const std::string kGameNumberText = std::to_string(kGameNumber);

// The common start of a SetSeat request. "can" is "1" to take the seat and "2" to give it up; the
// seat number goes in input.seat, not in the values.
WebCallInput SeatRequest(int table, int seat, bool take) {
    WebCallInput input{WebOperation::SetSeat, {}};
    input.seat = seat;
    input.values = {
        {"gid", kGameNumberText}, {"num", std::to_string(table)}, {"can", take ? "1" : "2"}};
    return input;
}

}  // namespace

LobbyTables ReadLobbyTables(const WebCallResult& result) {
    LobbyTables lobby;
    lobby.received = result.success;
    if (!result.success) {
        return lobby;
    }
    for (int t = 0; t < kTournamentTableCount; ++t) {
        // Fields are keyed by the 1-based table number and a dot. For example, index 2 reads
        // "3.ip", "3.port", "3.nick1" and "3.score2". A port or score that NumberField cannot give
        // reads as 0.
        const std::string k = std::to_string(t + 1) + ".";
        TableState& table = lobby.tables[static_cast<std::size_t>(t)];
        table.host = Text(result, k + "ip");
        table.port = static_cast<int>(NumberField(result, k + "port").value_or(0));
        for (int s = 0; s < 2; ++s) {
            const std::string digit = std::to_string(s + 1);
            SeatHolder& holder = table.seats[static_cast<std::size_t>(s)];
            holder.nick = Text(result, k + "nick" + digit);
            holder.score = NumberField(result, k + "score" + digit).value_or(0);
            holder.ip = Text(result, k + "ip" + digit);
        }
    }
    return lobby;
}

ServerState ReadServerState(const WebCallResult& result) {
    ServerState state;
    state.received = result.success;
    if (result.success) {
        // Only an exact "Y" counts as on; any other state text leaves the server off.
        state.on = result.Field("state") == "Y";
        state.welcome = Text(result, "message");
    }
    return state;
}

LobbyButtons SeatButtons(const LobbyTables& tables, const ServerState& server, MySeat mySeat) {
    LobbyButtons buttons;
    if (!tables.received || !server.received || !server.on) {
        return buttons;  // every button "Server Off", unavailable
    }
    // Only a user who sits nowhere may take a free seat.
    const bool nowhere = !mySeat.Seated();
    for (int t = 0; t < kTournamentTableCount; ++t) {
        const TableState& table = tables.tables[static_cast<std::size_t>(t)];
        auto& pair = buttons[static_cast<std::size_t>(t)];
        for (int s = 0; s < 2; ++s) {
            const SeatHolder& holder = table.seats[static_cast<std::size_t>(s)];
            SeatButtonState& b = pair[static_cast<std::size_t>(s)];
            // The own seat counts only while the list still shows it occupied. Once the list shows
            // it free, it falls through to the free-seat cases like any other seat.
            if (mySeat.Is(t + 1, s + 1) && !holder.Free()) {
                // The own seat, a or b: the user can always give it up (on seat b too, so
                // that a player whose opponent never comes is not held in the window).
                b = {SeatCaption::LogOff, true, holder.nick, holder.score};
            } else if (!holder.Free()) {
                b = {SeatCaption::Occupant, false, holder.nick, holder.score};
            } else if (s == 0) {
                // Free seat a: anyone seated nowhere may take it.
                b = {SeatCaption::TakeThePlace, nowhere, {}, 0};
            } else {
                // Free seat b is offered only once seat a is taken. For example, a table whose
                // seat a is empty shows seat b as "Free" and unavailable, even to a user who sits
                // nowhere.
                const bool aTaken = !table.seats[0].Free();
                b = {aTaken ? SeatCaption::TakeThePlace : SeatCaption::Free,
                     nowhere && aTaken,
                     {},
                     0};
            }
        }
    }
    return buttons;
}

bool SeatLostWithServer(const LobbyTables& tables, const ServerState& server, MySeat mySeat) {
    // True only for a seated user when either answer is missing or the server is off.
    return mySeat.Seated() && !(tables.received && server.received && server.on);
}

bool LobbyCommandsAvailable(MySeat mySeat, bool serverOn) {
    // Blocked only for a seated user with the server on; a user who sits nowhere, or an off
    // server, leaves the commands usable.
    return !(mySeat.Seated() && serverOn);
}

int WelcomeFontPoints(std::string_view welcome) {
    // For example, a 55-byte welcome gets 20 points, a 40-byte one gets 24, and 39 bytes or fewer
    // get 28.
    if (welcome.size() > kLongWelcome) {
        return 20;
    }
    return welcome.size() > kMediumWelcome ? 24 : 28;
}

bool SameAddressRefused(std::string_view seatAIp, std::string_view ownIp,
                        std::string_view gameServerHost) {
    // Refused only when seat a has a non-empty address equal to the user's and the game server is
    // not the local one. An empty seat-a address never refuses.
    return gameServerHost != kLocalGameServer && !seatAIp.empty() && seatAIp == ownIp;
}

int GameServerPort(int listedPort, int table) {
    // For example, listed port 5000 and table 3 give 5002; table 1 uses the listed port itself.
    return listedPort - 1 + table;
}

WebCallInput TablesRequest() {
    return {WebOperation::ReadTables, {{"gid", kGameNumberText}}};
}

WebCallInput ServerInfoRequest() {
    return {WebOperation::ReadServerInfo, {{"gid", kGameNumberText}}};
}

WebCallInput SeatPlayerRequest(int table, int seat) {
    WebCallInput input{WebOperation::ReadSeatPlayer,
                       {{"gid", kGameNumberText}, {"num", std::to_string(table)}}};
    input.seat = seat;
    return input;
}

WebCallInput TakeSeatRequest(int table, int seat, const TournamentPlayer& player) {
    WebCallInput input = SeatRequest(table, seat, true);
    // The user's games go under "kon", and the sex is sent as a one-character text.
    input.values.insert(input.values.end(), {{"nick", player.nick},
                                             {"score", std::to_string(player.score)},
                                             {"kon", std::to_string(player.games)},
                                             {"rating", std::to_string(player.rating)},
                                             {"country", player.country},
                                             {"city", player.city},
                                             {"sex", std::string(1, player.sex)},
                                             {"ip", player.ip}});
    return input;
}

WebCallInput LeaveSeatRequest(int table, int seat) {
    WebCallInput input = SeatRequest(table, seat, false);
    // Every text field gets the free-seat nick and every number gets 0, so afterwards the service
    // lists the seat as one that SeatHolder::Free reads as free.
    const std::string x(kFreeSeatNick);
    input.values.insert(input.values.end(), {{"nick", x},
                                             {"score", "0"},
                                             {"kon", "0"},
                                             {"rating", "0"},
                                             {"country", x},
                                             {"city", x},
                                             {"sex", x},
                                             {"ip", x}});
    return input;
}

// A failed read returns before recordRead is set. On success, a number the reply does not give
// keeps its earlier value but still counts as read.
void ApplyTourRating(TournamentPlayer& player, const WebCallResult& rating) {
    if (!rating.success) {
        return;
    }
    player.recordRead = true;
    player.score = NumberField(rating, "score").value_or(player.score);
    player.games = NumberField(rating, "kon").value_or(player.games);
    player.rating = NumberField(rating, "rating").value_or(player.rating);
}

SeatPlayer ReadSeatPlayerResult(const WebCallResult& result) {
    SeatPlayer player;
    if (!result.success) {
        return player;
    }
    player.nick = Text(result, "nick");
    const std::string_view sex = result.Field("sex");
    // An empty sex field defaults to 'M'; otherwise only its first byte is kept.
    player.sex = sex.empty() ? 'M' : sex.front();
    return player;
}

std::optional<std::filesystem::path> PlayerPicturePath(const std::filesystem::path& programFolder,
                                                       std::string_view nickCp1251) {
    // A plain nick is non-empty, is not "." or "..", and has no control byte, DEL, slash,
    // backslash or colon. The check runs on the raw Windows-1251 bytes, before any conversion.
    const bool plain = !nickCp1251.empty() && nickCp1251 != "." && nickCp1251 != ".." &&
                       std::none_of(nickCp1251.begin(), nickCp1251.end(), [](char c) {
                           const auto byte = static_cast<unsigned char>(c);
                           return byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':';
                       });
    if (!plain || nickCp1251 == kFreeSeatNick) {
        return std::nullopt;
    }
    // The name on disk is the nick in UTF-8, as every other file name of the program.
    const std::string name = FromCp1251(nickCp1251) + ".bmp";
    // The UTF-8 bytes are copied into a u8string so that filesystem::path reads them as UTF-8 and
    // not in the narrow locale encoding.
    return programFolder / "History" / std::u8string(name.begin(), name.end());
}

std::string_view NoPictureName(char sex) {
    // Any sex other than 'M' gets the second picture.
    return sex == 'M' ? "GAcNoM" : "GAcNoF";
}

}  // namespace falbrin::net

// The rules of the world online tournament's lobby, without windows: the ten tables and the game
// server's state as the tournament service reports them, what each seat button says and whether
// it can be pressed, when the lobby's own buttons can be used, the size of the welcome text, the
// rule that keeps two players behind one address from sitting at one table, the game server's
// port of a table, the seat requests, and where the players' pictures of a tournament game go.
// The lobby window (windows/tournament/tournament_window.h) draws what these rules decide.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "client/web_call.h"

namespace falbrin::net {

inline constexpr int kTournamentTableCount = 10;
/// The nick of a free seat.
inline constexpr std::string_view kFreeSeatNick = "X";

/// The user's own tournament record (`TournamentPlayer`), texts in Windows-1251.
struct TournamentPlayer {
    std::string nick;
    long long score = 0;
    long long rating = 0;
    long long games = 0;
    bool recordRead = false;         // score, rating and games came from the service
    std::optional<long long> place;  // nothing: the service could not be reached
    std::string country, city;
    char sex = 'M';
    std::string ip;
};

/// Who sits on a seat; a nick of "X" (or none) is a free seat.
struct SeatHolder {
    std::string nick;
    long long score = 0;
    std::string ip;
    bool Free() const { return nick.empty() || nick == kFreeSeatNick; }
};

/// One table of the service's list (`TableState`), with the game server listed for it.
struct TableState {
    std::string host;
    int port = 0;
    std::array<SeatHolder, 2> seats;  // seat a, seat b
};

struct LobbyTables {
    bool received = false;
    std::array<TableState, kTournamentTableCount> tables;
};
/// The ten tables of a ReadTables result; not received when the call failed.
LobbyTables ReadLobbyTables(const WebCallResult& result);

/// What ReadServerInfo said: whether the game server is on ("Y") and the welcome text.
struct ServerState {
    bool received = false;
    bool on = false;
    std::string welcome;  // Windows-1251, "_" for blanks
};
ServerState ReadServerState(const WebCallResult& result);

/// Where the user sits (`mySeat`): table 1..10 and seat 1 (a) or 2 (b); table 0 is nowhere.
struct MySeat {
    int table = 0;
    int seat = 0;
    bool Seated() const { return table > 0; }
    bool Is(int t, int s) const { return table == t && seat == s; }
};

enum class SeatCaption {
    LogOff,        // "Log off": the user's own seat
    Occupant,      // the nick, " : " and the score
    TakeThePlace,  // "Take the place of"
    Free,          // "Free": seat b of a table without a player on seat a
    ServerOff,     // "Server Off"
};

struct SeatButtonState {
    SeatCaption caption = SeatCaption::ServerOff;
    bool enabled = false;
    std::string nick;  // of an occupant
    long long score = 0;
};
using LobbyButtons =
    std::array<std::array<SeatButtonState, 2>, static_cast<std::size_t>(kTournamentTableCount)>;

/// The twenty seat buttons after a refresh. Both answers must have come and the server be on;
/// otherwise every button reads "Server Off" and is unavailable.
LobbyButtons SeatButtons(const LobbyTables& tables, const ServerState& server, MySeat mySeat);

/// Whether the seat given up with the server off must be reported free: the user sat somewhere
/// and the refresh found the server off or unreachable.
bool SeatLostWithServer(const LobbyTables& tables, const ServerState& server, MySeat mySeat);

/// "Refresh", "Top 10" and "Close" (and closing the window at all) are unavailable while the
/// user is seated and the server is on.
bool LobbyCommandsAvailable(MySeat mySeat, bool serverOn);

/// The welcome text's size in points: 28, 24 when longer than 39 characters, 20 when longer
/// than 54 (one byte is one character in Windows-1251).
int WelcomeFontPoints(std::string_view welcome);

/// Seat b is refused when the player on seat a has the user's address, unless the game server
/// runs on this machine ("127.0.0.1", where every player has the same address).
bool SameAddressRefused(std::string_view seatAIp, std::string_view ownIp,
                        std::string_view gameServerHost);

/// The game server's port of a table: the listed port minus 1 plus the table number.
int GameServerPort(int listedPort, int table);

/// ReadTables, ReadServerInfo and ReadSeatPlayer of this game.
WebCallInput TablesRequest();
WebCallInput ServerInfoRequest();
WebCallInput SeatPlayerRequest(int table, int seat);
/// SetSeat taking the seat with the user's record.
WebCallInput TakeSeatRequest(int table, int seat, const TournamentPlayer& player);
/// SetSeat giving the seat up: "X" in the texts, 0 in the numbers.
WebCallInput LeaveSeatRequest(int table, int seat);

/// The user's record from ReadTourRating (a failed read leaves it as it was, not read).
void ApplyTourRating(TournamentPlayer& player, const WebCallResult& rating);

/// A player of a tournament game as ReadSeatPlayer gives him.
struct SeatPlayer {
    std::string nick;  // Windows-1251
    char sex = 'M';
};
SeatPlayer ReadSeatPlayerResult(const WebCallResult& result);

/// The picture file of a player of a tournament game, "History/NICK.bmp" in the program folder;
/// nothing for a nick that is not a plain file name (empty, "." or "..", a path separator or a
/// control character), which the service may send but which must never reach the disk.
std::optional<std::filesystem::path> PlayerPicturePath(const std::filesystem::path& programFolder,
                                                       std::string_view nickCp1251);
/// The built-in picture for a player without an account picture: "GAcNoM" for sex "M", else
/// "GAcNoF".
std::string_view NoPictureName(char sex);

}  // namespace falbrin::net

// The players of a tournament game, at the start of every deal on the online table: the player of
// the other seat and the user are read from the tournament service, the folder "History" is made
// when it is missing, and each player's account picture is stored there as "NICK.bmp" (the
// built-in "GAcNoM" or "GAcNoF" when he has none or it cannot be loaded), for the balloons of the
// name plates. A nick that is not a plain file name gets no file.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "windows/online/online_service.h"
#include "windows/tournament/tournament_lobby.h"

namespace falbrin::app {

struct TournamentPlayers {
    net::SeatPlayer opponent;  // the other seat: player 1
    net::SeatPlayer own;       // the user's seat: player 2
};

/// The JPEG bytes of an account's picture by nick (Windows-1251); nothing when there is none.
/// Blocks: it is run off the window's thread.
using PictureFetch = std::function<std::optional<std::string>(std::string_view nick)>;

/// Reads both seats of the table (the other seat first) and their pictures off the window's
/// thread, stores the pictures, and hands the players to `done` on the thread of `context`
/// while it lives.
net::Ticket StoreTournamentPlayers(net::OnlineService& service, PictureFetch fetch,
                                   const std::filesystem::path& programFolder, int table,
                                   int ownSeat, QObject* context,
                                   std::function<void(TournamentPlayers)> done);

/// The balloon of a name plate: the player's picture file when it exists, else nothing.
QString PlayerBalloon(const std::filesystem::path& programFolder, std::string_view nickCp1251);

}  // namespace falbrin::app

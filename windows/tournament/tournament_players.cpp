/*
 * Runs the two ReadSeatPlayer calls and the picture fetches through the online service away from
 * the window's thread. Back on the context's thread it makes the History folder, writes a BMP for
 * each named player, and hands the players to done. PlayerBalloon later points a name plate's
 * tooltip at that file when it exists.
 */
#include "windows/tournament/tournament_players.h"

#include <QImage>
#include <array>
#include <system_error>

#include "common/qt_path.h"
#include "widgets/png_resource.h"

namespace falbrin::app {

namespace {

/// A seat's player and his account picture's bytes, as read off the window's thread.
struct FetchedPlayer {
    net::SeatPlayer player;
    std::optional<std::string> jpeg;
};

// The built-in PNG is used when there are no bytes or they do not decode as JPEG. A nick that gets
// no path writes nothing at all.
void StorePicture(const std::filesystem::path& programFolder, const FetchedPlayer& fetched) {
    const auto file = net::PlayerPicturePath(programFolder, fetched.player.nick);
    if (!file) {
        return;
    }
    QImage picture;
    if (fetched.jpeg) {
        picture.loadFromData(reinterpret_cast<const uchar*>(fetched.jpeg->data()),
                             static_cast<int>(fetched.jpeg->size()), "JPG");
    }
    if (picture.isNull()) {
        const std::string_view name = net::NoPictureName(fetched.player.sex);
        picture = widgets::ReadPngResource(QString::fromLatin1(name.data(), name.size()));
    }
    // A bitmap replaces an older one of the same player.
    picture.convertToFormat(QImage::Format_RGB32).save(ToQString(*file), "BMP");
}

}  // namespace

net::Ticket StoreTournamentPlayers(net::OnlineService& service, PictureFetch fetch,
                                   const std::filesystem::path& programFolder, int table,
                                   int ownSeat, QObject* context,
                                   std::function<void(TournamentPlayers)> done) {
    return service.Run(
        context,
        [fetch = std::move(fetch), table, ownSeat](const net::OnlineService::Caller& call) {
            std::array<FetchedPlayer, 2> fetched;  // the other seat, then the user's
            for (std::size_t i = 0; i < fetched.size(); ++i) {
                // With ownSeat 1 the loop reads seat 2 and then seat 1; with ownSeat 2 it reads
                // seat 1 and then seat 2. So index 0 is the other seat as long as ownSeat is 1 or
                // 2.
                const int seat = i == 0 ? 3 - ownSeat : ownSeat;
                fetched[i].player =
                    net::ReadSeatPlayerResult(call(net::SeatPlayerRequest(table, seat)).result);
                // fetch is optional. Without it, or for an empty nick from a failed read, no
                // picture is asked for.
                if (fetch && !fetched[i].player.nick.empty()) {
                    fetched[i].jpeg = fetch(fetched[i].player.nick);
                }
            }
            return fetched;
        },
        [programFolder, done = std::move(done)](std::array<FetchedPlayer, 2> fetched) {
            std::error_code error;
            // A failure is held in error and not acted on; if the folder cannot be made, the later
            // saves fail instead.
            std::filesystem::create_directories(programFolder / "History", error);
            for (const FetchedPlayer& one : fetched) {
                if (!one.player.nick.empty()) {
                    StorePicture(programFolder, one);
                }
            }
            // done runs even when reads failed; such a player has an empty nick and sex 'M'.
            done(TournamentPlayers{fetched[0].player, fetched[1].player});
        },
        net::Waiting::Quiet);
}

QString PlayerBalloon(const std::filesystem::path& programFolder, std::string_view nickCp1251) {
    const auto file = net::PlayerPicturePath(programFolder, nickCp1251);
    std::error_code error;
    if (!file || !std::filesystem::exists(*file, error)) {
        return {};
    }
    // The path is HTML-escaped, so quotes or angle brackets in a nick cannot break the img tag.
    return QStringLiteral("<img src=\"%1\">").arg(ToQString(*file).toHtmlEscaped());
}

}  // namespace falbrin::app

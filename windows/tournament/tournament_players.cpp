#include "windows/tournament/tournament_players.h"

#include <QImage>
#include <system_error>

#include "client/wait_for_work.h"
#include "common/qt_path.h"
#include "widgets/png_resource.h"

namespace falbrin::app {

namespace {

net::SeatPlayer ReadSeat(net::OnlineService& service, int table, int seat) {
    return net::ReadSeatPlayerResult(service.Result(net::SeatPlayerRequest(table, seat)));
}

void StorePicture(const PictureFetch& fetch, const std::filesystem::path& programFolder,
                  const net::SeatPlayer& player) {
    const auto file = net::PlayerPicturePath(programFolder, player.nick);
    if (!file) {
        return;
    }
    std::optional<std::string> jpeg;
    if (fetch) {
        net::WaitForWork([&] { jpeg = fetch(player.nick); });
    }
    QImage picture;
    if (jpeg) {
        picture.loadFromData(reinterpret_cast<const uchar*>(jpeg->data()),
                             static_cast<int>(jpeg->size()), "JPG");
    }
    if (picture.isNull()) {
        const std::string_view name = net::NoPictureName(player.sex);
        picture = widgets::ReadPngResource(QString::fromLatin1(name.data(), name.size()));
    }
    // A bitmap replaces an older one of the same player.
    picture.convertToFormat(QImage::Format_RGB32).save(ToQString(*file), "BMP");
}

}  // namespace

TournamentPlayers StoreTournamentPlayers(net::OnlineService& service, const PictureFetch& fetch,
                                         const std::filesystem::path& programFolder, int table,
                                         int ownSeat) {
    TournamentPlayers players;
    players.opponent = ReadSeat(service, table, 3 - ownSeat);
    players.own = ReadSeat(service, table, ownSeat);
    std::error_code error;
    std::filesystem::create_directories(programFolder / "History", error);
    for (const net::SeatPlayer* player : {&players.opponent, &players.own}) {
        if (!player->nick.empty()) {
            StorePicture(fetch, programFolder, *player);
        }
    }
    return players;
}

QString PlayerBalloon(const std::filesystem::path& programFolder, std::string_view nickCp1251) {
    const auto file = net::PlayerPicturePath(programFolder, nickCp1251);
    std::error_code error;
    if (!file || !std::filesystem::exists(*file, error)) {
        return {};
    }
    return QStringLiteral("<img src=\"%1\">").arg(ToQString(*file).toHtmlEscaped());
}

}  // namespace falbrin::app

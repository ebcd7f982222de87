// The main window's way into the world online tournament: the menu's tournament picture opens the
// lobby for the signed-in account (its nick, passport place and sex, and this machine's address
// as the service sees it); the seat at the online table that the lobby opens; and the start of a
// tournament game, which switches both game options on for good and plays in slot 8 under the
// account's nick, with the tournament's score, games and rating as the player's record.
#include "app/form1.h"
#include "app/form1_club.h"
#include "app/form1_online.h"
#include "client/external_address.h"
#include "common/cp1251.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "game/sound_names.h"
#include "records/fixed_fields.h"
#include "records/profile_lines.h"

namespace falbrin {

void TForm1::WireTournament() {
    app::OnlineTableHooks hooks;
    hooks.playSound = [this](const QString& name) {
        PlayNamedSound(name, false, settings_.soundOn);
    };
    hooks.showNotice = [this](const QStringList& lines) {
        ShowNotice(lines.value(0), lines.value(1));
    };
    hooks.service = [this] { return &online_->Service(); };
    hooks.fetchPicture = [this](std::string_view nick) {
        return net::ServiceClient::FetchAccountPicture(serviceClient_->Addresses().Base(), nick);
    };
    hooks.programFolder = ToPath(programFolder_);
    tournamentSeat_ = new app::OnlineTable(*flow_, *view_, this, std::move(hooks));
    tournamentSeat_->SetTableBusy([this] { return flow_->busy() || busy_ > 0; });
    // The flow's messages go to the seat while a tournament game is on, else to the local
    // network's connection.
    peer_->SetListener([this]() -> game::NetworkPeer* {
        if (game::NetworkPeer* online = tournamentSeat_->Peer()) {
            return online;
        }
        return lan_->Peer();
    });
    connect(tournamentSeat_, &app::OnlineTable::gameStarting, this, [this] {
        // Both options go on and stay on; the game is played in slot 8 with the tournament's
        // record of the account.
        settings_.sevenExchangeBonus = true;
        settings_.shortGame = true;
        records::CurrentPlayer player;
        player.slot = records::kOnlineServerSlot;
        if (lobby_) {
            const net::TournamentPlayer& me = lobby_->Player();
            player.name = records::PadRight(me.nick, records::kNameWidth);
            player.games = me.games + 1;
            player.rating = static_cast<double>(me.rating);
            player.seriesScore = me.score;
        }
        player_ = player;
        currentSlot_ = player.slot;
        onlineTable_ = true;
        PlaceSideIcons();
    });
}

void TForm1::ShowTournament() {
    if (!serviceClient_ || serviceClient_->Account().Status() == net::AccountStatus::SignedOut) {
        PlayCommandSounds();
        ShowNotice(qText("Log in to your account!"));
        return;
    }
    const net::TZibUser& user = serviceClient_->Account().User();
    net::TournamentPlayer me;
    me.nick = user.Nick;
    me.country = user.Country1;
    me.city = user.City;
    me.sex = user.Sex;
    // The lobby opens when the service has said what this machine's address is; a second click
    // meanwhile asks nothing more.
    if (addressAsked_) {
        return;
    }
    addressAsked_ = true;
    setCursor(Qt::WaitCursor);
    const QString base = QString::fromStdString(serviceClient_->Addresses().Base());
    net::FetchExternalAddress(this, base, [this, me](const QString& address) mutable {
        addressAsked_ = false;
        unsetCursor();
        me.ip = address.toStdString();
        OpenLobby(std::move(me));
    });
}

void TForm1::OpenLobby(net::TournamentPlayer me) {
    tournamentSeat_->SetOwnName(std::string(records::TrimRight(FromCp1251(me.nick))));
    host_->playSound(SoundName(game::sound::kWindowOpens));
    net::TFTour lobby(online_->Context(), *tournamentSeat_, std::move(me), this);
    connect(tournamentSeat_, &app::OnlineTable::gameStarting, &lobby, &net::TFTour::GameStarted);
    lobby_ = &lobby;
    lobby.exec();
    lobby_ = nullptr;
}

}  // namespace falbrin

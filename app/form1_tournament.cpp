// The main window's way into the world online tournament: the menu's tournament picture opens the
// lobby for the signed-in account (its nick, passport place and sex, and this machine's address
// as the service sees it), with the connection to the game server that the lobby opens when the
// user takes a seat.
#include "app/form1.h"
#include "app/form1_online.h"
#include "common/qt_text.h"
#include "net/external_address.h"
#include "net/tournament_window.h"
#include "net/wait_for_work.h"

namespace falbrin {

void TForm1::ShowTournament() {
    if (!webService_ || webService_->Account().Status() == net::AccountStatus::SignedOut) {
        PlayCommandSounds();
        ShowNotice(qText("Log in to your account!"));
        return;
    }
    const net::TZibUser& user = webService_->Account().User();
    net::TournamentPlayer me;
    me.nick = user.Nick;
    me.country = user.Country1;
    me.city = user.City;
    me.sex = user.Sex;
    const QString base = QString::fromStdString(webService_->Addresses().Base());
    QString address;
    net::WaitForWork([&] { address = net::FetchExternalAddress(base); });
    me.ip = address.toStdString();
    if (!tournamentLink_) {
        tournamentLink_ = new app::TournamentLink(this);
    }
    net::OpenTournament(online_->Context(), *tournamentLink_, std::move(me), this);
}

}  // namespace falbrin

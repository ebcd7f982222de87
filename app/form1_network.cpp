// The main window's side of a local-network game: the network game object with the window's
// sounds, messages and way back to the menu; the deal flow's messages go to its connection.
#include "app/form1.h"
#include "app/form1_club.h"
#include "common/sound.h"

namespace falbrin {

void TForm1::WireNetworkGame() {
    app::LanHooks hooks;
    hooks.playSound = [this](const QString& name) {
        PlayNamedSound(name, false, settings_.soundOn);
    };
    hooks.showError = [this](const QString& text) { ShowMessage(QMessageBox::Critical, text); };
    hooks.backToMenu = [this] { ReturnToMenu(); };
    lan_ = new app::LanGame(*flow_, *view_, *host_, this, std::move(hooks));
    lan_->SetTableBusy([this] { return flow_->busy() || busy_ > 0; });
    peer_->SetListener([this] { return lan_->Peer(); });
}

}  // namespace falbrin

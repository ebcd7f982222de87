// The main window's network peer: what the deal flow sends at the human's actions. A game against
// the computer has nobody to send to, so the messages go nowhere yet; the local-network and
// online-table connections take this place. The online move clocks are drawn on the table.
#pragma once

#include "app/table_view.h"
#include "game/network_peer.h"

namespace falbrin::app {

class TablePeer : public game::NetworkPeer {
  public:
    explicit TablePeer(TableView& view) : view_(view) {}

    void SendGameMessage(const game::GameMessage&) override {}
    void SendDeal(const game::Pile<game::kCardsInPack>&, bool, bool) override {}
    void RestartMoveClock(int) override {}
    /// Clears both clocks on the table.
    void StopMoveClocks() override;

  private:
    TableView& view_;
};

}  // namespace falbrin::app

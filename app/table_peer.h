// The main window's network peer: what the deal flow tells the other copy at the human's
// actions. In a game against the computer nobody listens and the messages go nowhere; in a
// local-network game they go to the network game's driver, which writes them to the socket. The
// online move clocks are drawn on the table.
#pragma once

#include <functional>

#include "app/table_view.h"
#include "game/network_peer.h"

namespace falbrin::app {

class TablePeer : public game::NetworkPeer {
  public:
    /// The peer that listens now; nullptr when nobody does.
    using Listener = std::function<game::NetworkPeer*()>;

    explicit TablePeer(TableView& view) : view_(view) {}

    /// Where the messages go.
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    void SendGameMessage(const game::GameMessage& message) override;
    void SendDeal(const game::Pile<game::kCardsInPack>& pack, bool sevenExchangeBonus,
                  bool shortGame) override;
    /// The online move clock: the seat's driver runs it.
    void RestartMoveClock(int player) override;
    /// Clears both clocks on the table.
    void StopMoveClocks() override;

  private:
    TableView& view_;
    Listener listener_;
};

}  // namespace falbrin::app

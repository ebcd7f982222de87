// The main window's network peer: what the deal flow sends at the human's actions. In a game
// against the computer nobody listens and the messages go nowhere; in a local-network game they
// go to the other copy through the sender the network game sets. The online move clocks are
// drawn on the table.
#pragma once

#include <functional>
#include <string_view>

#include "app/table_view.h"
#include "game/network_peer.h"

namespace falbrin::app {

class TablePeer : public game::NetworkPeer {
  public:
    /// Sends one protocol message to the other copy.
    using Sender = std::function<void(std::string_view)>;

    explicit TablePeer(TableView& view) : view_(view) {}

    /// The connection the messages go to; empty: nobody listens.
    void SetSender(Sender send) { send_ = std::move(send); }

    void SendGameMessage(const game::GameMessage& message) override;
    void SendDeal(const game::Pile<game::kCardsInPack>& pack, bool sevenExchangeBonus,
                  bool shortGame) override;
    void RestartMoveClock(int) override {}
    /// Clears both clocks on the table.
    void StopMoveClocks() override;

  private:
    TableView& view_;
    Sender send_;
};

}  // namespace falbrin::app

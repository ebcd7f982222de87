#include "app/table_peer.h"

#include "net/protocol_deal.h"

namespace falbrin::app {

void TablePeer::SendGameMessage(std::string_view message) {
    if (send_) {
        send_(message);
    }
}

void TablePeer::SendDeal(const game::Pile<game::kCardsInPack>& pack, bool sevenExchangeBonus,
                         bool shortGame) {
    if (send_) {
        send_(net::BuildDealMessage(pack, sevenExchangeBonus, shortGame));
    }
}

void TablePeer::StopMoveClocks() {
    for (int p = 1; p <= 2; ++p) {
        view_.DrawTurnTimer(p, -1);
    }
}

}  // namespace falbrin::app

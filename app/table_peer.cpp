#include "app/table_peer.h"

#include "net/protocol_deal.h"
#include "net/protocol_messages.h"

namespace falbrin::app {

void TablePeer::SendGameMessage(const game::GameMessage& message) {
    if (send_) {
        send_(net::EncodeGameMessage(message));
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

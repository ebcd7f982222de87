/*
 * Forwards the deal flow's network messages to whatever peer the listener returns at the moment of
 * each call, dropping them when no listener is set or it returns nullptr. StopMoveClocks also
 * draws both seats' move clocks with −1 seconds on the table, whether or not anyone listens.
 */
#include "app/table_peer.h"

namespace falbrin::app {

void TablePeer::SendGameMessage(const game::GameMessage& message) {
    if (game::NetworkPeer* peer = listener_ ? listener_() : nullptr) {
        peer->SendGameMessage(message);
    }
}

void TablePeer::SendDeal(const game::Pile<game::kCardsInPack>& pack, bool sevenExchangeBonus,
                         bool shortGame) {
    if (game::NetworkPeer* peer = listener_ ? listener_() : nullptr) {
        peer->SendDeal(pack, sevenExchangeBonus, shortGame);
    }
}

void TablePeer::RestartMoveClock(int player) {
    if (game::NetworkPeer* peer = listener_ ? listener_() : nullptr) {
        peer->RestartMoveClock(player);
    }
}

void TablePeer::StopMoveClocks() {
    for (int p = 1; p <= 2; ++p) {
        view_.DrawTurnTimer(p, -1);
    }
    if (game::NetworkPeer* peer = listener_ ? listener_() : nullptr) {
        peer->StopMoveClocks();
    }
}

}  // namespace falbrin::app

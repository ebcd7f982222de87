#include "app/table_peer.h"

namespace falbrin::app {

void TablePeer::StopMoveClocks() {
    for (int p = 1; p <= 2; ++p) {
        view_.DrawTurnTimer(p, -1);
    }
}

}  // namespace falbrin::app

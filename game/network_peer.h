// The seam between the rules and the other copy of the program in a network or online game:
// what the deal flow sends at each of the human's actions (the protocol's move messages and the
// deal) and the online move clocks it restarts. A game against the computer has no peer
// (NoPeer); the local-network and online-table peers implement it over their connections.
#pragma once

#include <string_view>

#include "game/card.h"
#include "game/pile.h"

namespace falbrin::game {

class NetworkPeer {
  public:
    virtual ~NetworkPeer() = default;
    /// Sends a protocol message to the peer.
    virtual void SendGameMessage(std::string_view message) = 0;
    /// Sends the deal to the client with the two game rules.
    virtual void SendDeal(const Pile<kCardsInPack>& pack, bool sevenExchangeBonus,
                          bool shortGame) = 0;
    /// Restarts the online move clock of the side to move (1 the opponent, 2 the own clock).
    virtual void RestartMoveClock(int player) = 0;
    /// Clears both online move clocks and stops them.
    virtual void StopMoveClocks() = 0;
};

/// The peer of a game against the computer: nobody receives anything.
class NoPeer final : public NetworkPeer {
  public:
    void SendGameMessage(std::string_view) override {}
    void SendDeal(const Pile<kCardsInPack>&, bool, bool) override {}
    void RestartMoveClock(int) override {}
    void StopMoveClocks() override {}
};

}  // namespace falbrin::game

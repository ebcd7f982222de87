// Exchanging the seven of trumps for the face-up trump card under the stock, and when a player
// has the right to it.
#pragma once

#include "game/game_context.h"

namespace falbrin::game {

/// Points for the exchange when the game rule "10 points for replacement of seven" is on.
inline constexpr int kSevenExchangeBonus = 10;

/// True when the player, about to lead, may exchange: he holds the seven of trumps, the trump
/// card is not that seven, and the stock holds at least two cards.
bool MayExchangeSeven(const DealState& s, int player);
/// Exchanges the player's seven of trumps for the trump card.
void ExchangeSeven(GameContext& g, int player);

}  // namespace falbrin::game

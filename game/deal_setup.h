// Shuffling the double pack, dealing eight cards to each player with the trump card turned up
// under the stock, and who leads the first trick of a deal.
#pragma once

#include "game/deal_state.h"
#include "game/random_source.h"
#include "game/rules_settings.h"

namespace falbrin::game {

/// Fills PackOrder with a uniform permutation of the 64 cards (rejection draw).
void ShuffleAndDeal(DealState& s, RandomSource& random);
/// Deals from PackOrder: cards 1..8 to player 1, 9..16 to player 2, the stock from 17 on, the
/// trump suit from pack card 64.
void DealCards(DealState& s);
/// Clears everything of the previous deal: trick, played cards, stock index, trick number,
/// deal winner, declared sets, table slots, revealed cards and deal points.
void ClearDealRecord(DealState& s);
/// The player who leads the first trick of the coming deal.
int ChooseFirstLeader(const DealState& s, GameKind kind);
/// Makes a player the first leader: FirstLeader, TurnState, TrickLeader and PreviousLeader.
void SetFirstLeader(DealState& s, int player);

}  // namespace falbrin::game

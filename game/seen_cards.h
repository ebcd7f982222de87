// What a player can know is gone: the cards of finished tricks together with the cards the human
// has shown in declarations. The computer player asks these questions before it parts with a
// card.
#pragma once

#include "game/deal_state.h"

namespace falbrin::game {

/// How many copies of the card stand among the played and the revealed cards.
int SeenCopies(const DealState& s, CardCode card);
/// True when for some suit both copies of the rank have been seen.
bool BothCopiesSeenOfRank(const DealState& s, Rank rank);
/// True when both copies of some card among jack, queen, king, ten and ace of the suit have
/// been seen.
bool BothCopiesSeenInSuit(const DealState& s, Suit suit);

}  // namespace falbrin::game

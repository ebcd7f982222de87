// What a player can know is gone: the cards of finished tricks together with the cards the other
// side has shown in declarations and still holds. The computer player asks these questions
// before it parts with a card. Player 1 reads the human's shown cards from the deal record's
// revealed cards; a computer on player 2's side is handed player 1's shown cards instead.
#pragma once

#include "game/deal_state.h"

namespace falbrin::game {

/// The cards one side knows are out of its reach: the played cards and the other side's shown
/// cards.
struct SeenCards {
    const Pile<kCardsInPack>& played;
    const Pile<kRevealedSlots>& shown;
};

/// How many copies of the card stand among the seen cards.
int SeenCopies(const SeenCards& seen, CardCode card);
/// True when for some suit both copies of the rank have been seen.
bool BothCopiesSeenOfRank(const SeenCards& seen, Rank rank);
/// True when both copies of some card among jack, queen, king, ten and ace of the suit have
/// been seen.
bool BothCopiesSeenInSuit(const SeenCards& seen, Suit suit);

/// The cards player 1 has seen: the played cards and the human's revealed cards.
inline SeenCards SeenByOpponent(const DealState& s) {
    return SeenCards{s.PlayedPile, s.RevealedCards};
}
/// How many copies of the card stand among the played and the revealed cards.
inline int SeenCopies(const DealState& s, CardCode card) {
    return SeenCopies(SeenByOpponent(s), card);
}
/// True when for some suit both copies of the rank are among the played and revealed cards.
inline bool BothCopiesSeenOfRank(const DealState& s, Rank rank) {
    return BothCopiesSeenOfRank(SeenByOpponent(s), rank);
}
/// True when both copies of some honour of the suit are among the played and revealed cards.
inline bool BothCopiesSeenInSuit(const DealState& s, Suit suit) {
    return BothCopiesSeenInSuit(SeenByOpponent(s), suit);
}

}  // namespace falbrin::game

/*
 * Counts copies of a card across the played and shown piles; the rank and suit questions ask
 * whether any one card reaches kCopiesInPack.
 */
#include "game/seen_cards.h"

namespace falbrin::game {

int SeenCopies(const SeenCards& seen, CardCode card) {
    // Anything not a card, such as an empty slot, counts 0, so empty slots are never matched.
    if (!IsCard(card)) {
        return 0;
    }
    int n = 0;
    for (const CardCode& c : seen.played) {
        n += c == card ? 1 : 0;
    }
    for (const CardCode& c : seen.shown) {
        n += c == card ? 1 : 0;
    }
    return n;
}

bool BothCopiesSeenOfRank(const SeenCards& seen, Rank rank) {
    for (Suit suit : kSuitOrder) {
        if (SeenCopies(seen, MakeCard(rank, suit)) >= kCopiesInPack) {
            return true;
        }
    }
    return false;
}

bool BothCopiesSeenInSuit(const SeenCards& seen, Suit suit) {
    for (Rank rank : kHonours) {
        if (SeenCopies(seen, MakeCard(rank, suit)) >= kCopiesInPack) {
            return true;
        }
    }
    return false;
}

}  // namespace falbrin::game

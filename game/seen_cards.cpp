#include "game/seen_cards.h"

namespace falbrin::game {

namespace {

constexpr int kCopiesInPack = 2;

}  // namespace

int SeenCopies(const DealState& s, CardCode card) {
    if (!IsCard(card)) {
        return 0;
    }
    int n = 0;
    for (const CardCode& c : s.PlayedPile) {
        n += c == card ? 1 : 0;
    }
    for (const CardCode& c : s.RevealedCards) {
        n += c == card ? 1 : 0;
    }
    return n;
}

bool BothCopiesSeenOfRank(const DealState& s, Rank rank) {
    for (Suit suit : kSuitOrder) {
        if (SeenCopies(s, MakeCard(rank, suit)) >= kCopiesInPack) {
            return true;
        }
    }
    return false;
}

bool BothCopiesSeenInSuit(const DealState& s, Suit suit) {
    for (Rank rank : kHonours) {
        if (SeenCopies(s, MakeCard(rank, suit)) >= kCopiesInPack) {
            return true;
        }
    }
    return false;
}

}  // namespace falbrin::game

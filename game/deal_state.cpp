/*
 * Maintains a list of shown cards numbered from 1 with a next-free index: appending stops once
 * that index passes the last slot, and removing shifts later cards down.
 */
#include "game/deal_state.h"

namespace falbrin::game {

void AppendShown(Pile<kRevealedSlots>& cards, std::uint16_t& next, CardCode card) {
    if (next > kRevealedSlots) {
        return;
    }
    cards[next] = card;
    ++next;
}

void RemoveShown(Pile<kRevealedSlots>& cards, std::uint16_t& next, CardCode card) {
    for (int i = 1; i < next; ++i) {
        if (cards[i] == card) {
            for (int j = i; j + 1 < next; ++j) {
                cards[j] = cards[j + 1];
            }
            --next;
            // After the shift, the old last entry is blanked so no slot at or past next keeps a
            // stale card.
            cards[next] = kNoCard;
            return;
        }
    }
}

}  // namespace falbrin::game

#include "game/deal_state.h"

namespace falbrin::game {

void AppendRevealed(DealState& s, CardCode card) {
    if (s.RevealedNext > kRevealedSlots) {
        return;
    }
    s.RevealedCards[s.RevealedNext] = card;
    ++s.RevealedNext;
}

void RemoveRevealed(DealState& s, CardCode card) {
    for (int i = 1; i < s.RevealedNext; ++i) {
        if (s.RevealedCards[i] == card) {
            for (int j = i; j + 1 < s.RevealedNext; ++j) {
                s.RevealedCards[j] = s.RevealedCards[j + 1];
            }
            --s.RevealedNext;
            s.RevealedCards[s.RevealedNext] = kNoCard;
            return;
        }
    }
}

}  // namespace falbrin::game

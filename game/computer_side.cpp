/*
 * Scans hand slots 1..kCountedSlots forwards or backwards for a card; 0 means absent.
 */
#include "game/computer_side.h"

namespace falbrin::game {

int FirstPosition(const Hand& hand, CardCode card) {
    for (int p = 1; p <= kCountedSlots; ++p) {
        // A non-card code never matches, even where a slot holds that code.
        if (IsCard(card) && hand[p] == card) {
            return p;
        }
    }
    return 0;
}

int LastPosition(const Hand& hand, CardCode card) {
    for (int p = kCountedSlots; p >= 1; --p) {
        if (IsCard(card) && hand[p] == card) {
            return p;
        }
    }
    return 0;
}

}  // namespace falbrin::game

/*
 * Converts between card codes and CardSet's 0..31 indexes, and fills a set from a hand.
 */
#include "game/card_set.h"

namespace falbrin::game {

int CardIndexOf(CardCode card) {
    const auto rank = RankOf(card);
    const auto suit = SuitOf(card);
    if (!rank || !suit) {
        return -1;
    }
    return CardIndex(*rank, *suit);
}

CardCode CardOfIndex(int index) {
    return MakeCard(static_cast<Rank>(RankValueOfIndex(index)), SuitOfIndex(index));
}

CardSet CardSet::Of(const Hand& hand) {
    CardSet set;
    for (const CardCode& c : hand) {
        // Empty or unknown slots give -1 and are skipped, and a card met twice becomes a second
        // copy through add.
        const int index = CardIndexOf(c);
        if (index >= 0) {
            set.add(index);
        }
    }
    return set;
}

}  // namespace falbrin::game

// Packs for the protocol tests: the ordered double pack and a seeded shuffle of it.
#pragma once

#include <cstdint>

#include "game/deal_setup.h"
#include "game/random_source.h"

namespace falbrin::net::testing {

/// Pack numbers 1..64 in order: the sevens (7h 7h 7d 7d 7c 7c 7s 7s), then the eights, and so on.
inline game::Pile<game::kCardsInPack> OrderedPack() {
    game::Pile<game::kCardsInPack> pack;
    for (int k = 1; k <= game::kCardsInPack; ++k) {
        pack[k] = game::PackCard(k);
    }
    return pack;
}

/// A shuffled pack, the same for the same seed.
inline game::Pile<game::kCardsInPack> ShuffledPack(std::uint64_t seed) {
    game::DealState s;
    game::SeededRandom random(seed);
    game::ShuffleAndDeal(s, random);
    return s.PackOrder;
}

}  // namespace falbrin::net::testing

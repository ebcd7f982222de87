// Random final-phase positions for tests and benchmarks: both hands and the led card dealt from
// a shuffled double pack (so no card is held more than twice), the totals those of a plausible
// deal so far. The numbers come from the rules' random seam, so a seeded source gives the same
// positions on every platform. Also the signature of a search's node counts over such a set,
// which the benchmark prints and a test pins: it changes only when the search changes.
#pragma once

#include <cstdint>
#include <vector>

#include "game/endgame.h"
#include "game/random_source.h"

namespace falbrin::game {

/// A random position: the mover holds `cards` (1..8); when answering, the other side holds one
/// card less and has led one more. Both hands are sorted for the trump.
EndgamePosition DealEndgamePosition(RandomSource& random, int cards, bool answering);

/// The benchmark's kind of set: `count` positions of eight cards dealt from `seed`, the even
/// ones leading (8 against 8), the odd ones answering (8 against 7).
std::vector<EndgamePosition> DealFullEndgameSet(std::uint64_t seed, int count);

/// FNV-1a over the node counts, each as eight bytes from the lowest.
std::uint64_t NodeSignature(const std::vector<std::uint64_t>& nodes);

}  // namespace falbrin::game

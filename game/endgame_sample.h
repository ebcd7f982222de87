// Random final-phase positions for tests and benchmarks: both hands and the led card dealt from
// a shuffled double pack (so no card is held more than twice), the totals those of a plausible
// deal so far. The generator is seeded by the caller, so a set of positions is fixed by its
// seed.
#pragma once

#include <random>

#include "game/endgame.h"

namespace falbrin::game {

/// A random position: the mover holds `cards` (1..8); when answering, the other side holds one
/// card less and has led one more. Both hands are sorted for the trump.
EndgamePosition DealEndgamePosition(std::mt19937_64& random, int cards, bool answering);

}  // namespace falbrin::game

// Random final-phase positions for tests and benchmarks: both hands and the led card dealt from
// a shuffled double pack (so no card is held more than twice), the totals those of a plausible
// deal so far. The numbers come from the rules' random seam, so a seeded source gives the same
// positions on every platform.
#pragma once

#include "game/endgame.h"
#include "game/random_source.h"

namespace falbrin::game {

/// A random position: the mover holds `cards` (1..8); when answering, the other side holds one
/// card less and has led one more. Both hands are sorted for the trump.
EndgamePosition DealEndgamePosition(RandomSource& random, int cards, bool answering);

}  // namespace falbrin::game

// The endgame search written step for step as the rules of the computer player read: every
// position of the sorted hand is tried on fresh copies of both hands, recursively to the last
// trick. It is slow (seconds on hard positions) and serves as the reference that the fast search
// in endgame_search.h must match on every position, and as `falbrin-cli endgame --literal`.
#pragma once

#include "game/endgame.h"

namespace falbrin::game {

/// The reference search: the position to play and both totals at the end of best play.
EndgameResult LiteralEndgameSearch(const Hand& mover, const Hand& other, CardCode led,
                                   int moverTotal, int otherTotal, int depth, Suit trump,
                                   const EndgameHooks& hooks = {});

}  // namespace falbrin::game

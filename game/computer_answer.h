// The card the computer answers with while the stock lasts (every card may be played then):
// rules tried in order, the first that yields a card deciding. It wins a plain lead cheaply with
// cards it may part with, trumps a led plain ten or ace, fights for the lead when it has
// something to declare, and otherwise gives a card away by the lead list.
#pragma once

#include "game/computer_side.h"

namespace falbrin::game {

/// The hand position (1..8) the computer answers the led card of the trick with.
int AnswerInStockPhase(const ComputerSide& side);

}  // namespace falbrin::game

// The card the computer leads in the stock phase, and the card it gives away when no answering
// rule wants to win the trick: a fixed list that first sheds low plain cards, then honours it
// may part with, keeping its trumps and the cards of possible combinations to the end.
#pragma once

#include "game/computer_side.h"

namespace falbrin::game {

/// The hand position the lead list picks (1..8).
int LeadListCard(const ComputerSide& side);

}  // namespace falbrin::game

// Whether the computer may part with one of its jacks, queens, kings, tens or aces: it keeps a
// card while it may still make a combination with it (the Falbrin pair, a marriage, four of a
// kind, a quint major), and the willingness level says how much it is ready to give up. Level 1
// keeps the most; level 4 gives up all but what the four-of-a-kind and quint guards protect.
#pragma once

#include "game/computer_side.h"

namespace falbrin::game {

/// The lowest and the highest willingness level.
inline constexpr int kFirstGiveUpLevel = 1;
inline constexpr int kLastGiveUpLevel = 4;

/// True when the computer holds the card of this rank and suit and may part with it at the
/// willingness level (1..4).
bool CanGiveUp(const ComputerSide& side, Rank rank, Suit suit, int level);

}  // namespace falbrin::game

// Checks that a deal record is whole: every card of the pack stands exactly once across the
// hands, the stock, the trick, the table slots and the played cards, and the hand counts match
// the hands. Random play in tests and self-play runs it after every action.
#pragma once

#include <optional>
#include <string>

#include "game/deal_state.h"

namespace falbrin::game {

/// Card points of a deal with the last trick's bonus.
inline constexpr int kDealCardPoints = kPackPoints + kLastTrickBonus;

/// What is wrong with the deal record, or nothing.
std::optional<std::string> FindBrokenInvariant(const DealState& s);

}  // namespace falbrin::game

// What the computer decides before it leads in the stock phase: whether it exchanges the seven
// of trumps for the trump card, and which combination it declares, chosen by a fixed pick list,
// with the cards it lays out one by one (computer_player.cpp proposes them as steps).
#pragma once

#include <vector>

#include "game/computer_side.h"
#include "game/declarations.h"

namespace falbrin::game {

/// While the stock index is below this, the computer waits for the double Falbrin.
inline constexpr int kDoubleFalbrinWaitStock = 58;

/// The kind the computer declares among those that can be started (the declared-set element),
/// by the pick list; 0 when it declares nothing.
int PickDeclaration(const ComputerSide& side, const DeclarationOffer& offer);
/// True when the computer holds both cards of one kind of the Falbrin pair, no copy of the
/// other kind has been seen, and the stock is young enough to wait for the double Falbrin.
bool WaitsForDoubleFalbrin(const ComputerSide& side);
/// True when the computer exchanges its seven of trumps for this trump card.
bool WantsExchange(const ComputerSide& side, bool sevenExchangeBonus);
/// The cards of a combination (by its element) in the order they are laid out.
std::vector<CardCode> CombinationCards(int element, Suit trump);

}  // namespace falbrin::game

// What the computer does before it leads in the stock phase: it may exchange the seven of
// trumps for the trump card, and it declares the best combination it can start, chosen by a
// fixed pick list, laying the cards out one by one through the same operations as the human.
#pragma once

#include <vector>

#include "game/computer_side.h"
#include "game/declarations.h"
#include "game/game_context.h"

namespace falbrin::game {

/// While the stock index is below this, the computer waits for the double Falbrin.
inline constexpr int kDoubleFalbrinWaitStock = 58;

/// What the computer did before its lead.
struct BeforeLead {
    int declared = 0;  // the element declared, 0 for none
    bool exchanged = false;
};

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
/// The exchange and the declaration before a lead in the stock phase.
BeforeLead DeclareBeforeLead(GameContext& g, const ComputerSide& side);

}  // namespace falbrin::game

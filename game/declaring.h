// Laying a combination out on the table slots card by card, scoring the layout, and taking the
// cards back into the hand; also the record of the cards the human has shown.
#pragma once

#include "game/declarations.h"
#include "game/game_context.h"

namespace falbrin::game {

/// Moves the card at a hand position to the first empty table slot. Returns false (changing
/// nothing) when the position holds no card or the table is full.
bool LayCardOnTable(GameContext& g, int player, int position);
/// Scores the layout on the table slots for the player. Returns false (changing nothing) when
/// the layout forms no combination.
bool ScoreDeclaration(GameContext& g, int player);
/// Puts the table-slot cards back into the player's hand; declared tells whether the layout
/// was scored.
void ReturnTableCards(GameContext& g, int player, bool declared);
/// Adds the cards of a layout that the human has shown to the revealed cards: a card that
/// already stands among the first nine entries is not added again, and both copies of a card
/// shown twice go in together.
void RevealLayout(DealState& s, const Pile<kTableSlotCount>& layout);
/// The same for any list of shown cards with its next-free index.
void RevealLayout(Pile<kRevealedSlots>& cards, std::uint16_t& next,
                  const Pile<kTableSlotCount>& layout);

}  // namespace falbrin::game

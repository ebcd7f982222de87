// The places of the face cache: one slot per card, 4 x rank index + suit index, with the ranks
// six to ace as rank index 0..8 and the suits hearts, diamonds, clubs, spades as suit index
// 1..4. The six of hearts is slot 1, the seven of hearts slot 5, the ace of spades slot 36.
#pragma once

#include "game/card.h"
#include "table/picture_names.h"

namespace falbrin::table {

/// Slots 1..36 hold the cards of this game; slots 37..40 belong to other games of the family.
inline constexpr int kFaceSlotCount = 40;
inline constexpr int kUsedFaceSlots = 36;

/// The slot of a card given by rank and suit.
int FaceSlot(PictureRank rank, game::Suit suit);
/// The slot of a card code, found among the 36 codes of the rank and suit alphabet (the six's
/// rank byte is "6"); 0 for the empty slot "##" and for codes that are no card.
int FaceSlot(game::CardCode code);
/// The card of slot 1..36.
PictureRank SlotRank(int slot);
game::Suit SlotSuit(int slot);

}  // namespace falbrin::table

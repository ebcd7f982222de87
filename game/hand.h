// A player's hand and the rules that look only at a hand: the display order (SortHand), the
// queries over its cards, the answering rule of the final phase (IsLegalAnswer) and who wins a
// trick of two cards.
#pragma once

#include <optional>

#include "game/card.h"
#include "game/pile.h"

namespace falbrin::game {

/// Slots of a hand: eight cards and, for a moment, a ninth.
inline constexpr int kHandSlots = 9;
using Hand = Pile<kHandSlots>;

/// Place 0..3 of a suit in the hand's display order for a trump suit: the trump suit comes last
/// and red and black suits alternate. No trump orders like spades.
int DisplayPlace(Suit suit, std::optional<Suit> trump);

/// Puts the hand in display order: suit by suit in the trump's order, within a suit by rank value
/// from low to high, identical cards keeping their relative order; the cards fill slots 1.. and
/// the rest become "##". Returns the number of cards (the hand count).
int SortHand(Hand& hand, std::optional<Suit> trump);

/// True when the hand holds a card of the suit (slots 1..9).
bool HoldsSuit(const Hand& hand, Suit suit);
/// The position of a card (the last matching slot of 1..9), 0 when absent.
int PositionOf(const Hand& hand, CardCode card);

/// Slots the counting queries look at: the eight cards, not a passing ninth.
inline constexpr int kCountedSlots = 8;

/// True when the hand holds the card (slots 1..9).
bool HoldsCard(const Hand& hand, CardCode card);
/// How many copies of the card the hand holds (slots 1..8).
int CopiesHeld(const Hand& hand, CardCode card);
/// How many different suits the hand holds of a rank (slots 1..8).
int SuitsHeldOfRank(const Hand& hand, Rank rank);
/// How many different ranks of a suit the hand holds among jack, queen, king, ten and ace
/// (slots 1..8).
int HonoursHeldOfSuit(const Hand& hand, Suit suit);

/// The answering rule: the answer must follow the led suit when the hand holds it, else be a
/// trump when the hand holds one. Looks at slots 1..9.
bool IsLegalAnswer(const Hand& hand, CardCode led, CardCode answer, Suit trump);

/// True when the answer wins the trick against the led card: a higher card of the led suit, or a
/// trump on a plain card. Of two identical cards the first played wins.
bool AnswerWins(CardCode led, CardCode answer, Suit trump);

}  // namespace falbrin::game

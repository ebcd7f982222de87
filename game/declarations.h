// The combinations a player can show for points, the elements of the declared set that record
// them, and the test that finds what can be started on an empty table or laid next on a layout
// (FindDeclarations). The operations that lay, score and take back a layout are in declaring.h.
#pragma once

#include <bitset>
#include <optional>

#include "game/deal_state.h"
#include "game/word.h"

namespace falbrin::game {

/// Elements of the declared set (suit place i = 1..4 in SuitOrder for the suit-wise ones).
namespace element {
inline constexpr int kTrumpSevens = 1;
inline constexpr int kMarriageBase = 1;        // + i
inline constexpr int kDoubleMarriageBase = 5;  // + i
inline constexpr int kFalbrin = 10;
inline constexpr int kDoubleFalbrin = 11;
inline constexpr int kFourJacks = 12;
inline constexpr int kFourQueens = 13;
inline constexpr int kFourKings = 14;
inline constexpr int kFourAces = 15;
inline constexpr int kQuintBase = 15;  // + i
}  // namespace element

/// The two cards of a Falbrin: the jack of diamonds and the queen of spades.
inline constexpr CardCode kFalbrinJack = MakeCard(Rank::Jack, Suit::Diamonds);
inline constexpr CardCode kFalbrinQueen = MakeCard(Rank::Queen, Suit::Spades);

/// Counter 14 adds up the points of all declarations.
inline constexpr int kCounterTotalPoints = 14;

/// What FindDeclarations reports for a hand and a layout.
struct DeclarationOffer {
    bool declarable = false;                // something can be started or continued
    DeclaredElements kinds;                 // kinds that can be started on an empty table
    std::bitset<kHandSlots + 1> positions;  // hand positions (1..8) whose card may be laid next
    bool complete = false;                  // the table holds a whole combination
};

/// A combination as scored: its element, points, counter and name.
struct Combination {
    int element = 0;
    int points = 0;
    int counter = 0;
    WordKey name{};
};

/// Finds what can be declared from the hand (slots 1..8) with the layout on the table slots and
/// the player's declared set.
DeclarationOffer FindDeclarations(const Hand& hand, const Pile<kTableSlotCount>& table,
                                  const DeclaredElements& declared, Suit trump);
/// FindDeclarations for a player of the deal.
DeclarationOffer FindDeclarationsFor(const DealState& s, int player);
/// The combination that a layout on the table slots forms, if any.
std::optional<Combination> MatchLayout(const Pile<kTableSlotCount>& table, Suit trump);
/// The place 1..4 of a suit in SuitOrder.
int SuitPlace(Suit suit);

}  // namespace falbrin::game

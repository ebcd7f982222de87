// One side of the table as the computer player sees it: the player whose cards it plays, that
// player's hand and declared set, and the cards it knows are out of its reach. The computer
// normally plays player 1 and sees the human's revealed cards of the deal record; in self-play a
// computer on player 2's side is handed player 1's shown cards instead.
#pragma once

#include <cstddef>

#include "game/deal_state.h"
#include "game/seen_cards.h"

namespace falbrin::game {

struct ComputerSide {
    const DealState& deal;
    int player = kOpponent;
    SeenCards seen;

    /// The hand the computer plays.
    const Hand& hand() const { return deal.HandCards[player]; }
    /// True when the element is in the player's declared set.
    bool Declared(int element) const {
        return deal.DeclaredSet[player].test(static_cast<std::size_t>(element));
    }
    /// The trump suit of the deal.
    Suit trump() const { return deal.TrumpSuit; }
};

/// Player 1's side: the played cards and the human's revealed cards are what it has seen.
inline ComputerSide OpponentSide(const DealState& s) {
    return ComputerSide{s, kOpponent, SeenByOpponent(s)};
}

/// The first position among 1..8 that holds the card; 0 when none does.
int FirstPosition(const Hand& hand, CardCode card);
/// The last position among 1..8 that holds the card; 0 when none does.
int LastPosition(const Hand& hand, CardCode card);

}  // namespace falbrin::game

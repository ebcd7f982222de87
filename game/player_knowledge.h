// What one player of a deal can know, and worlds drawn consistently with it. A player sees his
// own hand, the played cards, the card led to him, the face-up trump card under the stock, the
// points and declarations of both sides, and the cards the other side has shown in declarations
// (or took in an exchange) and still holds. Everything else — the rest of the other hand and the
// order of the stock — is hidden; a world fills it in by dealing the unseen cards at random.
// The strong computer player searches such worlds; it never reads the deal record beyond this.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "game/card_set.h"
#include "game/deal_state.h"

namespace falbrin::game {

/// The public part of a deal seen from one player, with card indices (card_set.h).
struct PlayerKnowledge {
    int player = kOpponent;
    Suit trump = Suit::Spades;
    Hand hand;            // the own hand as the table shows it (positions)
    CardSet own;          // the own cards
    CardSet otherKnown;   // the other side's shown cards that it still holds
    CardSet unseen;       // every card whose place is hidden
    int otherCount = 0;   // cards in the other hand
    int stockHidden = 0;  // stock cards above the trump card
    int trumpCard = -1;   // the card under the stock, -1 once the stock is empty
    int led = -1;         // the card the other side led to this player, -1 when he leads
    int ownPoints = 0;
    int otherPoints = 0;
    std::uint32_t ownDeclared = 0;  // declared-set elements 0..31
    std::uint32_t otherDeclared = 0;
    std::uint64_t fingerprint = 0;  // a hash of all of the above and the played cards
};

/// What the player knows now. `shownByOther` is the other side's list of shown cards: for
/// player 1 the deal record's revealed cards, for player 2 the list kept by a watcher of player
/// 1 (computer_mirror.h).
PlayerKnowledge KnowledgeOf(const DealState& s, int player,
                            const Pile<kRevealedSlots>& shownByOther);

/// A world consistent with the knowledge: the other hand and the stock from top to bottom (the
/// trump card last).
struct HiddenDeal {
    CardSet other;
    std::vector<int> stock;
};

/// Deals the unseen cards at random to the hidden part of the other hand and the stock.
HiddenDeal DrawHiddenDeal(const PlayerKnowledge& k, std::mt19937_64& engine);

}  // namespace falbrin::game

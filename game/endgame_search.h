// The computer's endgame search of the final phase, a few milliseconds at most: the
// same answer as the reference search of endgame_literal.h (the same position and the same
// totals on every position), found with compact hands, a transposition table and alpha-beta.
//
// Why the answers agree: the points still to be won are fixed by the cards in play, so the
// difference that the reference maximises is the mover's gain from here on, and its cut-off
// (the other side gains nothing) is the largest gain there is. Below the first depth only the
// value of a position matters, never which card reached it, so the search is free to order
// moves, prune with bounds and share results between transpositions. At the first depth the
// positions are tried in the hand's order, an equal value never replaces an earlier one and the
// search stops where the reference's cut-off stops it, so the same position, totals and progress
// reports come out.
#pragma once

#include <array>
#include <cstdint>

#include "game/card_set.h"
#include "game/endgame.h"
#include "game/endgame_table.h"

namespace falbrin::game {

/// log2 of the transposition table's entries (2 MiB).
inline constexpr int kEndgameTableBits = 17;

/// The computer's endgame search: the position to play and both totals at the end of best play.
EndgameResult EndgameSearch(const Hand& mover, const Hand& other, CardCode led, int moverTotal,
                            int otherTotal, int depth, Suit trump, const EndgameHooks& hooks = {});

/// The search with its own transposition table, for callers that search many positions.
class EndgameSearcher {
  public:
    /// A searcher whose table has 2^tableBits entries of 16 bytes.
    explicit EndgameSearcher(int tableBits = kEndgameTableBits);
    EndgameSearcher(const EndgameSearcher&) = delete;
    EndgameSearcher& operator=(const EndgameSearcher&) = delete;

    /// Searches one position; the table starts empty for every search.
    EndgameResult Search(const Hand& mover, const Hand& other, CardCode led, int moverTotal,
                         int otherTotal, int depth, Suit trump, const EndgameHooks& hooks = {});

    /// The leader's gain of the points still in play (card points and the last trick's 10) when
    /// both sides hold as many cards and the leader is to lead. Results stay in the table from
    /// one call to the next while the trump suit stays the same, so that many positions of one
    /// deal share what is known of their common lines.
    int LeadGain(CardSet leader, CardSet answerer, Suit trump);

  private:
    template <typename Order, typename Child>
    int SearchNode(const EndgameNodeKey& key, int remaining, int alpha, int beta,
                   std::uint32_t cards, int cardsLeft, std::array<int, kDistinctCards>& history,
                   Order order, Child child);
    int Lead(CardSet leader, CardSet answerer, int remaining, int alpha, int beta);
    int Answer(CardSet answerer, CardSet leader, int led, int remaining, int alpha, int beta);
    int AnswerValue(CardSet answerer, CardSet leader, int led, int card, int remaining, int alpha,
                    int beta);

    EndgameTable table_;
    // Cut-offs each card caused in this search, weighted by the cards left (move ordering).
    std::array<int, kDistinctCards> leadHistory_{};
    std::array<std::array<int, kDistinctCards>, kDistinctCards> answerHistory_{};
    std::uint64_t nodes_ = 0;
    Suit trump_ = Suit::Spades;
};

}  // namespace falbrin::game

// A fast model of the rest of one deal with every card known, for the strong computer player's
// search: both hands as card sets, the stock in order, the points, the declared combinations and
// the trick. Until the stock runs out both sides play by a quick one-trick rule (below); then the
// exact endgame search values the final phase, or, where many playouts must be cheap, the quick
// rule plays it out under the answering rule. Declarations and the exchange of the seven are
// made greedily before every lead that may make them.
#pragma once

#include <cstdint>
#include <vector>

#include "game/card_set.h"
#include "game/endgame_search.h"

namespace falbrin::game {

/// The points a quick rule weighs a card by besides its card points: what holding it is worth
/// for combinations and future tricks.
struct PlayoutWeights {
    int trumpBase = 6;         // every trump
    int trumpPerRank = 2;      // and per rank value of a trump
    int highPlain = 4;         // a plain ten or ace
    int combinationPart = 18;  // a card of a combination still to declare
    /// When set, a trick is also worth the best combination its winner could then declare
    /// (the lead it gives), for either side.
    bool fightForLead = false;
};

class Playout {
  public:
    /// Side 0 is the searching player, side 1 the other. `stock` runs from the next card to the
    /// trump card.
    Playout(Suit trump, CardSet side0, CardSet side1, std::vector<int> stock, int leader,
            std::uint32_t declared0, std::uint32_t declared1, bool exchangeBonus);

    /// The led card when the other side already led (before the first Play).
    void SetLed(int card) { led_ = card; }
    /// Plays one card for the side whose turn it is; resolves a full trick and draws.
    void Play(int card);
    /// The side to play.
    int ToPlay() const { return led_ < 0 ? leader_ : 1 - leader_; }
    /// Makes the greedy declaration and exchange of the side about to lead, when allowed.
    void DeclareBeforeLead();
    /// Plays the rest of the stock phase by the quick rule and the final phase exactly with the
    /// searcher, or by the quick rule too without one; returns side 0's points minus side 1's
    /// from the start of the playout.
    int Finish(EndgameSearcher* searcher, const PlayoutWeights& weights);

    /// The quick rule's card for the side to play.
    int QuickCard(const PlayoutWeights& weights) const;

    int points(int side) const { return points_[side]; }
    CardSet hand(int side) const { return hands_[side]; }
    bool StockLeft() const { return next_ < stock_.size(); }

  private:
    int HoldValue(int side, int card, const PlayoutWeights& weights) const;
    bool Wins(int led, int answer) const;

    Suit trump_;
    CardSet hands_[2];
    std::vector<int> stock_;
    std::size_t next_ = 0;
    int leader_ = 0;
    int led_ = -1;
    int points_[2] = {0, 0};
    std::uint32_t declared_[2];
    bool exchangeBonus_;
};

/// The points of the best combination the hand can start with nothing of it declared yet, and
/// its element; 0 and 0 when there is none.
struct BestCombination {
    int element = 0;
    int points = 0;
};
BestCombination FindBestCombination(CardSet hand, std::uint32_t declared, Suit trump);

}  // namespace falbrin::game

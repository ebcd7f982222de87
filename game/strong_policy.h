// The strong computer player, an optional level above the described one. While the stock lasts
// it chooses its card by perfect-information Monte Carlo: it deals the cards it cannot see at
// random, consistently with what it has seen (player_knowledge.h), plays every different card of
// its hand in each such world, finishes the deal in that world by a quick rule for both sides
// until the stock is empty and by the exact endgame search after that (playout.h), and plays
// the card with the best mean difference of deal points. Once the stock is empty every card is
// known and it plays the exact search's move. Its declarations and its exchange of the seven
// are those of the described computer.
//
// It reads from the deal record only what its player can see, and draws its worlds from a seed
// mixed with a hash of that knowledge: a seed gives the same game, and two deals that differ
// only in hidden cards give the same decisions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/computer_mirror.h"
#include "game/computer_player.h"
#include "game/endgame_search.h"
#include "game/move_policy.h"
#include "game/player_knowledge.h"
#include "game/playout.h"

namespace falbrin::game {

/// How much the strong player searches per decision. Early in the stock phase the playouts
/// finish the deal by the quick rule, which is cheap enough for many worlds; once few stock
/// cards are left the exact endgame search values them, in fewer worlds.
struct StrongBudget {
    int worlds = 96;            // worlds per card choice with quick playouts
    int exactWorlds = 24;       // worlds per card choice with the exact final phase
    int exactStock = 12;        // stock cards left (the trump card included) at or below which the
                                // final phase is searched exactly
    int tableBits = 15;         // the endgame table of the playouts (512 KiB)
    bool fightForLead = true;   // the playouts' quick rule values the lead (playout.h)
    bool inferFromLead = true;  // worlds follow what the other side's lead tells of its hand
    int threads = 1;            // 2 shares the worlds of a decision out over two threads
};

/// The card choice of the strong player: hand positions for what the player knows.
class StrongChooser {
  public:
    explicit StrongChooser(std::uint64_t seed, StrongBudget budget = {})
        : seed_(seed), budget_(budget), searcher_(budget.tableBits) {
        weights_.fightForLead = budget.fightForLead;
    }
    StrongChooser(const StrongChooser&) = delete;
    StrongChooser& operator=(const StrongChooser&) = delete;

    /// The hand position to play (1..8), the led card answered by the answering rule in the
    /// final phase.
    int ChooseCard(const PlayerKnowledge& k, bool exchangeBonus);

  private:
    int StockPhaseCard(const PlayerKnowledge& k, bool exchangeBonus);
    int FinalPhaseCard(const PlayerKnowledge& k);

    std::uint64_t seed_;
    StrongBudget budget_;
    PlayoutWeights weights_;
    EndgameSearcher searcher_;
    std::unique_ptr<EndgameSearcher> helperSearcher_;  // the second thread's, made when first used
};

/// The strong player's card for a player who is to play a card now, from what that player sees
/// (`shownByOther` as for KnowledgeOf): the hand position; 0 when it is not his turn to play a
/// card (no deal, another's turn, a layout on the table).
int StrongHint(StrongChooser& chooser, const DealState& s, int player,
               const Pile<kRevealedSlots>& shownByOther, bool exchangeBonus);

/// The strong player as a move policy. On player 1's side it sees the human's revealed cards;
/// on player 2's side it is handed the list of player 1's shown cards (computer_mirror.h).
class StrongPolicy : public MovePolicy {
  public:
    explicit StrongPolicy(std::uint64_t seed, OpponentShownCards* player1Shown = nullptr,
                          StrongBudget budget = {})
        : chooser_(seed, budget), player1Shown_(player1Shown) {}

    PlayerAction NextAction(const GameContext& g, int player, int step) override;

    /// Times every card choice with the clock given (milliseconds) and appends the durations.
    void MeasureDecisions(std::function<double()> nowMs, std::vector<double>* durations) {
        nowMs_ = std::move(nowMs);
        durations_ = durations;
    }

  private:
    StrongChooser chooser_;
    std::function<double()> nowMs_;
    std::vector<double>* durations_ = nullptr;
    OpponentShownCards* player1Shown_;
    ComputerMove classic_;  // the declarations and the exchange before a lead
};

}  // namespace falbrin::game

// A policy that plays at random within the rules: a random legal card, and before a lead in the
// stock phase, now and then an exchange of the seven and a random declaration. It stands in for
// the computer player in self-play and tests, and plays player 2's side in self-play.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "game/declarations.h"
#include "game/move_policy.h"

namespace falbrin::game {

class RandomPolicy : public MovePolicy {
  public:
    explicit RandomPolicy(std::uint64_t seed) : engine_(seed) {}

    PlayerAction NextAction(const GameContext& g, int player, int step) override;

    /// A uniform choice in 0..n-1.
    int Pick(int n);
    /// True with probability 1/2.
    bool Coin() { return Pick(2) == 0; }
    /// The positions a player may play now: his turn, an empty table, the answering rule in the
    /// final phase.
    static std::vector<int> LegalPositions(const DealState& s, int player);
    /// The positions an offer lets a player lay next.
    static std::vector<int> OfferedPositions(const DeclarationOffer& offer);

  private:
    enum class Stage { MayDeclare, Laying, Card };
    std::mt19937_64 engine_;
    Stage stage_ = Stage::Card;
};

}  // namespace falbrin::game

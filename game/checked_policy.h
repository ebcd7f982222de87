// A policy under watch: every step the wrapped policy proposes is checked against the rules
// before it goes on, and the first step the rules would not allow is kept as a message. Self-play
// and the tests put every computer policy under this check, since the deal flow itself plays
// whatever player 1's policy names.
#pragma once

#include <optional>
#include <string>

#include "game/move_policy.h"

namespace falbrin::game {

/// Why the rules would not allow the step now; nothing when they would.
std::optional<std::string> FindIllegalStep(const DealState& s, int player,
                                           const PlayerAction& action);

class CheckedPolicy : public MovePolicy {
  public:
    explicit CheckedPolicy(MovePolicy& policy) : policy_(policy) {}
    PlayerAction NextAction(const GameContext& g, int player, int step) override;
    /// The first illegal step proposed, if any.
    const std::optional<std::string>& problem() const { return problem_; }

  private:
    MovePolicy& policy_;
    std::optional<std::string> problem_;
};

}  // namespace falbrin::game

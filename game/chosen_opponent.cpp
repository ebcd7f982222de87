/*
 * Forwards player 1's steps to the watched classic or watched strong policy, picked at step 0 of
 * each move, and draws the human's hint from the shown-cards list.
 */
#include "game/chosen_opponent.h"

#include <utility>

namespace falbrin::game {

namespace {

// The hints draw their worlds from a stream of their own.
constexpr std::uint64_t kHintStream = 0x9E3779B97F4A7C15ull;

}  // namespace

ChosenOpponent::ChosenOpponent(std::uint64_t seed, std::function<bool()> strong)
    : strong_(std::move(strong)), strongPolicy_(seed), hints_(seed ^ kHintStream) {}

PlayerAction ChosenOpponent::NextAction(const GameContext& g, int player, int step) {
    if (step == 0) {
        // An empty strong_ counts as not chosen; the pick holds for the whole move.
        current_ = strong_ && strong_() ? static_cast<MovePolicy*>(&watchedStrong_)
                                        : static_cast<MovePolicy*>(&watchedClassic_);
    }
    return current_->NextAction(g, player, step);
}

int ChosenOpponent::HumanHint(const GameContext& g) {
    shown_.Sync(g.deal);
    return StrongHint(hints_, g.deal, kHuman, shown_.cards(), g.settings.sevenExchangeBonus);
}

}  // namespace falbrin::game

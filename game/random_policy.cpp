/*
 * Picks a player's next action at random, keeping stage_ between calls. Step 0 starts a fresh
 * decision, and before a stock-phase lead a coin may choose the exchange and another may start a
 * declaration. Laying then goes on with one random offered card per call, and otherwise a random
 * legal card is played.
 */
#include "game/random_policy.h"

#include "game/declarations.h"
#include "game/random_source.h"
#include "game/seven_exchange.h"
#include "game/trick.h"

namespace falbrin::game {

int RandomPolicy::Pick(int n) {
    return UniformBelow(engine_, n);
}

std::vector<int> RandomPolicy::LegalPositions(const DealState& s, int player) {
    std::vector<int> legal;
    for (int pos = 1; pos <= kHandSlots; ++pos) {
        // Tries every hand slot from 1 through kHandSlots and keeps those CheckPlay accepts.
        if (CheckPlay(s, player, pos) == PlayProblem::None) {
            legal.push_back(pos);
        }
    }
    return legal;
}

std::vector<int> RandomPolicy::OfferedPositions(const DeclarationOffer& offer) {
    std::vector<int> offered;
    for (int pos = 1; pos <= kCountedSlots; ++pos) {
        // Bit index equals hand position, so bit 0 is never read.
        if (offer.positions.test(static_cast<std::size_t>(pos))) {
            offered.push_back(pos);
        }
    }
    return offered;
}

PlayerAction RandomPolicy::NextAction(const GameContext& g, int player, int step) {
    const DealState& s = g.deal;
    if (step == 0) {
        // 1. About to lead in the stock phase: perhaps exchange, perhaps declare one combination.
        const bool beforeLead = s.TrickSlotNext == 1 && s.StockNext <= kLastDeclaringStock;
        stage_ = beforeLead ? Stage::MayDeclare : Stage::Card;
        if (beforeLead && MayExchangeSeven(s, player) && Coin()) {
            return PlayerAction::Exchange();
        }
    }
    if (stage_ == Stage::MayDeclare) {
        // A declaration starts only when one is declarable and a coin agrees; otherwise the card
        // is chosen in this same call.
        stage_ = FindDeclarationsFor(s, player).declarable && Coin() ? Stage::Laying : Stage::Card;
    }
    if (stage_ == Stage::Laying) {
        // 2. Lay offered cards until the layout is complete (going on now and then); 3. score
        //    it when it is whole, else take it back.
        const DeclarationOffer offer = FindDeclarationsFor(s, player);
        const std::vector<int> offered = OfferedPositions(offer);
        // With nothing left to lay, or a complete layout and a winning coin, laying ends: declared
        // when complete, cancelled otherwise.
        if (offered.empty() || (offer.complete && Coin())) {
            stage_ = Stage::Card;
            return offer.complete ? PlayerAction::Declare() : PlayerAction::Cancel();
        }
        return PlayerAction::Lay(
            offered[static_cast<std::size_t>(Pick(static_cast<int>(offered.size())))]);
    }
    // 4. A random legal card.
    const std::vector<int> legal = LegalPositions(s, player);
    if (legal.empty()) {
        return PlayerAction::Play(0);
    }
    return PlayerAction::Play(
        legal[static_cast<std::size_t>(Pick(static_cast<int>(legal.size())))]);
}

}  // namespace falbrin::game

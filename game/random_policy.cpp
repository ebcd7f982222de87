#include "game/random_policy.h"

#include "game/declaring.h"
#include "game/random_source.h"
#include "game/seven_exchange.h"
#include "game/trick.h"

namespace falbrin::game {

namespace {

constexpr int kDeclarePauseMs = 1000;

}  // namespace

int RandomPolicy::Pick(int n) {
    return UniformBelow(engine_, n);
}

std::vector<int> RandomPolicy::LegalPositions(const DealState& s, int player) {
    std::vector<int> legal;
    for (int pos = 1; pos <= kHandSlots; ++pos) {
        if (CheckPlay(s, player, pos) == PlayProblem::None) {
            legal.push_back(pos);
        }
    }
    return legal;
}

std::vector<int> RandomPolicy::OfferedPositions(const DeclarationOffer& offer) {
    std::vector<int> offered;
    for (int pos = 1; pos <= kCountedSlots; ++pos) {
        if (offer.positions.test(static_cast<std::size_t>(pos))) {
            offered.push_back(pos);
        }
    }
    return offered;
}

int RandomPolicy::ChooseCard(GameContext& g, int player) {
    DealState& s = g.deal;
    // 1. About to lead in the stock phase: perhaps exchange, perhaps declare one combination.
    if (s.TrickSlotNext == 1 && s.StockNext <= kLastDeclaringStock) {
        if (MayExchangeSeven(s, player) && Coin()) {
            ExchangeSeven(g, player);
        }
        if (FindDeclarationsFor(s, player).declarable && Coin()) {
            // 2. Lay offered cards until the layout is complete (going on now and then).
            for (;;) {
                const DeclarationOffer offer = FindDeclarationsFor(s, player);
                const std::vector<int> offered = OfferedPositions(offer);
                if (offered.empty() || (offer.complete && Coin())) {
                    break;
                }
                LayCardOnTable(
                    g, player,
                    offered[static_cast<std::size_t>(Pick(static_cast<int>(offered.size())))]);
            }
            // 3. Score it when it is whole, else take it back.
            const bool complete = FindDeclarationsFor(s, player).complete;
            if (complete) {
                ScoreDeclaration(g, player);
                g.view->Pause(kDeclarePauseMs);
            }
            ReturnTableCards(g, player, complete);
            if (complete) {
                g.view->Pause(kDeclarePauseMs);
            }
        }
    }
    // 4. A random legal card.
    const std::vector<int> legal = LegalPositions(s, player);
    if (legal.empty()) {
        return 0;
    }
    return legal[static_cast<std::size_t>(Pick(static_cast<int>(legal.size())))];
}

}  // namespace falbrin::game

/*
 * Checks one proposed step against the rules according to its kind and returns a message naming
 * the player when the step is refused. CheckedPolicy keeps only the first refusal and passes every
 * action on unchanged, so callers read problem() afterwards.
 */
#include "game/checked_policy.h"

#include "game/declarations.h"
#include "game/seven_exchange.h"
#include "game/trick.h"

namespace falbrin::game {

std::optional<std::string> FindIllegalStep(const DealState& s, int player,
                                           const PlayerAction& action) {
    const std::string who = "player " + std::to_string(player) + ": ";
    switch (action.kind) {
        case PlayerAction::Kind::Play: {
            // The check and the message both use the position that PositionToPlay resolves, not
            // the one proposed.
            const int position = PositionToPlay(s, player, action.position);
            if (CheckPlay(s, player, position) != PlayProblem::None) {
                return who + "plays position " + std::to_string(position) +
                       ", which the rules refuse";
            }
            return std::nullopt;
        }
        case PlayerAction::Kind::ExchangeSeven:
            if (!MayExchangeSeven(s, player)) {
                return who + "exchanges the seven without the right to";
            }
            return std::nullopt;
        case PlayerAction::Kind::LayCard: {
            // Laying a card is allowed only when opening a trick while StockNext has not passed
            // kLastDeclaringStock.
            const bool mayDeclare = s.TrickSlotNext == 1 && s.StockNext <= kLastDeclaringStock;
            const DeclarationOffer offer = FindDeclarationsFor(s, player);
            // The range is checked first, so the offer is never tested outside 1..kCountedSlots.
            if (!mayDeclare || action.position < 1 || action.position > kCountedSlots ||
                !offer.positions.test(static_cast<std::size_t>(action.position))) {
                return who + "lays position " + std::to_string(action.position) +
                       ", which is not offered";
            }
            return std::nullopt;
        }
        case PlayerAction::Kind::Declare:
            if (!FindDeclarationsFor(s, player).complete) {
                return who + "declares an incomplete layout";
            }
            return std::nullopt;
        case PlayerAction::Kind::CancelLayout:
            // Cancelling a layout is accepted in every state.
            return std::nullopt;
    }
    // Reached only for a kind value outside the listed cases.
    return who + "proposes an unknown step";
}

PlayerAction CheckedPolicy::NextAction(const GameContext& g, int player, int step) {
    const PlayerAction action = policy_.NextAction(g, player, step);
    if (!problem_) {
        problem_ = FindIllegalStep(g.deal, player, action);
    }
    return action;
}

}  // namespace falbrin::game

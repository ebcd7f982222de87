#include "game/player_action.h"

#include "game/declaring.h"
#include "game/seven_exchange.h"

namespace falbrin::game {

namespace {

// The layout stays on the table this long, and the table stays clear this long afterwards.
constexpr int kDeclarationShownMs = 1000;

}  // namespace

bool ApplyStep(GameContext& g, int player, const PlayerAction& action) {
    switch (action.kind) {
        case PlayerAction::Kind::ExchangeSeven:
            // An exchange the rules do not allow would leave a ninth card in the hand.
            if (!MayExchangeSeven(g.deal, player)) {
                return false;
            }
            ExchangeSeven(g, player);
            return true;
        case PlayerAction::Kind::LayCard:
            return LayCardOnTable(g, player, action.position);
        case PlayerAction::Kind::Declare: {
            const bool scored = ScoreDeclaration(g, player);
            g.view->Pause(kDeclarationShownMs);
            ReturnTableCards(g, player, true);
            g.view->Pause(kDeclarationShownMs);
            return scored;
        }
        case PlayerAction::Kind::CancelLayout:
            ReturnTableCards(g, player, false);
            return true;
        case PlayerAction::Kind::Play:
            break;
    }
    return false;
}

}  // namespace falbrin::game

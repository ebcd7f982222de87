/*
 * Turns each received action kind into one call on the deal flow. The two opening kinds go to
 * PeerOpensPlay; exchange, declaration, refusal to declare, playing and laying go through
 * OpponentAction; collecting and finishing have calls of their own. Every other kind is left for
 * the driver to handle and changes nothing here.
 */
#include "wire/received_move.h"

namespace falbrin::net {

using game::PlayerAction;

void ApplyReceived(game::DealFlow& flow, const Action& action) {
    switch (action.kind) {
        case ActionKind::OpenPlayOwnFirst:
        case ActionKind::OpenPlayPeerFirst:
            // The flag is true only for OpenPlayOwnFirst; both opening kinds share this one call.
            flow.PeerOpensPlay(action.kind == ActionKind::OpenPlayOwnFirst);
            break;
        case ActionKind::ExchangeSeven:
            flow.OpponentAction(PlayerAction::Exchange());
            break;
        case ActionKind::Declare:
            flow.OpponentAction(PlayerAction::Declare());
            break;
        case ActionKind::NoDeclaration:
            flow.OpponentAction(PlayerAction::Cancel());
            break;
        case ActionKind::PlayCard:
            flow.OpponentAction(PlayerAction::Play(action.position));
            break;
        case ActionKind::LayCard:
            flow.OpponentAction(PlayerAction::Lay(action.position));
            break;
        case ActionKind::CollectTrick:
            flow.CollectTrick();
            break;
        case ActionKind::FinishGame:
            flow.PeerFinishesGame();
            break;
        default:
            break;
    }
}

}  // namespace falbrin::net

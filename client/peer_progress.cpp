#include "client/peer_progress.h"

namespace falbrin::net {

using game::kHuman;
using game::kOpponent;
using game::PlayerAction;
using game::TurnState;

void ApplyReceived(game::DealFlow& flow, const Action& action) {
    switch (action.kind) {
        case ActionKind::OpenPlayOwnFirst:
        case ActionKind::OpenPlayPeerFirst:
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

std::optional<DealEnd> DealProgress::Note(const game::DealState& s) {
    if (!s.DealActive) {
        return std::nullopt;
    }
    if (s.TurnState != TurnState::NextDeal && s.TurnState != TurnState::GameOver) {
        reported_ = false;
        return std::nullopt;
    }
    if (reported_) {
        return std::nullopt;
    }
    reported_ = true;
    DealEnd end;
    end.dealNumber = s.DealNumber;
    end.own = s.DealPoints[kHuman];
    end.other = s.DealPoints[kOpponent];
    end.gameOver = s.TurnState == TurnState::GameOver;
    end.gameOwn = s.GameScore[kHuman];
    end.gameOther = s.GameScore[kOpponent];
    return end;
}

void DealProgress::Report(const game::DealState& s, TableOwner& owner) {
    const std::optional<DealEnd> end = Note(s);
    if (!end) {
        return;
    }
    owner.DealEnded(end->dealNumber, end->own, end->other);
    if (end->gameOver) {
        ++gamesEnded_;
        owner.GameEnded(gamesEnded_, end->gameOwn, end->gameOther);
    }
}

}  // namespace falbrin::net

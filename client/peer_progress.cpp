/*
 * Turns the table's state after each action into at most one report per ended deal. reported_
 * latches once the deal sits at NextDeal or GameOver, and is re-armed as soon as play moves on.
 * Report forwards the end to the owner and counts each game that ended with it.
 */
#include "client/peer_progress.h"

namespace falbrin::net {

using game::kHuman;
using game::kOpponent;
using game::TurnState;

std::optional<DealEnd> DealProgress::Note(const game::DealState& s) {
    if (!s.DealActive) {
        return std::nullopt;
    }
    // Any turn state other than NextDeal or GameOver re-arms the latch, so the next deal's end is
    // reported again.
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

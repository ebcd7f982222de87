/*
 * Decides whether an action read from the peer may be applied to the table now. DealRunning says a
 * deal is in play only when the deal is active, the table is not waiting for its first deal, and
 * the turn state is one of four playing states. CheckReceived uses DealRunning for every move
 * kind, and for card moves it also checks the position against the opponent's hand.
 */
#include "wire/protocol_guard.h"

namespace falbrin::net {

bool DealRunning(const game::DealState& s, bool awaitingFirstDeal) {
    using game::TurnState;
    // Waiting for the first deal counts as no deal even when DealActive is set.
    if (!s.DealActive || awaitingFirstDeal) {
        return false;
    }
    switch (s.TurnState) {
        case TurnState::OpponentToMove:
        case TurnState::OwnMove:
        case TurnState::TrickComplete:
        case TurnState::Declaring:
            return true;
        // Any other turn state counts as not running.
        default:
            return false;
    }
}

ReceivedVerdict CheckReceived(const Action& action, const game::DealState& s,
                              bool awaitingFirstDeal) {
    switch (action.kind) {
        case ActionKind::PlayCard:
        case ActionKind::LayCard: {
            if (!DealRunning(s, awaitingFirstDeal)) {
                return ReceivedVerdict::IgnoreNoDeal;
            }
            // The position must name a card of the opponent's hand list.
            const int position = action.position;
            // The bounds are tested before the slot is read, so the index stays inside the hand.
            // For example, with 6 opponent cards "hh70" gives IgnoreBadPosition, and a non-digit
            // position (read as 0) is refused too.
            const bool inHand = position >= 1 && position <= s.HandCount[game::kOpponent] &&
                                position <= game::kHandSlots &&
                                game::IsCard(s.HandCards[game::kOpponent][position]);
            return inHand ? ReceivedVerdict::Apply : ReceivedVerdict::IgnoreBadPosition;
        }
        case ActionKind::OpenPlayOwnFirst:
        case ActionKind::OpenPlayPeerFirst:
        case ActionKind::ExchangeSeven:
        case ActionKind::Declare:
        case ActionKind::NoDeclaration:
        case ActionKind::CollectTrick:
            return DealRunning(s, awaitingFirstDeal) ? ReceivedVerdict::Apply
                                                     : ReceivedVerdict::IgnoreNoDeal;
        case ActionKind::FinishGame:
            // Finishing needs only an active deal; a pending first deal and the turn state do not
            // matter here.
            return s.DealActive ? ReceivedVerdict::Apply : ReceivedVerdict::IgnoreNoDeal;
        default:
            // Chat, handshakes, deals, aborts and unknown bytes reach this case.
            return ReceivedVerdict::Apply;
    }
}

}  // namespace falbrin::net

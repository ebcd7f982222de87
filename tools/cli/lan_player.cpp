/*
 * Plays this side's own seat by pressing the same buttons and clicking the same cards a person at
 * the window would, so the deal flow reports each step to the peer. Step reads the live deal state
 * and takes one button press, or the whole own move through PlayOwnMove. PlayOwnMove asks the
 * chosen policy (the mirrored computer or the random one) for up to kMaxStepsInMove actions and
 * maps each onto a button or a card click. If no card has been played by then, it falls back to
 * the first legal card. Separately, PeerActs runs before each of the peer's actions is applied,
 * and records in shown_ (which the computer policy reads) what the opponent showed during its
 * move.
 */
#include "tools/cli/lan_player.h"

#include "game/seven_exchange.h"
#include "game/trick.h"

namespace falbrin::cli {

using game::ClickResult;
using game::kHuman;
using game::PlayerAction;
using game::TurnState;

// Both policies are built whichever one random_ selects; computer_ is bound to shown_ where it is
// declared.
LanPlayer::LanPlayer(game::DealFlow& flow, bool random, std::uint64_t seed)
    : flow_(flow), random_(random), randomPolicy_(seed) {}

// Returns true only when a press or click went through, or the own move was played, so the
// caller's loop stops once the flow refuses.
bool LanPlayer::Step() {
    const game::DealState& s = flow_.deal();
    const game::GameContext& table = flow_.table();
    if (!s.DealActive) {
        return false;
    }
    const bool mainEnabled = table.mainButton.enabled;
    // A PlayStarted value of 1 is checked before the turn state: the only step then is the main
    // button.
    if (s.PlayStarted == 1) {
        return mainEnabled && flow_.MainButton();  // "To Begin"
    }
    switch (s.TurnState) {
        case TurnState::OwnMove:
            PlayOwnMove();
            return true;
        case TurnState::Declaring:
            // Here the button is pressed without checking its enabled flag; MainButton's own
            // result decides the return value.
            return flow_.MainButton();  // a layout left over: take it back or declare it
        case TurnState::TrickComplete:
        case TurnState::NextDeal:
            return mainEnabled && flow_.MainButton();  // "Ok", "Next Round"
        case TurnState::GameOver:
            if (mainEnabled) {
                return flow_.MainButton();  // "To sum up of game"
            }
            // At game over the main button goes first; only after the game is over does the second
            // button lead out.
            return s.gameIsOver && table.secondButton.enabled &&
                   flow_.SecondButton();  // "Exit to menu"
        default:
            return false;
    }
}

void LanPlayer::PlayOwnMove() {
    const game::DealState& s = flow_.deal();
    const game::GameContext& table = flow_.table();
    // The policy is chosen once per move.
    game::MovePolicy& policy = random_ ? static_cast<game::MovePolicy&>(randomPolicy_) : computer_;
    // Each step the policy proposes goes through the button or the click that does it; a step
    // the table does not offer now is passed over, as a person could not take it either.
    for (int step = 0; step < game::kMaxStepsInMove; ++step) {
        // s refers to the live deal state, so each pass sees what the previous click did, and the
        // loop stops once the turn has moved on.
        if (s.TurnState != TurnState::OwnMove && s.TurnState != TurnState::Declaring) {
            return;
        }
        const PlayerAction action = policy.NextAction(table, kHuman, step);
        switch (action.kind) {
            case PlayerAction::Kind::Play:
                // A layout still open is closed with the main button before the card is clicked.
                if (s.TurnState == TurnState::Declaring) {
                    flow_.MainButton();
                }
                // If the proposed card is not played, any legal card is played instead; either way
                // the move ends here.
                if (flow_.ClickOwnCard(game::PositionToPlay(s, kHuman, action.position)) !=
                    ClickResult::Played) {
                    ClickFirstLegal();
                }
                return;
            case PlayerAction::Kind::ExchangeSeven:
                // The exchange is skipped when the table does not offer it, and the loop asks for
                // the next step.
                if (s.TurnState == TurnState::OwnMove && table.secondButton.enabled) {
                    flow_.SecondButton();  // "Replace the seven"
                }
                break;
            case PlayerAction::Kind::LayCard:
                if (s.TurnState == TurnState::OwnMove && table.mainButton.enabled &&
                    table.mainButton.caption == game::Word("Exhibit combinations")) {
                    flow_.MainButton();
                }
                // State is read again here, so a press above that opened the layout lets this same
                // step click the card.
                if (s.TurnState == TurnState::Declaring) {
                    flow_.ClickOwnCard(action.position);
                }
                break;
            case PlayerAction::Kind::Declare:
            case PlayerAction::Kind::CancelLayout:
                if (s.TurnState == TurnState::Declaring) {
                    flow_.MainButton();  // "Declare" or "Cancel"
                }
                break;
        }
    }
    // No card was played within the step limit: any open layout is closed and the first legal card
    // is tried.
    if (s.TurnState == TurnState::Declaring) {
        flow_.MainButton();
    }
    ClickFirstLegal();
}

// Positions are tried in the order LegalPositions gives them; returns false when none is accepted.
bool LanPlayer::ClickFirstLegal() {
    for (int position : game::RandomPolicy::LegalPositions(flow_.deal(), kHuman)) {
        if (flow_.ClickOwnCard(position) == ClickResult::Played) {
            return true;
        }
    }
    return false;
}

// Only the five move kinds below count; any other action leaves the notes unchanged.
void LanPlayer::PeerActs(const net::Action& action) {
    const game::DealState& s = flow_.deal();
    switch (action.kind) {
        case net::ActionKind::ExchangeSeven:
        case net::ActionKind::LayCard:
        case net::ActionKind::Declare:
        case net::ActionKind::NoDeclaration:
        case net::ActionKind::PlayCard:
            break;
        default:
            return;
    }
    // The opponent's move starts with its first step: what it shows is measured from here.
    if (!peerMoveOpen_) {
        peerMoveOpen_ = true;
        shown_.Sync(s);
        trumpBefore_ = game::TrumpCard(s);
        declaredBefore_ = s.DeclaredSet[game::kOpponent];
    }
    // A played card ends the opponent's move, so the next move action takes a fresh snapshot.
    if (action.kind == net::ActionKind::PlayCard) {
        shown_.Record(s, trumpBefore_, declaredBefore_, action.position);
        peerMoveOpen_ = false;
    }
}

}  // namespace falbrin::cli

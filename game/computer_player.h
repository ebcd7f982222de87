// The computer player: in a game against the computer it chooses player 1's moves. While the
// stock lasts it follows fixed rule lists (declare and exchange before a lead, the lead list,
// the answering rules); once the stock is empty it searches the remaining tricks exhaustively,
// both hands being known by then. It keeps nothing between moves: everything it knows comes
// from the deal record at the call. The main window and falbrin-cli hand a ComputerPolicy to
// the deal flow, which asks it on the main timer's tick.
#pragma once

#include "game/computer_side.h"
#include "game/move_policy.h"

namespace falbrin::game {

/// The hand position of the card the computer plays now for its side; before a lead in the
/// stock phase it may exchange the seven and declare first. 0 when it holds no card.
int ChooseCard(GameContext& g, const ComputerSide& side);
/// The final-phase move: best play found by the endgame search, with its progress on the
/// computer's name plate and, in forecast mode, the expected deal points in the caption.
int EndgameMove(GameContext& g, const ComputerSide& side);

/// The computer as player 1's policy for the deal flow.
class ComputerPolicy : public MovePolicy {
  public:
    /// Chooses the player's card. Player 1 sees the played cards and the human's revealed
    /// cards; another player sees only the played cards (see computer_mirror.h for more).
    int ChooseCard(GameContext& g, int player) override;
};

}  // namespace falbrin::game

// The computer player: in a game against the computer it chooses player 1's moves. While the
// stock lasts it follows fixed rule lists (declare and exchange before a lead, the lead list,
// the answering rules); once the stock is empty it searches the remaining tricks exhaustively,
// both hands being known by then. What it decides comes from the deal record at each step; it
// only remembers, within one move, the combination whose cards it is laying out. The main window
// and falbrin-cli hand a ComputerPolicy to the deal flow, which applies its steps on the main
// timer's tick.
#pragma once

#include <cstddef>
#include <vector>

#include "game/computer_side.h"
#include "game/move_policy.h"

namespace falbrin::game {

/// The final-phase move: best play found by the endgame search, with its progress on the
/// computer's name plate and, in forecast mode, the expected deal points in the caption.
int EndgameMove(const GameContext& g, const ComputerSide& side);

/// Where the computer stands within one move.
class ComputerMove {
  public:
    /// The next step of the move for the side; step 0 starts a new move.
    PlayerAction Next(const GameContext& g, const ComputerSide& side, int step);

  private:
    enum class Stage { BeforeLead, Laying, Card };
    Stage stage_ = Stage::BeforeLead;
    std::vector<CardCode> layout_;  // the combination's cards in the order they are laid
    std::size_t laid_ = 0;
};

/// The computer as player 1's policy for the deal flow.
class ComputerPolicy : public MovePolicy {
  public:
    /// The next step of the player's move. Player 1 sees the played cards and the human's
    /// revealed cards; another player sees only the played cards (see computer_mirror.h for
    /// more).
    PlayerAction NextAction(const GameContext& g, int player, int step) override;

  private:
    ComputerMove move_;
};

}  // namespace falbrin::game

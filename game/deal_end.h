// The end of a deal (its points added to the game, the deal's winner, the target of the game)
// and the end of a game: the final result shown, and the hand-over to the records when the
// player leaves the finished game.
#pragma once

#include "game/game_context.h"
#include "game/game_records.h"

namespace falbrin::game {

inline constexpr int kGameTarget = 1000;
inline constexpr int kShortGameTarget = 500;

/// The score that ends the game.
int GameTarget(const RulesSettings& settings);
/// Scores the finished deal and decides whether the game goes on.
void EndOfDeal(GameContext& g, GameRecords& records);
/// Shows the final result of the game (main button "To sum up of game").
void FinishGame(GameContext& g);
/// Leaves the finished game (second button "Exit to menu") and files its result.
void LeaveGame(GameContext& g, GameRecords& records);

}  // namespace falbrin::game

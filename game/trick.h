// Tricks: playing a card into the trick, deciding and scoring a trick when both cards are down,
// the human's answer check of the final phase, drawing from the stock after a trick, and
// collecting the trick.
#pragma once

#include "game/game_context.h"
#include "game/game_records.h"

namespace falbrin::game {

/// Why a card may not be played now.
enum class PlayProblem {
    None,
    NoCard,          // the hand position holds no card
    NotPlayersTurn,  // the turn is not that player's
    CardsOnTable,    // a declaration layout lies on the table
    IllegalAnswer,   // the answering rule of the final phase forbids it
};

/// Answer-check results for the human.
inline constexpr int kAnswerAllowed = 0;
inline constexpr int kMustFollowSuit = 1;
inline constexpr int kMustTrump = 2;

/// Plays the card at a hand position into the next trick slot; resolves the trick when it is the
/// second card. Returns false (changing nothing) when the position holds no card.
bool PlayCard(GameContext& g, int player, int position);
/// Scores the trick of two cards and gives the lead to its winner.
void ResolveTrick(GameContext& g);
/// The human's answer check for a hand position: 0 may be played, 1 does not follow the led
/// suit that the hand holds, 2 is no trump although the hand holds one. Checks only when player
/// 1 led and the stock is empty.
int AnswerCheck(const DealState& s, int position);
/// Whether a player may play the card at a position now, by turn and by the answering rule.
PlayProblem CheckPlay(const DealState& s, int player, int position);
/// Both players draw from the stock, the trick's winner first.
void DrawFromStock(GameContext& g);
/// Clears the finished trick, lets both players draw and gives the turn to the winner; after
/// the last trick the deal ends.
void CollectTrick(GameContext& g, GameRecords& records);

}  // namespace falbrin::game

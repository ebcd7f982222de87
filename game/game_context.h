// The table the rules act on: the deal record, the settings handed in by the table's owner, the
// players' names, the state of the two table buttons, and the presentation that shows it all.
// The small helpers here are the steps that many operations share (redraw a hand, sound a
// moved card, show the names, set a button).
#pragma once

#include <string>
#include <string_view>

#include "game/deal_state.h"
#include "game/presentation.h"
#include "game/rules_settings.h"

namespace falbrin::game {

struct GameContext {
    explicit GameContext(Presentation& v) : view(&v) {}

    DealState deal;
    RulesSettings settings;
    Numbered<std::string, 2> names;
    ButtonState mainButton;    // Button7
    ButtonState secondButton;  // Button8
    Presentation* view;
};

/// Pause made instead of the card sound when sounds are off.
inline constexpr int kSilentCardPauseMs = 50;

/// Puts a hand in display order, sets its count and draws it (player 1 face down).
void RedrawHand(GameContext& g, int player);
/// Puts a card into the first free slot after a hand's cards; returns that slot, 0 when full.
int AddToHand(GameContext& g, int player, CardCode card);
/// Plays a sound when sounds are on.
void PlaySoundIfOn(GameContext& g, std::string_view name, bool waitForEnd);
/// The sound of a card laid down or taken back; a short pause instead when sounds are off.
void CardMovedSound(GameContext& g);
/// Both name plates show the players' names.
void ShowNames(GameContext& g);
/// Redraws a score board with the deal points and the game score.
void RedrawScoreBoard(GameContext& g, int player, HandMark mark, int right);
/// Sets a button's caption and state.
void SetButton(GameContext& g, TableButton button, WordKey caption, bool enabled);
/// Sets a button's caption, keeping its state.
void SetButtonCaption(GameContext& g, TableButton button, WordKey caption);
/// Enables or disables a button, keeping its caption.
void EnableButton(GameContext& g, TableButton button, bool enabled);
/// Sends a protocol message when a peer is connected (network and online games).
void SendToPeer(GameContext& g, std::string_view message);

}  // namespace falbrin::game

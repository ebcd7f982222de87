// The table the rules act on: the deal record, the settings handed in by the table's owner, the
// players' names, the state of the two table buttons, and the three seams the rules act
// through: the screen that shows it all, the network peer that receives the human's actions and
// the recorder that keeps the hand dump and the deal's pictures.
// The small helpers here are the steps that many operations share (redraw a hand, sound a
// moved card, show the names, set a button).
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "game/deal_recorder.h"
#include "game/deal_state.h"
#include "game/network_peer.h"
#include "game/rules_settings.h"
#include "game/sound_names.h"
#include "game/table_screen.h"

namespace falbrin::game {

struct GameContext {
    GameContext(TableScreen& v, NetworkPeer& p, DealRecorder& r)
        : view(&v), peer(&p), recorder(&r) {}
    /// One object that is all three seams (the recorder of tests and falbrin-cli).
    template <typename AllSeams>
    requires std::derived_from<AllSeams, TableScreen> && std::derived_from<AllSeams, NetworkPeer> &&
        std::derived_from<AllSeams, DealRecorder>
    explicit GameContext(AllSeams& all) : GameContext(all, all, all) {}

    DealState deal;
    RulesSettings settings;
    Numbered<std::string, 2> names;
    ButtonState mainButton;    // Button7
    ButtonState secondButton;  // Button8
    TableScreen* view;
    NetworkPeer* peer;
    DealRecorder* recorder;
};

/// Pause made instead of the card sound when sounds are off.
inline constexpr int kSilentCardPauseMs = 50;

/// Puts a hand in display order, sets its count and draws it (player 1 face down).
void RedrawHand(GameContext& g, int player);
/// Puts a card into the first free slot after a hand's cards; returns that slot, 0 when full.
int AddToHand(GameContext& g, int player, CardCode card);
/// The screen's switches as the player has set them now.
inline ScreenSwitches Switches(const GameContext& g) {
    return g.view->Switches();
}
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
void SendToPeer(GameContext& g, const GameMessage& message);

}  // namespace falbrin::game

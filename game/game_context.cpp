/*
 * Shared steps of the rules over a GameContext: each one updates the state the context keeps and
 * then calls the screen, sound or network seam. The button helpers store the caption and enabled
 * state first, so SetButtonCaption and EnableButton rebuild a full ButtonState from what was last
 * set.
 */
#include "game/game_context.h"

namespace falbrin::game {

namespace {

ButtonState& ButtonOf(GameContext& g, TableButton button) {
    // Any button other than Main maps to the second button.
    return button == TableButton::Main ? g.mainButton : g.secondButton;
}

}  // namespace

void RedrawHand(GameContext& g, int player) {
    Hand& hand = g.deal.HandCards[player];
    // Sorting packs the cards into slots 1.., and the count it returns replaces the stored one.
    g.deal.HandCount[player] = static_cast<std::uint8_t>(SortHand(hand, g.deal.TrumpSuit));
    g.view->DrawHand(player, hand, player == kHuman);
}

int AddToHand(GameContext& g, int player, CardCode card) {
    // The card goes right after the counted cards: with 8 held it lands in slot 9, and with 9 held
    // nothing changes. The hand is not redrawn.
    const int slot = g.deal.HandCount[player] + 1;
    if (slot > kHandSlots) {
        return 0;
    }
    g.deal.HandCards[player][slot] = card;
    g.deal.HandCount[player] = static_cast<std::uint8_t>(slot);
    return slot;
}

void PlaySoundIfOn(GameContext& g, std::string_view name, bool waitForEnd) {
    if (Switches(g).sounds) {
        g.view->PlaySound(name, waitForEnd);
    }
}

void CardMovedSound(GameContext& g) {
    if (Switches(g).sounds) {
        g.view->PlaySound(sound::kCardMoved, true);
    } else {
        // With sounds on, the call waits for the sound to end; otherwise this fixed pause keeps
        // card moves paced.
        g.view->Pause(kSilentCardPauseMs);
    }
}

void ShowNames(GameContext& g) {
    for (int p = 1; p <= 2; ++p) {
        g.view->DrawNamePlate(p, WordKey{}, g.names[p], kPlateNames);
    }
}

void RedrawScoreBoard(GameContext& g, int player, HandMark mark, int right) {
    ScoreBoard board;
    board.mark = mark;
    board.right = right;
    board.top = g.deal.GameScore[player];
    board.middle = g.deal.DealPoints[player];
    g.view->DrawScoreBoard(player, board);
}

void SetButton(GameContext& g, TableButton button, WordKey caption, bool enabled) {
    ButtonState& b = ButtonOf(g, button);
    b.caption = caption;
    b.enabled = enabled;
    g.view->ShowButton(button, b);
}

void SetButtonCaption(GameContext& g, TableButton button, WordKey caption) {
    SetButton(g, button, caption, ButtonOf(g, button).enabled);
}

void EnableButton(GameContext& g, TableButton button, bool enabled) {
    SetButton(g, button, ButtonOf(g, button).caption, enabled);
}

void SendToPeer(GameContext& g, const GameMessage& message) {
    // Games that are not networked have no peer, so the message is dropped.
    if (IsNetworked(g.settings.kind)) {
        g.peer->SendGameMessage(message);
    }
}

}  // namespace falbrin::game

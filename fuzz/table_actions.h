// What the network drivers' fuzz targets do between two reads: take one of the actions the own
// table offers (a button or a clickable card), picked by a byte, and check that every card is
// still where a card can be.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/deal_flow.h"

namespace falbrin::fuzz {

/// Stops the run: a fuzz target's failed check.
inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

/// An action the table offers: the main button, the second button or a clickable hand position.
inline constexpr int kMainButton = -1;
inline constexpr int kSecondButton = -2;

/// Adds the actions the table offers now, buttons first, then the clickable positions.
inline void AddOfferedActions(game::DealFlow& flow, std::vector<int>& choices) {
    if (flow.table().mainButton.enabled) {
        choices.push_back(kMainButton);
    }
    if (flow.table().secondButton.enabled) {
        choices.push_back(kSecondButton);
    }
    for (int p = 1; p <= game::kHandSlots; ++p) {
        if (flow.CardIsClickable(p)) {
            choices.push_back(p);
        }
    }
}

/// Takes one of the table's actions.
inline void TakeAction(game::DealFlow& flow, int choice) {
    if (choice == kMainButton) {
        flow.MainButton();
    } else if (choice == kSecondButton) {
        flow.SecondButton();
    } else {
        flow.ClickOwnCard(choice);
    }
}

/// No hand holds more cards than it has places, the trick and the stock stay in their bounds.
inline void RequireSaneTable(const game::DealState& s) {
    for (int player = 1; player <= 2; ++player) {
        Require(s.HandCount[player] <= game::kHandSlots);
    }
    Require(s.TrickSlotNext >= 1 && s.TrickSlotNext <= 3);
    Require(s.StockNext <= game::kCardsInPack + 1);
}

}  // namespace falbrin::fuzz

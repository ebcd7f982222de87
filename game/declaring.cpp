#include "game/declaring.h"

namespace falbrin::game {

namespace {

// A list of shown cards is searched only this far when a layout is added.
constexpr int kRevealedLookAhead = 9;

bool AmongFirstShown(const Pile<kRevealedSlots>& cards, std::uint16_t next, CardCode card) {
    for (int i = 1; i <= kRevealedLookAhead && i < next; ++i) {
        if (cards[i] == card) {
            return true;
        }
    }
    return false;
}

}  // namespace

void RevealLayout(Pile<kRevealedSlots>& cards, std::uint16_t& next,
                  const Pile<kTableSlotCount>& layout) {
    for (int i = 1; i <= kTableSlotCount; ++i) {
        const CardCode card = layout[i];
        bool firstOfItsKind = IsCard(card);
        for (int j = 1; j < i && firstOfItsKind; ++j) {
            firstOfItsKind = layout[j] != card;
        }
        if (!firstOfItsKind || AmongFirstShown(cards, next, card)) {
            continue;
        }
        for (int j = i; j <= kTableSlotCount; ++j) {
            if (layout[j] == card) {
                AppendShown(cards, next, card);
            }
        }
    }
}

void RevealLayout(DealState& s, const Pile<kTableSlotCount>& layout) {
    RevealLayout(s.RevealedCards, s.revealedNext, layout);
}

bool LayCardOnTable(GameContext& g, int player, int position) {
    DealState& s = g.deal;
    int slot = 1;
    while (slot <= kTableSlotCount && !s.TableSlots[slot].empty()) {
        ++slot;
    }
    if (slot > kTableSlotCount || position < 1 || position > kHandSlots ||
        !IsCard(s.HandCards[player][position])) {
        return false;
    }
    // 1. The card goes to the first empty table slot; the hand closes up.
    const CardCode card = s.HandCards[player][position];
    s.TableSlots[slot] = card;
    s.HandCards[player][position] = kNoCard;
    RedrawHand(g, player);
    // 2. It flies there and is drawn on the table.
    if (Switches(g).flyingCards) {
        g.view->FlyCard(card, Place::InHand(player, position), Place::Table(slot));
    }
    g.view->DrawTableCard(Place::Table(slot), card);
    CardMovedSound(g);
    // 3. A complete layout of the human's can be declared with the main button.
    if (player == kHuman && FindDeclarationsFor(s, kHuman).complete) {
        SetButtonCaption(g, TableButton::Main, Word("Declare"));
    }
    return true;
}

bool ScoreDeclaration(GameContext& g, int player) {
    DealState& s = g.deal;
    const auto combination = MatchLayout(s.TableSlots, s.TrumpSuit);
    if (!combination) {
        return false;
    }
    // The element, the points, the counters, the name on the plate.
    s.DeclaredSet[player].set(static_cast<std::size_t>(combination->element));
    s.DealPoints[player] += combination->points;
    s.DeclarationCounters[player][combination->counter] += 1;
    s.DeclarationCounters[player][kCounterTotalPoints] += combination->points;
    g.view->DrawNamePlate(player, combination->name, "", kPlateCombination);
    // The human's shown cards become known to the computer (the trump sevens excepted).
    if (player == kHuman && combination->element != element::kTrumpSevens) {
        RevealLayout(s, s.TableSlots);
    }
    RedrawScoreBoard(g, player, HandMark::Leave, combination->points);
    PlaySoundIfOn(g, sound::kCombination, true);
    return true;
}

void ReturnTableCards(GameContext& g, int player, bool declared) {
    DealState& s = g.deal;
    // 1. The main button waits.
    SetButton(g, TableButton::Main, Word("Ok"), false);
    // 2. From the last filled slot back to the first, each card returns to the hand.
    for (int slot = s.TableSlots.filled(); slot >= 1; --slot) {
        const CardCode card = s.TableSlots[slot];
        g.view->DrawTableCard(Place::Table(slot), kNoCard);
        if (AddToHand(g, player, card) != 0) {
            s.HandCount[player] =
                static_cast<std::uint8_t>(SortHand(s.HandCards[player], s.TrumpSuit));
            if (Switches(g).flyingCards) {
                g.view->FlyCard(card, Place::Table(slot),
                                Place::InHand(player, PositionOf(s.HandCards[player], card)));
            }
            RedrawHand(g, player);
            CardMovedSound(g);
        }
        s.TableSlots[slot] = kNoCard;
    }
    // 3. Laying out is over.
    if (s.TurnState == TurnState::Declaring) {
        s.TurnState = TurnState::OwnMove;
    }
    // 4. The names return to the plates.
    ShowNames(g);
    // 5. After a cancelled layout the human may start again.
    if (!declared && s.TurnState == TurnState::OwnMove) {
        SetButton(g, TableButton::Main, Word("Exhibit combinations"), true);
    }
}

}  // namespace falbrin::game

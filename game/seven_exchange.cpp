#include "game/seven_exchange.h"

#include "game/declarations.h"

namespace falbrin::game {

namespace {

constexpr int kExchangePauseMs = 500;

}  // namespace

bool MayExchangeSeven(const DealState& s, int player) {
    const TurnState toLead = player == kOpponent ? TurnState::OpponentToMove : TurnState::OwnMove;
    return s.TurnState == toLead && s.TrickSlotNext == 1 && s.TrickCards[1].empty() &&
           HoldsCard(s.HandCards[player], TrumpSeven(s)) && TrumpCard(s) != TrumpSeven(s) &&
           s.StockNext <= kLastDeclaringStock;
}

void ExchangeSeven(GameContext& g, int player) {
    DealState& s = g.deal;
    const CardCode trumpCard = TrumpCard(s);
    const CardCode seven = TrumpSeven(s);
    Hand& hand = s.HandCards[player];
    // 1. Both buttons wait; the stock shows no trump card.
    EnableButton(g, TableButton::Main, false);
    EnableButton(g, TableButton::Second, false);
    g.view->DrawStock(kNoCard, s.TrumpSuit, s.StockNext);
    // 2. The trump card goes into slot 9; the human's hand is sorted at once.
    hand[kHandSlots] = trumpCard;
    s.HandCount[player] = static_cast<std::uint8_t>(s.HandCount[player] + 1);
    int position = kHandSlots;
    if (player == kHuman) {
        s.HandCount[player] = static_cast<std::uint8_t>(SortHand(hand, s.TrumpSuit));
        position = PositionOf(hand, trumpCard);
    }
    // 3. It flies from the stock to the hand; the human's trump card is known from now on.
    if (Switches(g).flyingCards) {
        g.view->FlyCard(trumpCard, Place::Stock(), Place::InHand(player, position));
    }
    PlaySoundIfOn(g, sound::kCardMoved, true);
    g.view->Pause(kExchangePauseMs);
    if (player == kHuman) {
        AppendRevealed(s, trumpCard);
    }
    // 4. The seven (its last copy in the hand) leaves the hand for the stock.
    const int sevenPosition = PositionOf(hand, seven);
    if (sevenPosition != 0) {
        hand[sevenPosition] = kNoCard;
    }
    RedrawHand(g, player);
    if (Switches(g).flyingCards) {
        g.view->FlyCard(seven, Place::InHand(player, sevenPosition), Place::Stock());
    }
    // 5. The seven lies face up under the stock.
    s.PackOrder[kTrumpCardNumber] = seven;
    g.view->DrawStock(seven, s.TrumpSuit, s.StockNext);
    PlaySoundIfOn(g, sound::kCardMoved, true);
    // 6. The game rule may reward the exchange.
    if (g.settings.sevenExchangeBonus) {
        s.DealPoints[player] += kSevenExchangeBonus;
        RedrawScoreBoard(g, player, HandMark::Leave, kFieldCleared);
    }
    // 7. The human may declare again when something is declarable.
    if (s.TurnState == TurnState::OwnMove && FindDeclarationsFor(s, kHuman).declarable) {
        SetButton(g, TableButton::Main, Word("Exhibit combinations"), true);
    }
}

}  // namespace falbrin::game

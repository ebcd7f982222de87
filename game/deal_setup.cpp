#include "game/deal_setup.h"

#include <array>

namespace falbrin::game {

void ShuffleAndDeal(DealState& s, RandomSource& random) {
    // 1. One seeding per shuffle (the program's source reads the clock here).
    random.BeginShuffle();
    // 2. Draw a permutation of 1..64 by rejection: a number is accepted only when it has not
    //    been accepted before; the k-th accepted number is the card of pack position k.
    std::array<bool, kCardsInPack + 1> taken{};
    int accepted = 0;
    while (accepted < kCardsInPack) {
        const int number = random.Below(kCardsInPack) + 1;
        if (taken[number]) {
            continue;
        }
        taken[number] = true;
        ++accepted;
        // 3. The card of that number takes pack position k.
        s.PackOrder[accepted] = PackCard(number);
    }
}

void DealCards(DealState& s) {
    // 1. Both hands are emptied.
    for (int p = 1; p <= 2; ++p) {
        s.HandCards[p].clear();
    }
    // 2. Player 1 receives pack cards 1..8, player 2 cards 9..16.
    for (int i = 1; i <= kDealtCards; ++i) {
        s.HandCards[kOpponent][i] = s.PackOrder[i];
        s.HandCards[kHuman][i] = s.PackOrder[kDealtCards + i];
    }
    s.HandCount[kOpponent] = kDealtCards;
    s.HandCount[kHuman] = kDealtCards;
    // 3. The stock is pack cards 17..64, drawn in that order.
    s.StockNext = kFirstStockCard;
    // 4. Pack card 64 lies face up under the stock and gives the trump suit.
    s.TrumpSuit = SuitOf(TrumpCard(s)).value_or(Suit::Spades);
}

void ClearDealRecord(DealState& s) {
    s.TrickCards.clear();
    s.PlayedPile.clear();
    s.finalResultHighlight = false;
    s.TrickSlotNext = 1;
    s.gameIsOver = false;
    s.StockNext = kFirstStockCard;
    s.TrickNumber = 1;
    s.DealWinner = kNoDealWinner;
    s.PlayStarted = 1;
    s.stockEmptySounded = false;
    for (int p = 1; p <= 2; ++p) {
        s.DeclaredSet[p].reset();
        s.DealPoints[p] = 0;
    }
    s.TableSlots.clear();
    s.RevealedCards.clear();
    s.revealedNext = 1;
}

int ChooseFirstLeader(const DealState& s, GameKind kind) {
    // 1. The first deal of a game, or no winner of a previous deal: by parity.
    if (s.DealNumber <= 1 || s.DealWinner == kNoDealWinner) {
        const bool oddDeal = s.DealNumber % 2 != 0;
        switch (kind) {
            case GameKind::AgainstComputer:
                return (s.GameNumber + s.DealNumber - 1) % 2 != 0 ? kOpponent : kHuman;
            case GameKind::NetworkServer:
            case GameKind::OnlineSeat1:
                return oddDeal ? kOpponent : kHuman;
            case GameKind::NetworkClient:
            case GameKind::OnlineSeat2:
                return oddDeal ? kHuman : kOpponent;
        }
    }
    // 2. Later deals: the loser of the previous deal leads; after a drawn deal player 1. Player 1
    //    of the client is the server's player 2, so "player 1" on both copies would make each
    //    wait for the other: in a network game the server's player 1 (the client's human) leads
    //    and the client applies the mirror rule, as the parity rule does.
    if (s.DealWinner == kOpponent) {
        return kHuman;
    }
    if (s.DealWinner == kDrawnDeal &&
        (kind == GameKind::NetworkClient || kind == GameKind::OnlineSeat2)) {
        return kHuman;
    }
    return kOpponent;
}

void SetFirstLeader(DealState& s, int player) {
    s.FirstLeader = static_cast<std::uint8_t>(player);
    s.TurnState = static_cast<TurnState>(player);
    s.TrickLeader = static_cast<std::uint8_t>(player);
    s.PreviousLeader = static_cast<std::uint8_t>(player);
}

}  // namespace falbrin::game

#include "game/trick.h"

#include "game/deal_end.h"
#include "game/declarations.h"
#include "game/seven_exchange.h"

namespace falbrin::game {

namespace {

constexpr int kServerTrickPauseMs = 800;
constexpr int kCollectPauseMs = 200;

// The player whose card lies in a trick slot, given the player who led.
int OwnerOfTrickSlot(int slot, int leader) {
    return slot == 1 ? leader : OtherPlayer(leader);
}

// Draws one stock card into a player's hand.
void DrawOneCard(GameContext& g, int player) {
    DealState& s = g.deal;
    const CardCode card = s.PackOrder[s.StockNext];
    ++s.StockNext;
    g.view->DrawStock(TrumpCard(s), s.TrumpSuit, s.StockNext);
    const int slot = AddToHand(g, player, card);
    if (Switches(g).flyingCards && slot != 0) {
        g.view->FlyCard(card, Place::Stock(), Place::InHand(player, slot));
    }
}

}  // namespace

bool PlayCard(GameContext& g, int player, int position) {
    DealState& s = g.deal;
    if (position < 1 || position > kHandSlots || !IsCard(s.HandCards[player][position]) ||
        s.TrickSlotNext > 2) {
        return false;
    }
    // 1. The card goes into the next trick slot; the first card sets the led suit.
    const int n = s.TrickSlotNext;
    const CardCode card = s.HandCards[player][position];
    s.TrickCards[n] = card;
    if (n == 1) {
        s.LedSuit = *SuitOf(card);
    }
    // 2. The hand slot is emptied and the hand redrawn in display order.
    s.HandCards[player][position] = kNoCard;
    RedrawHand(g, player);
    // 3. The card flies to the player's trick position and lands there.
    if (Switches(g).flyingCards) {
        g.view->FlyCard(card, Place::InHand(player, position), Place::Trick(player));
    }
    g.view->DrawTableCard(Place::Trick(player), card);
    PlaySoundIfOn(g, sound::kCardMoved, true);
    // 4. The next slot, and the turn passes to the other player (3 wraps to 1).
    ++s.TrickSlotNext;
    const int next = static_cast<int>(s.TurnState) + 1;
    s.TurnState = static_cast<TurnState>(next == 3 ? 1 : next);
    // 5. Both cards down: the trick is complete and resolved.
    if (s.TrickSlotNext == 3) {
        s.TurnState = TurnState::TrickComplete;
        ResolveTrick(g);
    }
    return true;
}

void ResolveTrick(GameContext& g) {
    DealState& s = g.deal;
    const CardCode led = s.TrickCards[1];
    const CardCode answer = s.TrickCards[2];
    const int leader = s.TrickLeader;
    // 1. Both cards go to the played pile, the led card first.
    const int t = s.TrickNumber;
    if (t >= 1 && t <= kTricksInDeal) {
        s.PlayedPile[2 * t - 1] = led;
        s.PlayedPile[2 * t] = answer;
    }
    // 2. The human's card is no longer a card he holds: it leaves the revealed cards.
    RemoveRevealed(s, leader == kOpponent ? answer : led);
    // 3. The winner: the answer wins only with a higher card of the led suit or a trump on a
    //    plain card.
    const int winner = AnswerWins(led, answer, s.TrumpSuit) ? OtherPlayer(leader) : leader;
    // 4. The winner scores the card points, and 10 more for the last trick.
    s.DealPoints[winner] += CardPoints(led) + CardPoints(answer);
    if (t == kTricksInDeal) {
        s.DealPoints[winner] += kLastTrickBonus;
    }
    // 5. The winner leads next; both boards show the points, the lead mark at the winner's.
    s.TrickLeader = static_cast<std::uint8_t>(winner);
    RedrawScoreBoard(g, winner, HandMark::Show, kFieldUnchanged);
    RedrawScoreBoard(g, OtherPlayer(winner), HandMark::Clear, kFieldUnchanged);
    // 6. The next trick.
    ++s.TrickNumber;
    s.TrickSlotNext = 1;
    // 7. The copy that serves a network game lets the peer see the trick.
    if (g.settings.kind == GameKind::NetworkServer || g.settings.kind == GameKind::OnlineSeat1) {
        g.view->Pause(kServerTrickPauseMs);
    }
    // 8. The copy that drives the deal collects the trick with the main button.
    if (DrivesDeal(g.settings.kind)) {
        EnableButton(g, TableButton::Main, true);
    }
}

int AnswerCheck(const DealState& s, int position) {
    if (s.TrickLeader != kOpponent || StockPhase(s) || position < 1 || position > kHandSlots) {
        return kAnswerAllowed;
    }
    const Hand& hand = s.HandCards[kHuman];
    const auto led = SuitOf(s.TrickCards[1]);
    if (!led) {
        return kAnswerAllowed;  // nothing led yet: nothing to answer
    }
    const auto suit = SuitOf(hand[position]);
    const bool follows = suit == led;
    if (!follows && suit != s.TrumpSuit && HoldsSuit(hand, s.TrumpSuit)) {
        return kMustTrump;
    }
    if (!follows && HoldsSuit(hand, *led)) {
        return kMustFollowSuit;
    }
    return kAnswerAllowed;
}

PlayProblem CheckPlay(const DealState& s, int player, int position) {
    if (position < 1 || position > kHandSlots || !IsCard(s.HandCards[player][position])) {
        return PlayProblem::NoCard;
    }
    const TurnState own = player == kOpponent ? TurnState::OpponentToMove : TurnState::OwnMove;
    if (s.TurnState != own || s.TrickSlotNext > 2) {
        return PlayProblem::NotPlayersTurn;
    }
    if (s.TableSlots.filled() > 0) {
        return PlayProblem::CardsOnTable;
    }
    if (!StockPhase(s) && s.TrickSlotNext == 2 &&
        !IsLegalAnswer(s.HandCards[player], s.TrickCards[1], s.HandCards[player][position],
                       s.TrumpSuit)) {
        return PlayProblem::IllegalAnswer;
    }
    return PlayProblem::None;
}

void DrawFromStock(GameContext& g) {
    DealState& s = g.deal;
    // 1. The winner draws first, then the other player; after trick 24 the loser so takes the
    //    trump card.
    const int winner = s.TrickLeader;
    DrawOneCard(g, winner);
    DrawOneCard(g, OtherPlayer(winner));
    // 2. Both hands are redrawn, in display order.
    RedrawHand(g, kOpponent);
    RedrawHand(g, kHuman);
}

void CollectTrick(GameContext& g, GameRecords& records) {
    DealState& s = g.deal;
    // 1. The names return to the plates.
    ShowNames(g);
    // 2. The trick's cards leave the table towards the winner.
    if (!Switches(g).flyingCards) {
        g.view->EraseTrickArea(0);
    } else {
        for (int slot = 1; slot <= 2; ++slot) {
            const int owner = OwnerOfTrickSlot(slot, s.PreviousLeader);
            g.view->EraseTrickArea(owner);
            g.view->FlyCard(s.TrickCards[slot], Place::Trick(owner),
                            Place::OffTableTowards(s.TrickLeader));
        }
        g.view->Pause(kCollectPauseMs);
    }
    // 3. While the stock holds two cards, both players draw.
    if (s.StockNext <= kLastDeclaringStock) {
        DrawFromStock(g);
    }
    // 4. The stock has just run out.
    if (!StockPhase(s) && !s.stockEmptySounded) {
        s.stockEmptySounded = true;
        PlaySoundIfOn(g, sound::kStockEmpty, true);
    }
    // 5. The trick is cleared; both boards are redrawn.
    s.TrickCards.clear();
    RedrawScoreBoard(g, kOpponent, HandMark::Leave, kFieldUnchanged);
    RedrawScoreBoard(g, kHuman, HandMark::Leave, kFieldUnchanged);
    // 6. The winner is to lead.
    s.TurnState = static_cast<TurnState>(s.TrickLeader);
    s.PreviousLeader = s.TrickLeader;
    // 7. The human about to lead may declare or exchange while the stock holds two cards.
    EnableButton(g, TableButton::Main, false);
    if (s.TurnState == TurnState::OwnMove && s.StockNext <= kLastDeclaringStock &&
        FindDeclarationsFor(s, kHuman).declarable) {
        SetButton(g, TableButton::Main, Word("Exhibit combinations"), true);
    }
    if (MayExchangeSeven(s, kHuman)) {
        EnableButton(g, TableButton::Second, true);
    }
    // 8. After the last trick the deal ends.
    if (s.TrickNumber > kTricksInDeal) {
        EndOfDeal(g, records);
    }
}

}  // namespace falbrin::game

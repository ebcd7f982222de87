/*
 * Tests trick play on a Table fixture, which takes player 1's hand, player 2's hand, the trump,
 * the stock index and who moves. PlayCard records the cards, decides the winner, credits points
 * and fills the played pile. The tests also fix the presentation calls in order, the answer check
 * in the final phase and the refusals of CheckPlay. CollectTrick covers drawing, the trump card at
 * the last stock draw, and declaration offers. The last test covers removal from the revealed-card
 * list.
 */
#include "game/trick.h"

#include <gtest/gtest.h>

#include "rules_fixture.h"

namespace falbrin::game {
namespace {

using testing::AsciiOf;
using testing::C;
using testing::Table;

TEST(Trick, WinnerAndPointsOfOneTrick) {
    struct Case {
        const char* name;
        std::string_view led, answer;  // player 1 leads, player 2 answers
        Suit trump;
        int trickNumber;
        int winner;
        int points;  // the winner's deal points afterwards
    };
    // The points give A=11, T=10, K=4, Q=3 and 7=0, for example Th+Ah=21 and Kc+Tc=14. The last
    // trick adds 10, so two sevens still score 10.
    const Case cases[] = {
        {"identical cards: the first played wins", "Qh", "Qh", Suit::Spades, 1, 1, 6},
        {"ten led, ace answers", "Th", "Ah", Suit::Spades, 1, 2, 21},
        {"king led, ten answers", "Kc", "Tc", Suit::Spades, 1, 2, 14},
        {"ace of trumps led, seven of trumps answers", "As", "7s", Suit::Spades, 1, 1, 11},
        {"plain ace trumped by a seven", "Ah", "7s", Suit::Spades, 1, 2, 11},
        {"a trump led beats any plain answer", "7s", "Ah", Suit::Spades, 1, 1, 11},
        {"neither a trump nor the led suit", "7h", "Ad", Suit::Spades, 1, 1, 11},
        {"last trick of two sevens: 10 for the winner", "7h", "7d", Suit::Spades, 32, 1, 10},
    };
    for (const Case& c : cases) {
        // kStockEmpty puts the deal in the final phase, and turn 1 makes player 1 lead. Each hand
        // has one card, so both play position 1.
        Table t(std::string(c.led), std::string(c.answer), c.trump, kStockEmpty, 1);
        t.deal().TrickNumber = static_cast<std::uint8_t>(c.trickNumber);
        ASSERT_TRUE(PlayCard(t.g, 1, 1)) << c.name;
        // After player 1 leads, OwnMove means it is player 2's turn.
        EXPECT_EQ(t.deal().TurnState, TurnState::OwnMove) << c.name;
        ASSERT_TRUE(PlayCard(t.g, 2, 1)) << c.name;
        EXPECT_EQ(t.deal().TurnState, TurnState::TrickComplete) << c.name;
        EXPECT_EQ(t.deal().TrickLeader, c.winner) << c.name;
        EXPECT_EQ(t.deal().DealPoints[c.winner], c.points) << c.name;
        // 3 - winner is the other player, who must score nothing from the trick.
        EXPECT_EQ(t.deal().DealPoints[3 - c.winner], 0) << c.name;
        EXPECT_EQ(t.deal().TrickNumber, c.trickNumber + 1) << c.name;
        // Trick n occupies played-pile slots 2n-1 (lead) and 2n (answer); trick 32 fills 63 and
        // 64.
        EXPECT_EQ(t.deal().PlayedPile[2 * c.trickNumber - 1], C(c.led)) << c.name;
        EXPECT_EQ(t.deal().PlayedPile[2 * c.trickNumber], C(c.answer)) << c.name;
        EXPECT_TRUE(t.g.mainButton.enabled) << c.name;
    }
}

TEST(Trick, PlayingRedrawsFliesAndSoundsInOrder) {
    Table t("7h 8h", "9h Th", Suit::Spades, 17, 2);
    ASSERT_TRUE(PlayCard(t.g, 2, 2));
    // This fixes the order: the hand is redrawn without the card first, then the card flies, lands
    // on the table, and the sound plays.
    const std::vector<std::string> expected{
        "DrawHand 2 up 9h -- -- -- -- -- -- -- --",
        "FlyCard Th hand2:2 trick2",
        "DrawTableCard trick2 Th",
        "PlaySound WHodsDo wait",
    };
    EXPECT_EQ(t.view.log(), expected);
    EXPECT_EQ(t.deal().TurnState, TurnState::OpponentToMove);
    EXPECT_EQ(t.deal().LedSuit, Suit::Hearts);
    // Slot 5 of player 1's hand is empty, so the play is refused.
    EXPECT_FALSE(PlayCard(t.g, 1, 5));  // no card there
}

TEST(AnswerCheck, OnlyWhenPlayer1LedInTheFinalPhase) {
    struct Case {
        std::string_view hand2;
        std::string_view led;
        int stockNext;
        std::string_view card;
        int expected;
    };
    // Trump is spades.
    const Case cases[] = {
        {"7h 8d 7s", "Th", 65, "7h", 0},  // follows
        {"7h 8d 7s", "Th", 65, "8d", 2},  // neither follows nor trumps, holds a trump
        {"7h 8d 7s", "Th", 65, "7s", 1},  // trumps although holding the led suit
        {"8d 7s", "Th", 65, "8d", 2},    {"8d 7s", "Th", 65, "7s", 0},
        {"8d 9c", "Th", 65, "9c", 0},     // neither led suit nor trump: anything
        {"7h 8d 7s", "Th", 63, "8d", 0},  // stock phase: no check
        {"7h 8d", "7s", 65, "7h", 0},     // trump led, no trump held
    };
    for (const Case& c : cases) {
        Table t(std::string(c.led), std::string(c.hand2), Suit::Spades, c.stockNext, 1);
        ASSERT_TRUE(PlayCard(t.g, 1, 1));
        const int pos = t.Pos(2, c.card);
        EXPECT_EQ(AnswerCheck(t.deal(), pos), c.expected) << c.hand2 << " / " << c.card;
        // CheckPlay must refuse exactly the answers that AnswerCheck flags.
        EXPECT_EQ(CheckPlay(t.deal(), 2, pos) == PlayProblem::IllegalAnswer, c.expected != 0);
    }
    // The human leads: no check on his card.
    Table lead("7h", "8d 7s", Suit::Spades, 65, 2);
    // Player 2 leads here, so AnswerCheck returns 0 for the led card.
    EXPECT_EQ(AnswerCheck(lead.deal(), 1), 0);
}

TEST(CheckPlay, TurnTableAndAnsweringRuleForEitherPlayer) {
    Table t("7h 8d 7s", "Th 9c", Suit::Spades, kStockEmpty, 2);
    // Each check is tried in turn: wrong player, an empty slot (5), and then a card lying on the
    // table, which blocks even a valid slot.
    EXPECT_EQ(CheckPlay(t.deal(), 1, 1), PlayProblem::NotPlayersTurn);
    EXPECT_EQ(CheckPlay(t.deal(), 2, 5), PlayProblem::NoCard);
    t.deal().TableSlots[1] = C("Qh");
    EXPECT_EQ(CheckPlay(t.deal(), 2, 1), PlayProblem::CardsOnTable);
    t.deal().TableSlots.clear();
    ASSERT_TRUE(PlayCard(t.g, 2, t.Pos(2, "Th")));
    // Player 1 holds hearts: the spade and the diamond are refused.
    EXPECT_EQ(CheckPlay(t.deal(), 1, t.Pos(1, "7s")), PlayProblem::IllegalAnswer);
    EXPECT_EQ(CheckPlay(t.deal(), 1, t.Pos(1, "8d")), PlayProblem::IllegalAnswer);
    EXPECT_EQ(CheckPlay(t.deal(), 1, t.Pos(1, "7h")), PlayProblem::None);
}

TEST(CollectTrick, WinnerDrawsFirstAndTheLoserOfTrick24TakesTheTrumpCard) {
    // Stock 63 at trick 24 leaves only card 63 and the trump card at 64. The winner draws 63 and
    // the loser takes the ace of trumps that Table put at 64.
    Table t("7h", "8h", Suit::Spades, 63, 1);
    t.deal().TrickNumber = 24;
    t.deal().HandCards[2][2] = C("Qh");  // a marriage that is no longer offered after the draw
    t.deal().HandCards[2][3] = C("Kh");
    // The hand is re-sorted and the count set by hand, because the direct slot writes skip the
    // fixture's sorting.
    SortHand(t.deal().HandCards[2], Suit::Spades);
    t.deal().HandCount[2] = 3;
    t.deal().PackOrder[63] = C("Jd");
    const CardCode card63 = C("Jd");
    ASSERT_TRUE(PlayCard(t.g, 1, 1));
    ASSERT_TRUE(PlayCard(t.g, 2, 1));
    ASSERT_EQ(t.deal().TrickLeader, 2);
    t.view.ClearLog();
    CollectTrick(t.g, t.records);
    EXPECT_EQ(t.deal().StockNext, kStockEmpty);
    EXPECT_TRUE(HoldsCard(t.deal().HandCards[2], card63));
    EXPECT_EQ(t.deal().HandCards[1][1], C("As"));  // the trump card
    EXPECT_EQ(t.deal().TurnState, TurnState::OwnMove);
    EXPECT_EQ(t.deal().PreviousLeader, 2);
    EXPECT_EQ(t.view.Calls("PlaySound WKoloNo").size(), 1u);
    EXPECT_EQ(t.view.Calls("FlyCard").front(), "FlyCard 7h trick1 off-bottom");
    // The Qh Kh marriage is not offered once the stock is empty, so the main button stays off.
    EXPECT_FALSE(t.g.mainButton.enabled);
    // No more drawing and no second stock sound in the next trick.
    PlayCard(t.g, 2, 1);
    PlayCard(t.g, 1, 1);
    CollectTrick(t.g, t.records);
    EXPECT_EQ(t.view.Calls("PlaySound WKoloNo").size(), 1u);
    // After the draw player 1 holds 1 card and player 2 holds 3. One more trick takes one from
    // each, leaving 2.
    EXPECT_EQ(t.deal().HandCount[1] + t.deal().HandCount[2], 2);
}

TEST(CollectTrick, OffersDeclarationsAndExchangeWithTwoStockCardsNotAfter) {
    // The stock index before the trick is collected; the draw takes two cards.
    for (int stock : {59, 61, 63}) {
        // Player 2 wins and holds a marriage of hearts and the seven of trumps.
        Table t("7c", "8c Qh Kh 7s", Suit::Spades, stock, 1);
        PlayCard(t.g, 1, 1);
        PlayCard(t.g, 2, t.Pos(2, "8c"));
        CollectTrick(t.g, t.records);
        // The draw raises the stock index by two, so the offer depends on the index after the
        // draw.
        const bool offered = stock + 2 <= kLastDeclaringStock;
        EXPECT_EQ(t.g.mainButton.enabled, offered) << stock;
        if (offered) {
            EXPECT_EQ(t.g.mainButton.caption, Word("Exhibit combinations"));
        }
        EXPECT_EQ(t.g.secondButton.enabled, offered) << stock;
    }
}

TEST(RevealedCards, APlayedCardLeavesTheListClosingTheGap) {
    Table t("7c", "Qh Kh", Suit::Spades, 17, 1);
    AppendRevealed(t.deal(), C("Kh"));
    AppendRevealed(t.deal(), C("Qh"));
    // Kh is listed twice. Playing Kh removes the first entry and closes the gap, leaving "Qh Kh"
    // with the next free slot at 3.
    AppendRevealed(t.deal(), C("Kh"));
    PlayCard(t.g, 1, 1);
    PlayCard(t.g, 2, t.Pos(2, "Kh"));
    EXPECT_EQ(t.deal().revealedNext, 3);
    EXPECT_EQ(AsciiOf(t.deal().RevealedCards, 3), "Qh Kh --");
}

}  // namespace
}  // namespace falbrin::game

/*
 * Tests how the computer player chooses and carries out declarations before its lead.
 * PickDeclaration gets what FindDeclarationsFor finds in a Table fixture and must keep a fixed
 * priority. Early in the stock it must wait for the other jack of diamonds. PrepareMove runs the
 * whole pre-lead phase, seven exchange and card layout included, and is checked through the deal
 * state and the recorded view calls. The last test drives ComputerPolicy::NextAction step by step
 * and applies each step with ApplyStep, checking that proposing alone changes nothing.
 */
#include "game/computer_declaring.h"

#include <gtest/gtest.h>

#include "game/computer_player.h"
#include "rules_fixture.h"

namespace falbrin::game {
namespace {

using testing::AsciiOf;
using testing::C;
using testing::CardsOf;
using testing::Table;

// What the computer did before its lead, found from the table after its move's steps were applied.
struct BeforeLead {
    int declared = 0;  // the element declared, 0 for none
    // True when the trump card changed, that is, when the seven was exchanged.
    bool exchanged = false;
};

// Snapshots the trump card and the declared set, lets PrepareMove run the opponent's pre-lead
// steps, then compares. If several elements are new, the highest index wins because the loop keeps
// the last set bit.
BeforeLead DeclareBeforeLead(Table& t) {
    const CardCode trumpCard = TrumpCard(t.deal());
    const DeclaredElements declaredBefore = t.deal().DeclaredSet[kOpponent];
    ComputerPolicy computer;
    PrepareMove(t.g, computer, kOpponent);
    BeforeLead done;
    done.exchanged = TrumpCard(t.deal()) != trumpCard;
    const DeclaredElements declared = t.deal().DeclaredSet[kOpponent] & ~declaredBefore;
    for (std::size_t e = 0; e < declared.size(); ++e) {
        done.declared = declared.test(e) ? static_cast<int>(e) : done.declared;
    }
    return done;
}

// Only chooses: nothing on the table changes.
int Pick(Table& t) {
    return PickDeclaration(OpponentSide(t.deal()), FindDeclarationsFor(t.deal(), kOpponent));
}

TEST(PickDeclaration, EachItemIsChosenOverTheNextOneItCanMeet) {
    struct Case {
        const char* what;
        const char* hand;
        Suit trump;
        int element;
    };
    // Each hand holds the named item and the next lower one it can meet, and the expected element
    // is that of the higher one. The last two cases show that among equal kinds the last one found
    // is taken.
    const Case cases[] = {
        {"1 double Falbrin over 2 trump quint", "Jd Jd Qs Qs Js Ks Ts As", Suit::Spades, 11},
        {"2 trump quint over 4 four aces", "Jh Qh Kh Th Ah Ad Ac As", Suit::Hearts, 16},
        {"3 plain quint over 4 four aces", "Jh Qh Kh Th Ah Ad Ac As", Suit::Spades, 16},
        {"4 four aces over 5 four kings", "Ah Ad Ac As Kh Kd Kc Ks", Suit::Spades, 15},
        {"5 four kings over 6 trump double marriage", "Kh Kd Kc Ks Ks Qs Qs", Suit::Spades, 14},
        {"6 trump double marriage over 7 four queens", "Qs Ks Qs Ks Qh Qd Qc", Suit::Spades, 9},
        {"7 four queens over 8 four jacks", "Qh Qd Qc Qs Jh Jd Jc Js", Suit::Spades, 13},
        {"8 four jacks over 9 Falbrin", "Jh Jd Jc Js Qs 7h", Suit::Spades, 12},
        {"9 Falbrin over 10 double marriage", "Jd Qs Qh Kh Qh Kh", Suit::Spades, 10},
        {"10 double marriage over 11 trump marriage", "Qh Kh Qh Kh Qs Ks", Suit::Spades, 6},
        {"11 trump marriage over 12 marriage", "Qs Ks Qh Kh", Suit::Spades, 5},
        {"12 marriage over 13 trump sevens", "Qh Kh 7s 7s", Suit::Spades, 2},
        {"13 trump sevens", "7s 7s 8h", Suit::Spades, 1},
        {"nothing to declare", "7s 8h Qh Kd", Suit::Spades, 0},
        {"10 the last double marriage found", "Qh Kh Qh Kh Qd Kd Qd Kd", Suit::Spades, 7},
        {"12 the last marriage found", "Qc Kc Qh Kh", Suit::Spades, 4},
    };
    for (const Case& c : cases) {
        Table t(c.hand, "", c.trump);
        EXPECT_EQ(Pick(t), c.element) << c.what;
    }
    // Once the marriage of hearts is declared the trump sevens are next.
    Table t("Qh Kh 7s 7s", "", Suit::Spades);
    // The hearts marriage, kMarriageBase + 1, is marked as already declared, so it can no longer
    // be picked.
    t.deal().DeclaredSet[kOpponent].set(element::kMarriageBase + 1);
    EXPECT_EQ(Pick(t), element::kTrumpSevens);
}

TEST(PickDeclaration, WaitsForTheDoubleFalbrinWhileTheStockIsYoung) {
    struct Case {
        const char* hand;
        int stock;
        const char* played;
        const char* revealed;
        int element;
    };
    // At a stock of 57 the computer holds back the Falbrin while the other jack of diamonds may
    // still come, but at 58 and above it does not. Seeing that jack played or revealed also ends
    // the wait.
    const Case cases[] = {
        {"Qs Qs Jd Qh Kh", 57, "", "", 2},  // waits: the marriage instead
        {"Qs Qs Jd Qh Kh", 58, "", "", 10},
        {"Qs Qs Jd Qh Kh", 63, "", "", 10},
        {"Qs Qs Jd Qh Kh", 57, "Jd", "", 10},  // the other jack of diamonds is gone
        {"Qs Qs Jd Qh Kh", 57, "", "Jd", 10},  // the human holds it
        {"Jd Jd Qs 7h", 17, "", "", 0},        // waits, nothing else to declare
        {"Jd Jd Qs 7h", 57, "Qs", "", 10},
        {"Jd Qs 7h", 17, "", "", 10},  // one of each: nothing to wait for
    };
    for (const Case& c : cases) {
        Table t(c.hand, "", Suit::Spades, c.stock, kOpponent);
        t.deal().PlayedPile = CardsOf<kCardsInPack>(c.played);
        // A revealed card counts as held by the human, which rules it out as a card still to come.
        if (*c.revealed) {
            AppendRevealed(t.deal(), C(c.revealed));
        }
        EXPECT_EQ(Pick(t), c.element)
            << c.hand << " at " << c.stock << " seen " << c.played << c.revealed;
    }
}

TEST(DeclareBeforeLead, ExchangesTheSevenUnlessTheTrumpCardIsTooLow) {
    struct Case {
        const char* hand;
        const char* trumpCard;
        bool bonus;
        bool exchanged;
    };
    // With an eight or nine as trump card the seven is exchanged only when sevenExchangeBonus is
    // on; a ten or jack is taken even without it. There is no exchange when the trump card is
    // itself the seven or the hand holds none.
    const Case cases[] = {
        {"7s 8h 9h Jc", "8s", false, false}, {"7s 8h 9h Jc", "8s", true, true},
        {"7s 8h 9h Jc", "9s", false, false}, {"7s 8h 9h Jc", "9s", true, true},
        {"7s 8h 9h Jc", "Ts", false, true},  {"7s 8h 9h Jc", "Js", false, true},
        {"7s 8h 9h Jc", "7s", true, false},  {"8h 9h Jc", "As", true, false},
    };
    for (const Case& c : cases) {
        Table t(c.hand, "", Suit::Spades, 17, kOpponent);
        t.deal().PackOrder[kTrumpCardNumber] = C(c.trumpCard);
        t.g.settings.sevenExchangeBonus = c.bonus;
        const BeforeLead done = DeclareBeforeLead(t);
        EXPECT_EQ(done.exchanged, c.exchanged) << c.hand << " / " << c.trumpCard << c.bonus;
        // After an exchange the seven of trumps is the trump card and the old trump card is in the
        // opponent's hand, where Pos gives a non-zero position.
        EXPECT_EQ(TrumpCard(t.deal()), c.exchanged ? C("7s") : C(c.trumpCard)) << c.hand;
        if (c.exchanged) {
            EXPECT_NE(t.Pos(kOpponent, c.trumpCard), 0) << c.hand;
        }
    }
}

TEST(DeclareBeforeLead, ChoosesAgainWithTheHandAfterTheExchange) {
    struct Case {
        const char* hand;
        const char* trumpCard;
        int element;
        int points;
    };
    const Case cases[] = {
        // The king of trumps taken in makes a marriage in trumps.
        {"7s Qs 8h 9h Jc 9c 8c 7c", "Ks", 5, 40},
        // Both sevens: one goes under the stock, so no trump sevens are left to declare.
        {"7s 7s 8h 9h Jc 9c 8c 7c", "As", 0, 0},
    };
    for (const Case& c : cases) {
        Table t(c.hand, "", Suit::Spades, 17, kOpponent);
        t.deal().PackOrder[kTrumpCardNumber] = C(c.trumpCard);
        // The declaration is chosen with the hand after the exchange. In the first case the king
        // taken in pairs with the queen of trumps for 40, and the hand stays at eight cards.
        const BeforeLead done = DeclareBeforeLead(t);
        EXPECT_TRUE(done.exchanged) << c.hand;
        EXPECT_EQ(done.declared, c.element) << c.hand;
        EXPECT_EQ(t.deal().DealPoints[kOpponent], c.points) << c.hand;
        EXPECT_EQ(t.deal().HandCount[kOpponent], 8) << c.hand;
    }
}

TEST(DeclareBeforeLead, LaysEachCardFromItsLastPositionScoresAndTakesTheLayoutBack) {
    // Sorted for spades: Qh Qh Kh Kh Qd Qd Kd Kd; the double marriage of diamonds is the last
    // one found.
    Table t("Qh Kh Qh Kh Qd Kd Qd Kd", "", Suit::Spades, 17, kOpponent);
    const BeforeLead done = DeclareBeforeLead(t);
    EXPECT_EQ(done.declared, element::kDoubleMarriageBase + 2);
    EXPECT_FALSE(done.exchanged);
    // Positions count from 1 and close up as cards leave. The first queen goes from 6 and the
    // first king, now last at 7, follows. The other queen then goes from 5 and the other king,
    // shifted into 5, goes last, to slots 1 to 4 in turn.
    EXPECT_EQ(t.view.Calls("FlyCard Qd hand1"),
              (std::vector<std::string>{"FlyCard Qd hand1:6 table1", "FlyCard Qd hand1:5 table3"}));
    EXPECT_EQ(t.view.Calls("FlyCard Kd hand1"),
              (std::vector<std::string>{"FlyCard Kd hand1:7 table2", "FlyCard Kd hand1:5 table4"}));
    EXPECT_EQ(t.view.Calls("Pause 1000").size(), 2u);
    EXPECT_EQ(t.view.Calls("DrawNamePlate 1 o Double Marriage").size(), 1u);
    // The double marriage scores 40, and the cards come back to the hand in sorted order, leaving
    // every table slot empty.
    EXPECT_EQ(t.deal().DealPoints[kOpponent], 40);
    EXPECT_EQ(AsciiOf(t.deal().HandCards[kOpponent], 8), "Qh Qh Kh Kh Qd Qd Kd Kd");
    EXPECT_EQ(AsciiOf(t.deal().TableSlots), "-- -- -- -- --");
    // The computer's own cards are not the human's revealed cards.
    EXPECT_EQ(t.deal().revealedNext, 1);
}

TEST(DeclareBeforeLead, TheWaitingComputerDeclaresItsMarriageThroughTheDispatch) {
    // At a stock of 57 the computer waits for the double Falbrin, so PrepareMove declares the
    // hearts marriage for 20 and not the Falbrin.
    Table t("Qs Qs Jd Qh Kh 8c 9c 7d", "", Suit::Spades, 57, kOpponent);
    ComputerPolicy computer;
    PrepareMove(t.g, computer, kOpponent);
    EXPECT_TRUE(t.deal().DeclaredSet[kOpponent].test(element::kMarriageBase + 1));
    EXPECT_FALSE(t.deal().DeclaredSet[kOpponent].test(element::kFalbrin));
    EXPECT_EQ(t.deal().DealPoints[kOpponent], 20);
}

// The computer only proposes: its steps leave the table as it is until they are applied, and a
// step the rules do not allow changes nothing.
TEST(ComputerMove, ProposesExchangeLayoutDeclarationAndCardAsSteps) {
    // With the king as trump card the steps must be: exchange the seven, lay the queen and king,
    // declare the trump marriage, then play.
    Table t("7s Qs 8h 9h Jc 9c 8c 7c", "", Suit::Spades, 17, kOpponent);
    t.deal().PackOrder[kTrumpCardNumber] = C("Ks");
    ComputerPolicy computer;
    std::vector<PlayerAction::Kind> kinds;
    // kMaxStepsInMove bounds the loop; a Play action ends the move and is not applied here.
    for (int step = 0; step < kMaxStepsInMove; ++step) {
        const DealState before = t.deal();
        const PlayerAction action = computer.NextAction(t.g, kOpponent, step);
        // NextAction must leave the hand as it was; only ApplyStep changes the table.
        EXPECT_EQ(AsciiOf(t.deal().HandCards[kOpponent]), AsciiOf(before.HandCards[kOpponent]));
        kinds.push_back(action.kind);
        if (action.kind == PlayerAction::Kind::Play) {
            break;
        }
        EXPECT_TRUE(ApplyStep(t.g, kOpponent, action)) << step;
    }
    using K = PlayerAction::Kind;
    EXPECT_EQ(kinds,
              (std::vector<K>{K::ExchangeSeven, K::LayCard, K::LayCard, K::Declare, K::Play}));
    // 40 for the trump marriage made with the king taken in by the exchange.
    EXPECT_EQ(t.deal().DealPoints[kOpponent], 40);
    // The seven now lies under the stock: a second exchange is refused and changes nothing.
    const DealState after = t.deal();
    EXPECT_FALSE(ApplyStep(t.g, kOpponent, PlayerAction::Exchange()));
    EXPECT_EQ(AsciiOf(t.deal().HandCards[kOpponent]), AsciiOf(after.HandCards[kOpponent]));
    EXPECT_EQ(TrumpCard(t.deal()), C("7s"));
}

}  // namespace
}  // namespace falbrin::game

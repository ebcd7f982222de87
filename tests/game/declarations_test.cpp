/*
 * Tests the declaring rules. MatchLayout names the layout lying on the table, and FindDeclarations
 * says which hand cards may start or continue a layout given the elements already declared. The
 * Table fixture then runs whole declarations for player 2: each card is laid in turn, the
 * declaration is scored and the cards go back to the hand. It also covers cancelling a layout and
 * exchanging the trump seven, with the conditions that allow or forbid that exchange.
 */
#include "game/declarations.h"

#include <gtest/gtest.h>

#include "game/declaring.h"
#include "game/seven_exchange.h"
#include "rules_fixture.h"

namespace falbrin::game {
namespace {

using testing::AsciiOf;
using testing::C;
using testing::CardsOf;
using testing::Table;

// Writes the indices of the set bits in rising order, separated by spaces, so that a set of
// elements can be compared as text; bits 1 and 2 give "1 2" and an empty set gives "".
std::string Kinds(const DeclaredElements& set) {
    std::string out;
    for (std::size_t e = 0; e < set.size(); ++e) {
        if (set.test(e)) {
            out += (out.empty() ? "" : " ") + std::to_string(e);
        }
    }
    return out;
}

// With hearts as trump, the same layout scores differently in the trump suit and in other suits:
// Qh Kh is element 2 for 40 while Qd Kd is element 3 for 20, and the heart quint is element 16 for
// 250 while the club quint is element 18 for 100.
TEST(MatchLayout, EveryCombinationWithPointsElementAndCounter) {
    struct Case {
        std::string_view layout;
        int element, points, counter;
        std::string_view name;
    };
    // Trump is hearts.
    const Case cases[] = {
        {"7h 7h", 1, 20, 1, "Trump sevens"},
        {"Qd Kd", 3, 20, 2, "Marriage"},
        {"Qh Kh", 2, 40, 3, "Marriage"},
        {"Qs Ks Qs Ks", 9, 40, 4, "Double Marriage"},
        {"Qh Kh Qh Kh", 6, 80, 5, "Double Marriage"},
        {"Jd Qs", 10, 40, 6, "Falbrin"},
        {"Jd Qs Jd Qs", 11, 500, 7, "Double Falbrin"},
        {"Jh Js Jd Jc", 12, 40, 8, "Four Jacks"},
        {"Qc Qh Qs Qd", 13, 60, 9, "Four Queens"},
        {"Kh Kd Kc Ks", 14, 80, 10, "Four Kings"},
        {"As Ac Ad Ah", 15, 100, 11, "Four Aces"},
        {"Jc Qc Kc Tc Ac", 18, 100, 12, "Quint Major"},
        {"Jh Qh Kh Th Ah", 16, 250, 13, "Quint Major"},
    };
    for (const Case& c : cases) {
        const auto m = MatchLayout(CardsOf<kTableSlotCount>(c.layout), Suit::Hearts);
        ASSERT_TRUE(m.has_value()) << c.layout;
        EXPECT_EQ(m->element, c.element) << c.layout;
        EXPECT_EQ(m->points, c.points) << c.layout;
        EXPECT_EQ(m->counter, c.counter) << c.layout;
        EXPECT_EQ(m->name.english, c.name) << c.layout;
    }
    // Three cards of a double marriage make no layout, and an empty table matches nothing.
    EXPECT_FALSE(MatchLayout(CardsOf<kTableSlotCount>("Qh Kh Qh"), Suit::Hearts));
    EXPECT_FALSE(MatchLayout(CardsOf<kTableSlotCount>(""), Suit::Hearts));
}

TEST(FindDeclarations, StartsContinuationsAndCompleteLayouts) {
    struct Case {
        const char* name;
        std::string_view hand;  // sorted by the fixture rules (trump spades)
        std::string_view table;
        std::string_view declared;  // element numbers
        bool declarable;
        std::string_view offered;  // cards offered
        std::string_view kinds;
        bool complete;
    };
    // Every case that has cards on the table expects kinds to be empty. Complete is true only when
    // the table holds a whole layout, even where the hand could still extend it to a double. A
    // case may offer cards while declarable is false, as in the last two quint cases.
    const Case cases[] = {
        {"nothing", "7h 8h 9c", "", "", false, "", "", false},
        {"trump sevens", "7s 7s 8h", "", "", true, "7s 7s", "1", false},
        {"one trump seven is nothing", "7s 8h", "", "", false, "", "", false},
        {"second seven", "7s 8h", "7s", "", true, "7s", "", false},
        {"sevens laid", "8h", "7s 7s", "", false, "", "", true},
        {"marriage: queens offered", "Qh Kh 8c", "", "", true, "Qh", "1 2", false},
        {"double marriage is the kind", "Qh Qh Kh Kh", "", "", true, "Qh Qh", "1 6", false},
        {"queen laid: kings", "Kh Kh 8c", "Qh", "", true, "Kh Kh", "", false},
        {"marriage complete, double open", "Qh Kh", "Qh Kh", "", true, "Qh", "", true},
        {"marriage complete", "8c", "Qh Kh", "", false, "", "", true},
        {"third card: king", "Kh", "Qh Kh Qh", "", true, "Kh", "", false},
        {"double marriage complete", "8c", "Qh Kh Qh Kh", "", false, "", "", true},
        {"marriage declared: no double", "Qh Qh Kh Kh", "", "2", false, "", "", false},
        {"double declared: no marriage", "Qh Kh", "", "6", false, "", "", false},
        {"queen from four queens: declared marriage stays out", "Kh Qd Qc Qs", "Qh", "2", true,
         "Qd Qc Qs", "", false},
        {"Falbrin from the jack of diamonds", "Jd Qs", "", "", true, "Jd", "10", false},
        {"double Falbrin", "Jd Jd Qs Qs", "", "", true, "Jd Jd", "11", false},
        {"no Falbrin from the queen", "Qs", "Qs", "", false, "", "", false},
        {"Falbrin: queen next", "Qs Qs", "Jd", "", true, "Qs Qs", "", false},
        {"Falbrin declared", "Jd Qs", "", "10", false, "", "", false},
        {"Falbrin complete, double open", "Jd Qs", "Jd Qs", "", true, "Jd", "", true},
        {"double Falbrin: last queen", "Qs", "Jd Qs Jd", "", true, "Qs", "", false},
        {"four kings", "Kh Kd Kc Ks Kh", "", "", true, "Kh Kd Kc Ks Kh", "14", false},
        {"four kings: two laid", "Kc Ks Kh", "Kd Kh", "", true, "Kc Ks", "", false},
        {"four kings: three laid", "Ks", "Kc Kd Kh", "", true, "Ks", "", false},
        {"four kings laid", "8c", "Kh Kd Kc Ks", "", false, "", "", true},
        {"four kings declared", "Kh Kd Kc Ks", "", "14", false, "", "", false},
        {"quint (and a marriage)", "Jc Qc Kc Tc Ac", "", "", true, "Jc Qc", "1 4 18", false},
        {"quint: queen next", "Qc Kc Tc Ac", "Jc", "", true, "Qc", "", false},
        {"quint: king next (offered only)", "Kc Tc Ac", "Jc Qc", "", false, "Kc", "", false},
        {"quint: ace last", "Ac", "Jc Qc Kc Tc", "", false, "Ac", "", false},
        {"quint laid", "8h", "Jc Qc Kc Tc Ac", "", false, "", "", true},
    };
    for (const Case& c : cases) {
        // The hand is sorted with spades as trump before the search, so offered positions point at
        // slots of the sorted hand.
        Hand hand = CardsOf<kHandSlots>(c.hand);
        SortHand(hand, Suit::Spades);
        DeclaredElements declared;
        // Reads the space-separated element numbers of the case into the declared bitset.
        std::istringstream in{std::string(c.declared)};
        for (int e; in >> e;) {
            declared.set(static_cast<std::size_t>(e));
        }
        const DeclarationOffer o =
            FindDeclarations(hand, CardsOf<kTableSlotCount>(c.table), declared, Suit::Spades);
        EXPECT_EQ(o.declarable, c.declarable) << c.name;
        EXPECT_EQ(o.complete, c.complete) << c.name;
        EXPECT_EQ(Kinds(o.kinds), c.kinds) << c.name;
        std::string offered;
        // Skips bit 0 and reads each set bit p as a hand slot, which turns the offered positions
        // back into card codes.
        for (std::size_t p = 1; p < o.positions.size(); ++p) {
            if (o.positions.test(p)) {
                offered += (offered.empty() ? "" : " ") + ToAscii(hand[static_cast<int>(p)]);
            }
        }
        // Offered cards in hand order; compare as sorted multisets of codes.
        Hand expected = CardsOf<kHandSlots>(c.offered);
        SortHand(expected, Suit::Spades);
        Hand got = CardsOf<kHandSlots>(offered);
        SortHand(got, Suit::Spades);
        EXPECT_EQ(AsciiOf(got), AsciiOf(expected)) << c.name;
    }
}

// Lays the given cards of player 2 one by one, then scores and returns them.
void Declare(Table& t, std::string_view cards) {
    // The cards are laid in the order given. Each check runs on the table as the earlier cards
    // left it, so every card must be offered at its own turn, and only the full sequence must end
    // complete before it is scored.
    std::istringstream in{std::string(cards)};
    for (std::string code; in >> code;) {
        const int pos = t.Pos(2, code);
        ASSERT_TRUE(FindDeclarationsFor(t.deal(), 2).positions.test(pos)) << code;
        ASSERT_TRUE(LayCardOnTable(t.g, 2, pos));
    }
    ASSERT_TRUE(FindDeclarationsFor(t.deal(), 2).complete) << cards;
    ASSERT_TRUE(ScoreDeclaration(t.g, 2));
    // The scored cards go back to the hand. Passing true follows a scored declaration, while the
    // cancelling test passes false.
    ReturnTableCards(t.g, 2, true);
}

// Declaring element 2 shuts out the double marriage that the hand still holds, as the
// FindDeclarations cases show. The two cards return, so the hand still counts 5 and the table is
// empty.
TEST(Declaring, MarriageFromADoubleHandShutsBothOut) {
    Table t("7c", "Qh Qh Kh Kh 8c", Suit::Hearts);
    Declare(t, "Qh Kh");
    EXPECT_EQ(t.deal().DealPoints[2], 40);
    EXPECT_EQ(Kinds(t.deal().DeclaredSet[2]), "2");
    EXPECT_FALSE(FindDeclarationsFor(t.deal(), 2).declarable);
    EXPECT_EQ(t.deal().HandCount[2], 5);
    EXPECT_EQ(AsciiOf(t.deal().TableSlots), "-- -- -- -- --");
    EXPECT_EQ(t.deal().DeclarationCounters[2][3], 1);
    EXPECT_EQ(t.deal().DeclarationCounters[2][14], 40);
    EXPECT_EQ(AsciiOf(t.deal().RevealedCards, 2), "Qh Kh");
}

// 500 points for element 11. The four shown cards fill revealed slots 1 to 4, so the next free one
// is 5.
TEST(Declaring, DoubleFalbrinScores500AndRevealsBothPairs) {
    Table t("7c", "Jd Jd Qs Qs 8c", Suit::Hearts);
    Declare(t, "Jd Qs Jd Qs");
    EXPECT_EQ(t.deal().DealPoints[2], 500);
    EXPECT_EQ(Kinds(t.deal().DeclaredSet[2]), "11");
    EXPECT_EQ(t.deal().revealedNext, 5);
    EXPECT_EQ(AsciiOf(t.deal().RevealedCards, 4), "Jd Jd Qs Qs");
    // Calls filters the recorded view calls by this prefix; the first one carries the layout's
    // English name.
    EXPECT_EQ(t.view.Calls("DrawNamePlate 2 o").front(), "DrawNamePlate 2 o Double Falbrin");
}

// Four kings score 80 and the diamond marriage 20, since hearts are trump. Kinds ends as "3 14".
TEST(Declaring, FourKingsThenAMarriageWithOneOfThem) {
    Table t("7c", "Kh Kd Kc Ks Qd 8c", Suit::Hearts);
    Declare(t, "Kh Kd Kc Ks");
    // The kings are back in the hand after the first declaration, so Kd can be laid again in the
    // marriage.
    ASSERT_TRUE(FindDeclarationsFor(t.deal(), 2).declarable);
    Declare(t, "Qd Kd");
    EXPECT_EQ(t.deal().DealPoints[2], 80 + 20);
    EXPECT_EQ(Kinds(t.deal().DeclaredSet[2]), "3 14");
    // Kd is already among the revealed cards: only the queen is added.
    EXPECT_EQ(AsciiOf(t.deal().RevealedCards, 6), "Kh Kd Kc Ks Qd --");
}

// The sevens score 20 but fill no revealed slot, so revealedNext stays 1. The board is redrawn
// once, the sound is played once and the main button reads Ok with its flag false.
TEST(Declaring, TrumpSevensAreNotRevealedAndSoundAndBoardFollow) {
    Table t("7c", "7h 7h 8c", Suit::Hearts);
    Declare(t, "7h 7h");
    EXPECT_EQ(t.deal().DealPoints[2], 20);
    EXPECT_EQ(t.deal().revealedNext, 1);
    EXPECT_EQ(t.view.Calls("DrawScoreBoard 2").front(),
              "DrawScoreBoard 2 mark 3 part top 0 middle 20 right 20");
    EXPECT_EQ(t.view.Calls("PlaySound WPlMore").size(), 1u);
    EXPECT_EQ(t.g.mainButton, (ButtonState{Word("Ok"), false}));
}

TEST(Declaring, CancelledLayoutOffersTheButtonAgain) {
    Table t("7c", "Qh Kh 8c", Suit::Spades);
    ASSERT_TRUE(LayCardOnTable(t.g, 2, t.Pos(2, "Qh")));
    // The state is set by hand so that the return starts from Declaring.
    t.deal().TurnState = TurnState::Declaring;
    // Passing false cancels: the queen goes back to the hand (count 3), nothing is declared, the
    // turn goes back to OwnMove and the button offers combinations again.
    ReturnTableCards(t.g, 2, false);
    EXPECT_EQ(t.deal().TurnState, TurnState::OwnMove);
    EXPECT_EQ(t.g.mainButton, (ButtonState{Word("Exhibit combinations"), true}));
    EXPECT_EQ(t.deal().HandCount[2], 3);
    EXPECT_TRUE(t.deal().DeclaredSet[2].none());
}

// The seven and the trump card change places. The hand sorts to "8c Ah" because hearts, the trump,
// sort after clubs. The ace is revealed, and the bonus setting decides whether 10 points are
// added. Neither the declared set nor counter 14 is touched.
TEST(ExchangeSeven, WithAndWithoutTheBonus) {
    for (bool bonus : {false, true}) {
        Table t("7c", "7h 8c", Suit::Hearts);  // trump card: ace of hearts
        t.g.settings.sevenExchangeBonus = bonus;
        ASSERT_TRUE(MayExchangeSeven(t.deal(), 2));
        ExchangeSeven(t.g, 2);
        EXPECT_EQ(AsciiOf(t.deal().HandCards[2], 3), "8c Ah --");
        EXPECT_EQ(TrumpCard(t.deal()), C("7h"));
        EXPECT_EQ(t.deal().DealPoints[2], bonus ? 10 : 0);
        EXPECT_EQ(AsciiOf(t.deal().RevealedCards, 1), "Ah");
        EXPECT_TRUE(t.deal().DeclaredSet[2].none());
        EXPECT_EQ(t.deal().DeclarationCounters[2][14], 0);
        EXPECT_FALSE(MayExchangeSeven(t.deal(), 2));  // the seven now lies under the stock
    }
}

// In these cases the exchange is refused when the stock has gone too far (63 allows it, 65 does
// not), when player 2 holds no trump seven, or when it is player 1's turn.
TEST(ExchangeSeven, TheRightToIt) {
    struct Case {
        std::string_view hand2;
        int stockNext, turn;
        bool may;
    };
    const Case cases[] = {
        {"7h 8c", 63, 2, true},
        {"7h 8c", 65, 2, false},
        {"8c", 17, 2, false},
        {"7h 8c", 17, 1, false},
    };
    for (const Case& c : cases) {
        Table t("7c", std::string(c.hand2), Suit::Hearts, c.stockNext, c.turn);
        EXPECT_EQ(MayExchangeSeven(t.deal(), 2), c.may) << c.hand2 << " " << c.stockNext;
    }
    // A trump card that already is the trump seven leaves nothing to exchange.
    Table sevenUp("7c", "7h 8c", Suit::Hearts);
    sevenUp.deal().PackOrder[kTrumpCardNumber] = C("7h");
    EXPECT_FALSE(MayExchangeSeven(sevenUp.deal(), 2));
}

// Player 1 may exchange on its own turn. The ace joins its hand, which still counts 2 cards, and
// nothing is revealed, so revealedNext stays 1.
TEST(ExchangeSeven, Player1KeepsTheTrumpCardInItsHand) {
    Table t("7h 9c", "8c", Suit::Hearts, 17, 1);
    ASSERT_TRUE(MayExchangeSeven(t.deal(), 1));
    ExchangeSeven(t.g, 1);
    EXPECT_EQ(AsciiOf(t.deal().HandCards[1], 3), "9c Ah --");
    EXPECT_EQ(t.deal().HandCount[1], 2);
    EXPECT_EQ(t.deal().revealedNext, 1);
}

}  // namespace
}  // namespace falbrin::game

/*
 * Tests how the computer chooses its card. In the stock phase, Answer and the lead-list table
 * check which answer or lead each rule level picks. In the endgame, the search's forecast, its
 * progress display and legal following are checked. OpponentShownCards keeps the cards player 1
 * has shown, and MirrorComputerPolicy reads that list when it declares. Each case table labels its
 * rows with the number of the rule that should decide them, and that label is printed when a row
 * fails.
 */
#include <gtest/gtest.h>

#include "game/computer_lead.h"
#include "game/computer_mirror.h"
#include "game/computer_player.h"
#include "game/declarations.h"
#include "game/trick.h"
#include "rules_fixture.h"

namespace falbrin::game {
namespace {

using testing::AsciiOf;
using testing::C;
using testing::CardsOf;
using testing::Table;

// The card the computer answers the human's led card with, while the stock lasts.
std::string Answer(const char* hand, const char* led, Suit trump) {
    // The computer (player 1) holds hand and the human holds only the led card. Stock position 17
    // is the full stock just after the deal, and the human leads, so the computer always answers
    // rather than leads.
    Table t(hand, led, trump, 17, kHuman);
    // The human's card must be down before PrepareMove, or the computer would be choosing a lead;
    // Pos finds the card's slot in the human's hand.
    PlayCard(t.g, kHuman, t.Pos(kHuman, led));
    ComputerPolicy computer;
    // PrepareMove returns a slot in player 1's hand, which is read back as a card so the cases can
    // be written in card notation.
    const int position = PrepareMove(t.g, computer, kOpponent);
    return ToAscii(t.deal().HandCards[kOpponent][position]);
}

// Each case names the rule level that should decide it, so a row that picks the right card at the
// wrong level shows up by its label.
TEST(ComputerAnswer, RulesInOrderInTheStockPhase) {
    struct Case {
        const char* what;
        const char* hand;
        const char* led;
        const char* answer;
    };
    // Spades are trumps.
    const Case cases[] = {
        {"1 a plain seven won with the ace given up at level 1", "Ah Ah 8c 9d", "7h", "Ah"},
        {"1 a plain ten won with the ace", "7s Ah Ah 8c", "Th", "Ah"},
        {"1 the nine on a seven", "9h 8h Jc", "7h", "9h"},
        {"2 the ten at level 2", "Th 8c 9d", "9h", "Th"},
        {"2 the ten at level 3 even under a led ace", "Th 8c 9d", "Ah", "Th"},
        {"3 a plain ten trumped with the seven, the ace kept", "7s Ah Ad Ac 8c 9d", "Th", "7s"},
        {"3 a plain ten trumped with a jack given up at level 2", "Js Ah Ad Ac 8c", "Th", "Js"},
        {"4 a low trump to win the lead for a marriage", "Qc Kc 7s 9d", "8h", "7s"},
        {"4 a trump that beats a led trump", "Qc Kc Ts 9h", "8s", "Ts"},
        {"5 nothing to declare: the lead list gives a low card", "7s 9c Jd", "8h", "9c"},
        {"5 the lead list on a king", "9c Qd Ad", "Kh", "9c"},
    };
    // Every case uses spades as trumps.
    for (const Case& c : cases) {
        EXPECT_EQ(Answer(c.hand, c.led, Suit::Spades), c.answer) << c.what;
    }
}

// Checks the card the computer leads with, by rule level, depending on trumps, stock position and
// which cards are already out of play.
TEST(ComputerLead, TheLeadList) {
    struct Case {
        const char* what;
        const char* hand;
        Suit trump;
        int stock;
        const char* seen;
        const char* lead;
    };
    // The seen cards fill the played pile, which changes which cards are still unaccounted for and
    // therefore at which level a card stands. Stock 63 against 61 checks that rule 2 switches on
    // only at 63.
    const Case cases[] = {
        {"1 the lowest plain card", "8h 7c Kd 7s", Suit::Spades, 17, "", "7c"},
        {"1 ties go by SuitOrder, not by the hand's order", "7d 7c 8s", Suit::Hearts, 17, "", "7d"},
        {"2 at 63: the first plain jack, queen or king", "Kh Kd Kc 7s", Suit::Spades, 63, "", "Kh"},
        {"2 not before 63: the guarded kings stay", "Kh Kd Kc 7s", Suit::Spades, 61, "", "7s"},
        {"2 at 63: a low trump before a plain ace", "Ah 7s", Suit::Spades, 63, "", "7s"},
        {"2 at 63: a plain ace before a trump ten", "Ah Ts", Suit::Spades, 63, "", "Ah"},
        {"2 at 63: the trump ten before the trump ace", "As Ts", Suit::Spades, 63, "", "Ts"},
        {"3 plain jacks hearts, clubs, spades, diamonds", "Jd Js", Suit::Hearts, 17,
         "Jc Jc Qs Qs Ad Ad", "Js"},
        {"3 plain queens in SuitOrder", "Qc Qd", Suit::Spades, 17, "", "Qd"},
        {"3 a queen at level 1 before a jack at level 2", "Jh Qd", Suit::Spades, 17, "Kd Kd Qc Qc",
         "Qd"},
        {"4 a low trump before guarded kings", "Kh Kd Kc 7s 8s", Suit::Spades, 17, "", "7s"},
        {"5 a plain ten before a trump king", "Th Ks", Suit::Spades, 17, "", "Th"},
        {"9 everything guarded: position 1", "Jh Qh Kh Th Jc Jd Js", Suit::Diamonds, 17, "", "Jc"},
    };
    for (const Case& c : cases) {
        // The human's hand is empty and player 1 leads, so only the lead list decides.
        Table t(c.hand, "", c.trump, c.stock, kOpponent);
        t.deal().PlayedPile = CardsOf<kCardsInPack>(c.seen);
        // LeadListCard gets only player 1's view of the deal, not the whole state.
        const int position = LeadListCard(OpponentSide(t.deal()));
        EXPECT_EQ(ToAscii(t.deal().HandCards[kOpponent][position]), c.lead) << c.what;
    }
}

// The last tricks: the stock is empty and both hands are known.
struct FinalPhase : Table {
    // The stock is empty and TrickNumber is set so that tricksLeft tricks remain; tricksLeft 1
    // gives TrickNumber kTricksInDeal, the last trick.
    FinalPhase(const char* hand1, const char* hand2, int leader, int tricksLeft)
        : Table(hand1, hand2, Suit::Spades, kStockEmpty, leader) {
        deal().TrickNumber = static_cast<std::uint8_t>(kTricksInDeal + 1 - tricksLeft);
    }
};

// Deal points start at 100 for player 1 and 129 for player 2. For example, Ah over 7h led by
// player 1 gives 100 + 11 + 10 = 121. The human's Th over 7c gives 129 + 10 + 10 = 149.
TEST(ComputerEndgame, OneCardEachTheLastTrickCountsTen) {
    struct Case {
        const char* hand1;
        const char* hand2;
        int leader;
        const char* caption;  // the forecast: player 1's points, then player 2's
        int points1;
    };
    const Case cases[] = {
        {"Ah", "7h", kOpponent, "ShowCaption 2 121:129", 121},
        {"7h", "Ah", kOpponent, "ShowCaption 2 100:150", 100},
        {"8h", "7h", kHuman, "ShowCaption 2 110:129", 110},
        {"7c", "Th", kHuman, "ShowCaption 2 100:149", 100},
    };
    for (const Case& c : cases) {
        FinalPhase t(c.hand1, c.hand2, c.leader, 1);
        DealState& s = t.deal();
        s.DealPoints[kOpponent] = 100;
        s.DealPoints[kHuman] = 129;
        // With ForecastMode on, the endgame search publishes its predicted final score as a
        // caption.
        s.ForecastMode = true;
        if (c.leader == kHuman) {
            // With one card each, position 1 is the only card the human can lead.
            PlayCard(t.g, kHuman, 1);
        }
        ComputerPolicy computer;
        // One card each leaves slot 1 as the only possible answer.
        EXPECT_EQ(PrepareMove(t.g, computer, kOpponent), 1) << c.hand1;
        // Exactly one caption is expected: the forecast is shown once per move.
        EXPECT_EQ(t.view.Calls("ShowCaption"), std::vector<std::string>{c.caption}) << c.hand1;
        PlayCard(t.g, kOpponent, 1);
        if (c.leader == kOpponent) {
            PlayCard(t.g, kHuman, 1);
        }
        // Playing the trick out must give the points the caption foretold.
        EXPECT_EQ(s.DealPoints[kOpponent], c.points1) << c.hand1;
    }
}

// Seven tricks left makes the search long enough to report progress as "step/7"; six tricks shows
// nothing. ForecastMode is off, so no caption may appear in either case.
TEST(ComputerEndgame, ShowsItsProgressOnlyOnLongSearchesAndTheForecastOnlyWhenAsked) {
    FinalPhase seven("7h 8h 9h Jh Qh Kh Th", "7c 8c 9c Jc Qc Kc Tc", kOpponent, 7);
    ComputerPolicy computer;
    PrepareMove(seven.g, computer, kOpponent);
    // Calls filters the recorded view calls by this prefix.
    const std::vector<std::string> progress = seven.view.Calls("DrawNamePlate 1 b I think... ");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), "DrawNamePlate 1 b I think... : 1/7");
    EXPECT_TRUE(seven.view.Calls("ShowCaption").empty());

    FinalPhase six("7h 8h 9h Jh Qh Kh", "7c 8c 9c Jc Qc Kc", kOpponent, 6);
    PrepareMove(six.g, computer, kOpponent);
    EXPECT_TRUE(six.view.Calls("DrawNamePlate").empty());
}

// With the stock empty, following suit is required; the test checks that the search offers only
// legal cards.
TEST(ComputerEndgame, AnswersOnlyWithLegalCards) {
    // The human leads a heart: the computer must follow with its only heart, though its ace of
    // spades would take the trick.
    FinalPhase t("7h As", "Th 8d", kHuman, 2);
    PlayCard(t.g, kHuman, t.Pos(kHuman, "Th"));
    ComputerPolicy computer;
    EXPECT_EQ(PrepareMove(t.g, computer, kOpponent), t.Pos(kOpponent, "7h"));
}

// Record adds the exchanged trump card, the declared cards and the played card. Sync then drops a
// played card once its trick is over, and empties the list when the pack order changes.
TEST(OpponentShownCards, KeepsPlayerOnesShownCardsAsTheHumansAreKept) {
    Table t("Jd Qs 8c 9c", "7h", Suit::Spades, 17, kOpponent);
    DealState& s = t.deal();
    OpponentShownCards shown;
    shown.Sync(s);
    // Player 1 exchanged its seven for the king of trumps and declared the Falbrin; it plays
    // the queen of spades.
    const CardCode trumpCard = C("Ks");
    s.DeclaredSet[kOpponent].set(element::kFalbrin);
    shown.Record(s, trumpCard, DeclaredElements{}, t.Pos(kOpponent, "Qs"));
    // AsciiOf prints the first four slots of the list, and "--" marks an empty slot.
    EXPECT_EQ(AsciiOf(shown.cards(), 4), "Ks Jd Qs --");
    // The queen stays seen while its trick lasts, and leaves the list afterwards.
    shown.Sync(s);
    EXPECT_EQ(AsciiOf(shown.cards(), 4), "Ks Jd Qs --");
    // Moving on to trick 2 ends the trick in which the queen was played.
    s.TrickNumber = 2;
    shown.Sync(s);
    EXPECT_EQ(AsciiOf(shown.cards(), 4), "Ks Jd -- --");
    // A new deal starts an empty list.
    std::swap(s.PackOrder[1], s.PackOrder[2]);
    std::swap(s.PackOrder[1], s.PackOrder[9]);
    shown.Sync(s);
    EXPECT_EQ(AsciiOf(shown.cards(), 1), "--");
}

// Player 2 is played by the mirror policy, and the test checks which element it declares. Only
// cards that player 1 showed should change that choice; cards player 2 revealed itself should not.
TEST(MirrorComputerPolicy, SeesPlayerOnesShownCardsNotItsOwn) {
    struct Case {
        const char* shownByPlayer1;  // a jack of diamonds player 1 showed
        const char* ownRevealed;     // a card player 2 itself showed
        int element;
    };
    const Case cases[] = {
        {"", "", element::kMarriageBase + 1},    // waits for the double Falbrin
        {"Jd", "", element::kFalbrin},           // the other jack is in player 1's hand
        {"", "Jd", element::kMarriageBase + 1},  // its own jack is no jack it cannot get
    };
    for (const Case& c : cases) {
        // Stock position 57 leaves declarations possible, and the human's seat leads.
        Table t("Jd Qs 8c 9c", "Qs Qs Jd Qh Kh 8c 9c 7d", Suit::Spades, 57, kHuman);
        DealState& s = t.deal();
        OpponentShownCards shown;
        shown.Sync(s);
        // An empty string means that case skips this step.
        if (*c.shownByPlayer1) {
            s.DeclaredSet[kOpponent].set(element::kFalbrin);
            // Player 1 records the trump card as its exchange with the Falbrin declared; slot 1 of
            // its hand holds the Jd.
            shown.Record(s, TrumpCard(s), DeclaredElements{}, 1);
        }
        if (*c.ownRevealed) {
            AppendRevealed(s, C(c.ownRevealed));
        }
        // The mirror policy sees the deal only through the shown-card list it is given.
        MirrorComputerPolicy mirror(shown);
        PrepareMove(t.g, mirror, kHuman);
        EXPECT_TRUE(s.DeclaredSet[kHuman].test(static_cast<std::size_t>(c.element)))
            << c.shownByPlayer1 << "/" << c.ownRevealed;
    }
}

}  // namespace
}  // namespace falbrin::game

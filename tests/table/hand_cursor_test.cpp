/*
 * Exercises HandCursor, which holds a 1-based position in a game::Hand, with 0 meaning no card.
 * Move applies keys within the hand. Follow is given each new hand: the cursor finds its card
 * again by value, takes the nearer copy when the double pack holds two, or takes the card that
 * moved into its place. ShownCards and HandTakesClicks are checked as free functions.
 */
#include "table/hand_cursor.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace falbrin::table {
namespace {

using game::MakeCard;
using game::Rank;
using game::Suit;

const game::CardCode k7H = MakeCard(Rank::Seven, Suit::Hearts);
const game::CardCode kQH = MakeCard(Rank::Queen, Suit::Hearts);
const game::CardCode kKD = MakeCard(Rank::King, Suit::Diamonds);
const game::CardCode kAS = MakeCard(Rank::Ace, Suit::Spades);
const game::CardCode k9C = MakeCard(Rank::Nine, Suit::Clubs);

// Cards go into slots 1 to n, leaving slot 0 and the later slots as a default Hand has them, which
// is why positions here start at 1.
game::Hand HandOf(std::initializer_list<game::CardCode> cards) {
    game::Hand hand;
    int p = 1;
    for (const game::CardCode c : cards) {
        hand[p++] = c;
    }
    return hand;
}

TEST(HandCursor, KeysMoveWithinTheHandAndStopAtItsEnds) {
    HandCursor cursor;
    EXPECT_EQ(cursor.Position(), 0);
    cursor.Move(CursorMove::Right);  // no hand yet
    EXPECT_EQ(cursor.Position(), 0);
    cursor.Follow(HandOf({k7H, kQH, kKD, kAS}));
    // Following a non-empty hand from position 0 puts the cursor on the first card. Left at 1 and
    // Right at 4 stay where they are.
    EXPECT_EQ(cursor.Position(), 1);
    struct Step {
        CursorMove move;
        int expected;
    };
    for (const Step& s :
         {Step{CursorMove::Left, 1}, Step{CursorMove::Right, 2}, Step{CursorMove::Right, 3},
          Step{CursorMove::Last, 4}, Step{CursorMove::Right, 4}, Step{CursorMove::First, 1}}) {
        cursor.Move(s.move);
        EXPECT_EQ(cursor.Position(), s.expected);
    }
}

TEST(HandCursor, FollowsItsCardWhenTheHandIsSortedOrGrows) {
    HandCursor cursor;
    cursor.Follow(HandOf({k7H, kQH, kKD, kAS}));
    cursor.Move(CursorMove::Right);  // the queen
    cursor.Follow(HandOf({k9C, k7H, kQH, kKD, kAS}));
    // The queen sat at 2. A nine in front shifts it to 3, and the reordered hand puts it at 5, so
    // the cursor tracks the card, not the index.
    EXPECT_EQ(cursor.Position(), 3);
    cursor.Follow(HandOf({kKD, kAS, k9C, k7H, kQH}));
    EXPECT_EQ(cursor.Position(), 5);
}

TEST(HandCursor, TakesTheCardThatMovesInWhenItsCardLeaves) {
    HandCursor cursor;
    cursor.Follow(HandOf({k7H, kQH, kKD, kAS}));
    cursor.Move(CursorMove::Right);
    cursor.Follow(HandOf({k7H, kKD, kAS}));  // the queen was played
    // The king slides into the queen's place at 2. When the last card of three leaves, the cursor
    // moves to the new last card, 2.
    EXPECT_EQ(cursor.Position(), 2);
    cursor.Move(CursorMove::Last);
    cursor.Follow(HandOf({k7H, kKD}));  // the last card was played
    EXPECT_EQ(cursor.Position(), 2);
    cursor.Follow(HandOf({}));
    EXPECT_EQ(cursor.Position(), 0);
    cursor.Follow(HandOf({kAS}));
    EXPECT_EQ(cursor.Position(), 1);
}

TEST(HandCursor, OfTwoIdenticalCardsFollowsTheNearerOne) {
    // The double pack holds every card twice.
    HandCursor cursor;
    cursor.Follow(HandOf({kQH, k7H, kKD, kQH, kAS}));
    cursor.Move(CursorMove::Right);
    cursor.Move(CursorMove::Right);
    cursor.Move(CursorMove::Right);  // the second queen, at 4
    cursor.Follow(HandOf({k9C, kQH, k7H, kKD, kQH, kAS}));
    // The queens move from 1 and 4 to 2 and 5. The cursor was at 4, and 5 is one step away while 2
    // is two.
    EXPECT_EQ(cursor.Position(), 5);
}

TEST(HandCursor, ShownCardsEndAtTheFirstEmptySlot) {
    EXPECT_EQ(ShownCards(HandOf({})), 0);
    EXPECT_EQ(ShownCards(HandOf({k7H, kQH})), 2);
    EXPECT_EQ(ShownCards(HandOf({k7H, kQH, kKD, kAS, k9C, k7H, kQH, kKD, kAS})), 9);
}

// Clicks are taken only with an active deal, PlayStarted 2 (1 is refused) and either OwnMove or
// Declaring.
TEST(HandCursor, TheHandTakesClicksOnlyOnTheHumansMoveAndWhileHeDeclares) {
    struct Case {
        bool active;
        int playStarted;
        game::TurnState turn;
        bool expected;
    };
    for (const Case& c : {Case{true, 2, game::TurnState::OwnMove, true},
                          Case{true, 2, game::TurnState::Declaring, true},
                          Case{true, 2, game::TurnState::OpponentToMove, false},
                          Case{true, 2, game::TurnState::TrickComplete, false},
                          Case{true, 1, game::TurnState::OwnMove, false},
                          Case{false, 2, game::TurnState::OwnMove, false}}) {
        game::DealState deal;
        deal.DealActive = c.active;
        deal.PlayStarted = static_cast<std::uint8_t>(c.playStarted);
        deal.TurnState = c.turn;
        EXPECT_EQ(HandTakesClicks(deal), c.expected) << static_cast<int>(c.turn);
    }
}

}  // namespace
}  // namespace falbrin::table

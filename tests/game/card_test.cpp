/*
 * Tests the card basics: rank bytes, rank values and points, the numbering of the 64-card pack,
 * and the two-character ASCII form with its parser. The pack is made of two copies of each of 32
 * cards. kNoCard and a code with an unknown suit byte give kEmptyValue.
 */
#include "game/card.h"

#include <gtest/gtest.h>

#include <map>

namespace falbrin::game {
namespace {

TEST(Card, RankValuesPointsAndBytes) {
    struct Case {
        Rank rank;
        unsigned char byte;
        int value;
        int points;
    };
    // Values order the ranks from seven (1) to ace (8), with ten above king; points are 0 for
    // seven to nine, then 2, 3, 4, 10 and 11.
    const Case cases[] = {{Rank::Seven, '7', 1, 0},  {Rank::Eight, '8', 2, 0},
                          {Rank::Nine, '9', 3, 0},   {Rank::Jack, 0xC2, 4, 2},
                          {Rank::Queen, 0xC4, 5, 3}, {Rank::King, 0xCA, 6, 4},
                          {Rank::Ten, '1', 7, 10},   {Rank::Ace, 0xD2, 8, 11}};
    for (const Case& c : cases) {
        const CardCode card = MakeCard(c.rank, Suit::Spades);
        EXPECT_EQ(card.rank, c.byte);
        EXPECT_EQ(card.suit, 0xEF);
        EXPECT_EQ(RankValue(card), c.value);
        EXPECT_EQ(CardPoints(card), c.points);
    }
    EXPECT_EQ(RankValue(kNoCard), kEmptyValue);
    EXPECT_EQ(CardPoints(kNoCard), kEmptyValue);
    EXPECT_EQ(RankValue(CardCode{'7', 'x'}), kEmptyValue);
}

TEST(Card, PackNumbering) {
    // Numbers 1 and 2 are the two copies of one card, and the suit changes every two numbers. The
    // rank changes every eight: (25 - 1) / 8 = 3 gives the fourth rank, ten, and 33 the fifth,
    // jack.
    EXPECT_EQ(PackCard(1), MakeCard(Rank::Seven, Suit::Hearts));
    EXPECT_EQ(PackCard(2), MakeCard(Rank::Seven, Suit::Hearts));
    EXPECT_EQ(PackCard(3), MakeCard(Rank::Seven, Suit::Diamonds));
    EXPECT_EQ(PackCard(8), MakeCard(Rank::Seven, Suit::Spades));
    EXPECT_EQ(PackCard(25), MakeCard(Rank::Ten, Suit::Hearts));
    EXPECT_EQ(PackCard(33), MakeCard(Rank::Jack, Suit::Hearts));
    EXPECT_EQ(PackCard(64), MakeCard(Rank::Ace, Suit::Spades));
    EXPECT_EQ(PackCard(0), kNoCard);
    EXPECT_EQ(PackCard(65), kNoCard);
    // Counting by ASCII form makes each of the 32 cards show up exactly twice, and the points of
    // all 64 must add up to kPackPoints.
    std::map<std::string, int> copies;
    int points = 0;
    for (int n = 1; n <= kCardsInPack; ++n) {
        ++copies[ToAscii(PackCard(n))];
        points += CardPoints(PackCard(n));
    }
    EXPECT_EQ(copies.size(), 32u);
    for (const auto& [card, count] : copies) {
        EXPECT_EQ(count, 2) << card;
    }
    EXPECT_EQ(points, kPackPoints);
}

TEST(Card, AsciiForm) {
    EXPECT_EQ(ToAscii(MakeCard(Rank::Queen, Suit::Spades)), "Qs");
    EXPECT_EQ(ToAscii(MakeCard(Rank::Ten, Suit::Hearts)), "Th");
    EXPECT_EQ(ToAscii(kNoCard), "--");
    EXPECT_EQ(FromAscii("Jd"), MakeCard(Rank::Jack, Suit::Diamonds));
    // Rejected are the wrong lengths, an unknown rank or suit letter ("1", "x"), the empty-card
    // form "--" and a lower-case rank.
    for (const char* bad : {"", "J", "Jx", "1d", "Jdd", "--", "jd"}) {
        EXPECT_FALSE(FromAscii(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace falbrin::game

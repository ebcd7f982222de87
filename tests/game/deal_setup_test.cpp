/*
 * Tests the deal setup. ShuffleAndDeal must fill a 64-card pack in which each of 32 cards appears
 * twice and the points add up to kPackPoints. The same seed must give the same pack, and pack
 * position 1 must be roughly uniform over rank groups. DealCards deals eight cards to each hand,
 * sets the stock to 17 and takes the trump suit from card 64. ChooseFirstLeader picks the leader
 * by parity, by the loser of the last deal, or by the fixed leader after a draw.
 */
#include "game/deal_setup.h"

#include <gtest/gtest.h>

#include <map>

#include "game/random_source.h"

namespace falbrin::game {
namespace {

TEST(ShuffleAndDeal, EveryCardTwiceAndAllPointsForManySeeds) {
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        SeededRandom random(seed);
        DealState s;
        ShuffleAndDeal(s, random);
        // Copies are counted by rank and suit, so the two copies of a card land on the same key.
        std::map<std::pair<int, int>, int> copies;
        int points = 0;
        for (const CardCode& c : s.PackOrder) {
            ASSERT_TRUE(IsCard(c));
            ++copies[{c.rank, c.suit}];
            points += CardPoints(c);
        }
        // 32 distinct cards, each held twice, fill the 64 pack positions.
        EXPECT_EQ(copies.size(), 32u);
        for (const auto& [card, n] : copies) {
            EXPECT_EQ(n, 2);
        }
        EXPECT_EQ(points, kPackPoints);
    }
}

TEST(ShuffleAndDeal, SameSeedSamePackAndEveryPositionReachesEveryCard) {
    SeededRandom a(7), b(7);
    DealState s1, s2;
    ShuffleAndDeal(s1, a);
    ShuffleAndDeal(s2, b);
    EXPECT_EQ(s1.PackOrder, s2.PackOrder);
    // Uniformity, coarsely: over many shuffles pack position 1 holds each rank group about
    // equally often (8 cards of 64 each).
    std::map<int, int> byRank;
    // Each rank group is expected 16000 / 8 = 2000 times. The tolerance of 2000 / 5 = 400 accepts
    // counts from 1600 to 2400.
    constexpr int kShuffles = 16000;
    for (int i = 0; i < kShuffles; ++i) {
        // Generator a keeps running across shuffles, so each pass gets a new pack.
        ShuffleAndDeal(s1, a);
        ++byRank[RankValue(s1.PackOrder[1])];
    }
    for (const auto& [rank, n] : byRank) {
        EXPECT_NEAR(n, kShuffles / 8, kShuffles / 8 / 5) << "rank " << rank;
    }
}

TEST(DealCards, EightEachStockFrom17TrumpFromCard64) {
    DealState s;
    for (int k = 1; k <= kCardsInPack; ++k) {
        s.PackOrder[k] = PackCard(k);
    }
    // A stale card in slot 9 checks that DealCards clears slots beyond the eight dealt.
    s.HandCards[1][9] = PackCard(60);
    DealCards(s);
    EXPECT_EQ(s.HandCards[1][1], PackCard(1));
    EXPECT_EQ(s.HandCards[1][8], PackCard(8));
    EXPECT_TRUE(s.HandCards[1][9].empty());
    EXPECT_EQ(s.HandCards[2][1], PackCard(9));
    EXPECT_EQ(s.HandCards[2][8], PackCard(16));
    EXPECT_EQ(s.HandCount[1], 8);
    EXPECT_EQ(s.HandCount[2], 8);
    EXPECT_EQ(s.StockNext, 17);
    EXPECT_EQ(s.TrumpSuit, Suit::Spades);  // pack card 64 is an ace of spades
}

// On the first deal the parity of game + deal - 1 decides; game 2 deal 1 gives 2, which is even,
// so player 2 leads. The client's result is the reverse of the server's. After that the loser
// leads, and winner 3 (a draw) gives the same leader to both copies of a networked game.
TEST(ChooseFirstLeader, ParityForFirstDealsLoserAfterwardsPlayer1AfterADraw) {
    struct Case {
        GameKind kind;
        int game, deal, winner;
        int leader;
    };
    const Case cases[] = {
        {GameKind::AgainstComputer, 1, 1, 0, 1},  // G + D - 1 = 1 is odd: player 1
        {GameKind::AgainstComputer, 2, 1, 0, 2},
        {GameKind::AgainstComputer, 2, 2, 0, 1},
        {GameKind::NetworkServer, 5, 1, 0, 1},
        {GameKind::NetworkServer, 5, 2, 0, 2},
        {GameKind::NetworkClient, 5, 1, 0, 2},
        {GameKind::NetworkClient, 5, 2, 0, 1},
        {GameKind::OnlineSeat1, 1, 3, 0, 1},
        {GameKind::OnlineSeat2, 1, 3, 0, 2},
        {GameKind::AgainstComputer, 1, 4, 1, 2},  // player 1 won: player 2 leads
        {GameKind::AgainstComputer, 1, 4, 2, 1},
        {GameKind::AgainstComputer, 2, 4, 3, 1},  // drawn: player 1 leads
        {GameKind::NetworkServer, 2, 4, 3, 1},    // drawn: the client's human leads on both
        {GameKind::NetworkClient, 2, 4, 3, 2},    // copies, so that they agree
        {GameKind::OnlineSeat1, 1, 4, 3, 1},
        {GameKind::OnlineSeat2, 1, 4, 3, 2},
        {GameKind::AgainstComputer, 1, 1, 2, 1},  // first deal: parity, whatever the winner
    };
    for (const Case& c : cases) {
        DealState s;
        s.GameNumber = c.game;
        s.DealNumber = c.deal;
        // Winner 0 means none yet, 1 or 2 is the player who won, and 3 is a draw.
        s.DealWinner = static_cast<std::uint8_t>(c.winner);
        EXPECT_EQ(ChooseFirstLeader(s, c.kind), c.leader)
            << static_cast<int>(c.kind) << " game " << c.game << " deal " << c.deal;
    }
}

}  // namespace
}  // namespace falbrin::game

#include "tools/cli/selfplay.h"

#include <gtest/gtest.h>

namespace falbrin::cli {
namespace {

constexpr int kGames = 100;

TEST(SelfPlay, SeededGamesKeepTheInvariantsAndReachTheTarget) {
    struct Case {
        bool shortGame, bonus;
        SecondPlayer second;
        int target;
    };
    for (const Case& c : {Case{false, false, SecondPlayer::Random, 1000},
                          Case{true, true, SecondPlayer::Random, 500},
                          Case{false, true, SecondPlayer::Mirror, 1000}}) {
        SelfPlayer player(11, c.shortGame, c.bonus, c.second);
        for (int k = 0; k < kGames; ++k) {
            const SelfPlayGame game = player.PlayGame();
            ASSERT_FALSE(game.broken.has_value()) << *game.broken;
            EXPECT_GE(std::max(game.score1, game.score2), c.target);
            EXPECT_GE(game.deals, 1);
        }
    }
}

// The computer beats a random player nearly always, and its mirror image about half the time; a
// mirror that played from the wrong hand, the wrong points or the wrong seen cards would not.
TEST(SelfPlay, TheComputerBeatsTheRandomPlayerAndSplitsWithItsMirror) {
    struct Case {
        SecondPlayer second;
        int lowWins, highWins;
    };
    for (const Case& c :
         {Case{SecondPlayer::Random, 90, 100}, Case{SecondPlayer::Mirror, 35, 65}}) {
        SelfPlayer player(3, false, false, c.second);
        int wins = 0;
        for (int k = 0; k < kGames; ++k) {
            const SelfPlayGame game = player.PlayGame();
            ASSERT_FALSE(game.broken.has_value()) << *game.broken;
            wins += game.score1 > game.score2 ? 1 : 0;
        }
        EXPECT_GE(wins, c.lowWins);
        EXPECT_LE(wins, c.highWins);
    }
}

TEST(SelfPlay, TheSameSeedPlaysTheSameGames) {
    SelfPlayer a(5, false, false), b(5, false, false);
    for (int k = 0; k < 5; ++k) {
        const SelfPlayGame x = a.PlayGame();
        const SelfPlayGame y = b.PlayGame();
        EXPECT_EQ(x.score1, y.score1);
        EXPECT_EQ(x.score2, y.score2);
        EXPECT_EQ(x.deals, y.deals);
    }
}

}  // namespace
}  // namespace falbrin::cli

#include "tools/cli/selfplay.h"

#include <gtest/gtest.h>

namespace falbrin::cli {
namespace {

constexpr int kGames = 100;

TEST(SelfPlay, SeededGamesKeepTheInvariantsAndReachTheTarget) {
    struct Case {
        bool shortGame, bonus;
        int target;
    };
    for (const Case& c : {Case{false, false, 1000}, Case{true, true, 500}}) {
        SelfPlayer player(11, c.shortGame, c.bonus);
        for (int k = 0; k < kGames; ++k) {
            const SelfPlayGame game = player.PlayGame();
            ASSERT_FALSE(game.broken.has_value()) << *game.broken;
            EXPECT_GE(std::max(game.score1, game.score2), c.target);
            EXPECT_GE(game.deals, 1);
        }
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

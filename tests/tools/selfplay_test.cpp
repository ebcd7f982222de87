#include "tools/cli/selfplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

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

// A small search keeps the strong player's games quick; what the tests check of it does not
// depend on its size.
constexpr game::StrongBudget kQuickSearch{.worlds = 6, .exactWorlds = 3, .exactStock = 12};

// The described computer against the random player, and the strong player against itself (its
// worlds drawn from the seed too).
TEST(SelfPlay, TheSameSeedPlaysTheSameGames) {
    for (const auto& [first, second] : {std::pair{FirstPlayer::Classic, SecondPlayer::Random},
                                        std::pair{FirstPlayer::Strong, SecondPlayer::Strong}}) {
        SelfPlayer a(5, false, false, second, false, first, kQuickSearch);
        SelfPlayer b(5, false, false, second, false, first, kQuickSearch);
        for (int k = 0; k < 3; ++k) {
            const SelfPlayGame x = a.PlayGame();
            const SelfPlayGame y = b.PlayGame();
            EXPECT_EQ(x.score1, y.score1);
            EXPECT_EQ(x.score2, y.score2);
            EXPECT_EQ(x.deals, y.deals);
            EXPECT_EQ(x.dealPoints, y.dealPoints);
        }
    }
}

// Every call the rules make while seeded games are played (each drawing, sound, pause, button,
// message and recording step, in order), pinned by a digest: a reshaped deal flow or computer
// player that changed a single choice or call would change it. The figures were taken before the
// computer's moves became actions applied by the deal flow.
TEST(SelfPlay, SeededGamesMakeTheSameCallsAsBefore) {
    struct Case {
        bool shortGame, bonus;
        SecondPlayer second;
        std::size_t calls;
        std::uint64_t digest;
    };
    for (const Case& c : {Case{false, false, SecondPlayer::Random, 13948, 15747914362054283004ull},
                          Case{true, true, SecondPlayer::Random, 5856, 4080329965056393780ull},
                          Case{false, true, SecondPlayer::Mirror, 11970, 1244776867796773986ull}}) {
        SelfPlayer player(21, c.shortGame, c.bonus, c.second, true);
        for (int k = 0; k < 3; ++k) {
            const SelfPlayGame game = player.PlayGame();
            ASSERT_FALSE(game.broken.has_value()) << *game.broken;
        }
        // FNV-1a over the lines, each ended by a line break.
        std::uint64_t digest = 0xcbf29ce484222325ull;
        for (const std::string& line : player.view().log()) {
            for (const char ch : line + "\n") {
                digest = (digest ^ static_cast<unsigned char>(ch)) * 0x100000001b3ull;
            }
        }
        EXPECT_EQ(player.view().log().size(), c.calls);
        EXPECT_EQ(digest, c.digest) << std::hex << digest;
    }
}

// The strong player on either side against every other player: each step it proposes is one the
// rules allow (the self-player checks every policy's steps and the deal record after every
// action), and it beats the random player.
constexpr int kStrongGames = 12;

TEST(SelfPlay, TheStrongPlayerMakesOnlyLegalMovesOnEitherSide) {
    struct Case {
        FirstPlayer first;
        SecondPlayer second;
        bool shortGame, bonus;
    };
    for (const Case& c : {Case{FirstPlayer::Strong, SecondPlayer::Random, false, true},
                          Case{FirstPlayer::Random, SecondPlayer::Strong, true, false},
                          Case{FirstPlayer::Strong, SecondPlayer::Mirror, true, true},
                          Case{FirstPlayer::Classic, SecondPlayer::Strong, true, false},
                          Case{FirstPlayer::Strong, SecondPlayer::Strong, true, true}}) {
        SelfPlayer player(17, c.shortGame, c.bonus, c.second, false, c.first, kQuickSearch);
        int strongWins = 0;
        for (int k = 0; k < kStrongGames; ++k) {
            const SelfPlayGame game = player.PlayGame();
            ASSERT_FALSE(game.broken.has_value()) << *game.broken;
            const bool firstIsStrong = c.first == FirstPlayer::Strong;
            strongWins += (firstIsStrong ? game.score1 > game.score2 : game.score2 > game.score1);
        }
        if (c.first == FirstPlayer::Random || c.second == SecondPlayer::Random) {
            EXPECT_GE(strongWins, kStrongGames - 1);
        }
    }
}

}  // namespace
}  // namespace falbrin::cli

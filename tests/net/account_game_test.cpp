// The rating steps of an account game, as numbers.
#include <gtest/gtest.h>

#include <vector>

#include "client/account_game.h"

namespace falbrin::net {
namespace {

TEST(AccountGameRecords, TheAdvanceLossAndTheRealResult) {
    // A new account: one game counted as -1000, then replaced by +150.
    const TZibGame fresh;
    const TZibGame advance = AdvanceLossRecord(fresh);
    EXPECT_EQ(advance.Kon, 1);
    EXPECT_NEAR(advance.Rating, -1000 + 0.05, 1e-9);
    const FinishedRecord finished = FinishedGameRecord(advance, 150, 150);
    EXPECT_NEAR(finished.record.Rating, 150 + 0.05, 1e-9);
    EXPECT_EQ(finished.record.Kon, 1);
    EXPECT_EQ(finished.record.KonL, 1);
    EXPECT_EQ(finished.record.Score, 150);
    EXPECT_FALSE(finished.seriesComplete);

    // Four games averaging 100 (rating 100 + 4/20), then a fifth of -400: the average is 0.
    TZibGame four;
    four.Kon = 4;
    four.Rating = 100 + 4 / 20.0;
    four.KonL = 4;
    four.Score = 400;
    const TZibGame fifth = AdvanceLossRecord(four);
    EXPECT_NEAR(fifth.Rating, (400 - 1000) / 5.0 + 0.25, 1e-9);
    EXPECT_EQ(fifth.KonL, 4);  // the series stands until the end of the game
    const FinishedRecord done = FinishedGameRecord(fifth, -400, 0);
    EXPECT_NEAR(done.record.Rating, 0 + 0.25, 1e-9);
    EXPECT_EQ(done.record.KonL, 5);
}

TEST(AccountGameRecords, TheTwentiethGameCompletesTheSeries) {
    TZibGame read;
    read.Kon = 20;
    read.KonL = 19;
    read.Score = 700;
    read.Best = 900;
    read.Sessions = 2;
    const FinishedRecord worse = FinishedGameRecord(read, 50, 750);
    EXPECT_TRUE(worse.seriesComplete);
    EXPECT_EQ(worse.record.Best, 900);
    EXPECT_EQ(worse.record.Sessions, 3);
    EXPECT_EQ(worse.record.KonL, 0);
    EXPECT_EQ(worse.record.Score, 0);
    EXPECT_EQ(FinishedGameRecord(read, 300, 1000).record.Best, 1000);
}

/// A service that answers every read and refuses every posted game record.
class NoPostsTransport final : public WebTransport {
  public:
    WebTransfer Post(const std::string&, std::string_view body,
                     std::chrono::milliseconds) override {
        if (body.find("crdfalkon=") != std::string_view::npos) {
            return {std::nullopt, "HTTP status 503"};
        }
        if (body.find("label0=") != std::string_view::npos) {
            return {std::string("$Tver 1-001 Russia W a@b.org 13.12.2026 # # # 0 0 0"), {}};
        }
        if (body.find("crdfalbest=") != std::string_view::npos) {
            return {std::string("$3 0 12.5 0 3 40 0 #"), {}};
        }
        return {std::string("$0"), {}};
    }
};

TEST(AccountGameStart, APostThatFailsIsTriedThreeTimes) {
    NoPostsTransport transport;
    WebClient client(transport, "http://127.0.0.1:1");
    Account account(client);
    ASSERT_TRUE(account.SignIn("Anna", "secret1"));
    std::vector<std::optional<std::chrono::seconds>> pauses;
    EXPECT_FALSE(StartAccountGame(account, [&pauses](auto wait) { pauses.push_back(wait); }));
    EXPECT_EQ(pauses, (std::vector<std::optional<std::chrono::seconds>>{
                          std::chrono::seconds(2), std::chrono::seconds(3), std::nullopt}));
    EXPECT_EQ(account.Game().Kon, 3);  // the record read stays the program's copy
    EXPECT_FALSE(FinishAccountGame(account, 10, 50).posted);
}

}  // namespace
}  // namespace falbrin::net

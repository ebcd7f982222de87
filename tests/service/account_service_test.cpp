// The program's account against the real service on loopback: registration and sign-in with the
// record, Zibs and details read, the details saved, Zibs transferred between two accounts, and
// a stopped service that fails every step within the time-outs.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "account_fixture.h"
#include "client/account.h"
#include "client/account_game.h"
#include "client/web_curl_transport.h"
#include "common/cp1251.h"
#include "service_process.h"

namespace falbrin::service {
namespace {

using net::Account;
using net::AccountStatus;
using net::RegisterOutcome;
using net::TransferOutcome;

std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

/// A sample account from a Cyrillic city.
net::TZibUser NewUser(const std::string& nick) {
    net::TZibUser user = SampleAccount(nick);
    user.City = ToCp1251("Тверь");
    return user;
}

class AccountService : public ::testing::Test {
  protected:
    void SetUp() override {
        service_ = std::make_unique<ServiceProcess>();
        ASSERT_TRUE(service_->Started()) << service_->Log();
        client_ = std::make_unique<net::WebClient>(transport_, Base(service_->Port()));
    }
    void TearDown() override { EXPECT_EQ(service_->Stop(), 0) << service_->Log(); }

    net::CurlTransport transport_;
    std::unique_ptr<ServiceProcess> service_;
    std::unique_ptr<net::WebClient> client_;
};

TEST_F(AccountService, RegisterSignInDetailsAndSignOut) {
    Account anna(*client_);
    EXPECT_EQ(anna.Register(NewUser("Anna")), RegisterOutcome::Created);
    EXPECT_EQ(anna.Status(), AccountStatus::SignedIn);
    EXPECT_EQ(anna.User().City, ToCp1251("Тверь"));
    EXPECT_EQ(anna.User().DateR, "13.12.2026");
    EXPECT_EQ(anna.User().Sex, 'W');
    EXPECT_EQ(anna.Zibs(), 0);
    EXPECT_EQ(anna.Game().Kon, 0);
    EXPECT_EQ(Account(*client_).Register(NewUser("Anna")), RegisterOutcome::NickTaken);

    net::TInfo14 info;
    info.fields[0] = "Anna";
    info.fields[2] = "Cards $ and ~ tildes & more";
    info.fields[13] = "youtube.example/anna";
    EXPECT_TRUE(anna.SaveInfo(info));
    EXPECT_EQ(anna.User().Info.fields[2], "Cards   and   tildes & more");
    EXPECT_EQ(anna.User().Info.fields[13], "youtube.example/anna");
    EXPECT_EQ(anna.ReadClubMembers(), 1);

    anna.SetPlaying(true);
    EXPECT_EQ(anna.Status(), AccountStatus::Playing);
    anna.SignOut();
    EXPECT_EQ(anna.Status(), AccountStatus::SignedOut);
    EXPECT_FALSE(anna.Zibs());
    anna.SetPlaying(true);
    EXPECT_EQ(anna.Status(), AccountStatus::SignedOut);  // no playing without an account

    EXPECT_FALSE(anna.SignIn("Anna", "wrong"));
    EXPECT_EQ(anna.Status(), AccountStatus::SignedOut);
    EXPECT_TRUE(anna.SignIn("Anna", "secret1"));
    EXPECT_EQ(anna.User().Info.fields[0], "Anna");
}

TEST_F(AccountService, ZibsTransfers) {
    Account anna(*client_);
    Account boris(*client_);
    ASSERT_EQ(anna.Register(NewUser("Anna")), RegisterOutcome::Created);
    ASSERT_EQ(boris.Register(NewUser(ToCp1251("Борис"))), RegisterOutcome::Created);
    // Anna wins 25 Zibs: first place of a series on the account board, the prize claimed.
    ASSERT_TRUE(WinSeriesPrize(*client_, "Anna"));
    ASSERT_TRUE(anna.ReadZibs());
    EXPECT_EQ(anna.Zibs(), 25);
    EXPECT_EQ(anna.CheckTransfer(0), TransferOutcome::Empty);
    EXPECT_EQ(anna.CheckTransfer(26), TransferOutcome::NotEnough);
    EXPECT_EQ(anna.CheckTransfer(25), TransferOutcome::Done);
    EXPECT_EQ(anna.Transfer(ToCp1251("Борис"), 12), TransferOutcome::Done);
    EXPECT_EQ(anna.Zibs(), 13);
    ASSERT_TRUE(boris.ReadZibs());
    EXPECT_EQ(boris.Zibs(), 12);
    EXPECT_EQ(anna.Transfer("Nobody", 5), TransferOutcome::NoSuchMember);
    EXPECT_EQ(anna.Zibs(), 13);
    // Spent elsewhere meanwhile: the balance read before the transfer no longer covers it.
    ASSERT_TRUE(client_->Call({net::WebOperation::AddZibs, {{"nick", "Anna"}, {"R04", "-10"}}})
                    .result.success);
    EXPECT_EQ(anna.Transfer(ToCp1251("Борис"), 10), TransferOutcome::NotEnough);
    EXPECT_EQ(anna.Zibs(), 3);
}

TEST_F(AccountService, AStoppedServiceFailsEveryStepInTime) {
    Account anna(*client_);
    ASSERT_EQ(anna.Register(NewUser("Anna")), RegisterOutcome::Created);
    ASSERT_EQ(service_->Stop(), 0);
    service_ = std::make_unique<ServiceProcess>();  // another service for TearDown
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(anna.ReadZibs());
    EXPECT_FALSE(anna.Zibs());
    EXPECT_EQ(anna.Transfer("Boris", 1), TransferOutcome::NoConnect);
    EXPECT_FALSE(anna.SaveInfo({}));
    EXPECT_FALSE(anna.ReadClubMembers());
    EXPECT_EQ(anna.Status(), AccountStatus::SignedIn);  // the account stays as it was
    Account other(*client_);
    EXPECT_FALSE(other.SignIn("Anna", "secret1"));
    EXPECT_EQ(other.Register(NewUser("Boris")), RegisterOutcome::Failed);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST_F(AccountService, AnAccountGameFromTheAdvanceLossToTheSeriesBonus) {
    Account anna(*client_);
    ASSERT_EQ(anna.Register(NewUser("Anna")), RegisterOutcome::Created);
    std::vector<std::optional<std::chrono::seconds>> pauses;
    const net::RetryPause pause = [&pauses](auto wait) { pauses.push_back(wait); };
    // Started: the service shows the game lost by 1000 while it runs.
    ASSERT_TRUE(net::StartAccountGame(anna, pause));
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(anna.Game().Kon, 0);  // the program's copy keeps the old values
    auto onService = anna.ReadGameRecord();
    ASSERT_TRUE(onService);
    EXPECT_EQ(onService->Kon, 1);
    EXPECT_NEAR(onService->Rating, -999.95, 1e-3);
    // Finished with +150: the real result replaces the loss.
    net::FinishOutcome finished = net::FinishAccountGame(anna, 150, 150);
    EXPECT_TRUE(finished.posted);
    EXPECT_FALSE(finished.seriesComplete);
    EXPECT_EQ(anna.Game().Kon, 1);
    EXPECT_NEAR(anna.Game().Rating, 150.05, 1e-3);
    EXPECT_EQ(anna.Game().KonL, 1);
    // Started and abandoned: the loss stays.
    ASSERT_TRUE(net::StartAccountGame(anna, pause));
    onService = anna.ReadGameRecord();
    EXPECT_EQ(onService->Kon, 2);
    EXPECT_NEAR(onService->Rating, (150 - 1000) / 2.0 + 0.1, 1e-3);
    // The twentieth game of a series: the series goes to board 338, first place, 25 Zibs.
    net::TZibGame nineteen = *onService;
    nineteen.KonL = 19;
    nineteen.Score = 800;
    ASSERT_TRUE(anna.PostGame(nineteen));
    ASSERT_TRUE(net::StartAccountGame(anna, pause));
    finished = net::FinishAccountGame(anna, 100, 900);
    EXPECT_TRUE(finished.posted);
    EXPECT_TRUE(finished.seriesComplete);
    EXPECT_EQ(net::PostSeriesToBoard(anna, 900), 1);
    EXPECT_TRUE(net::ClaimSeriesBonus(anna, 25));
    ASSERT_TRUE(anna.ReadZibs());
    EXPECT_EQ(anna.Zibs(), 25);
    EXPECT_EQ(anna.Game().Sessions, 1);
    EXPECT_EQ(anna.Game().Best, 900);
    EXPECT_EQ(anna.Game().KonL, 0);
    const auto board = client_->Call({net::WebOperation::ReadBoard, {{"gid", "338"}}}).result;
    EXPECT_EQ(board.Field("1.nick"), "Anna");
    EXPECT_EQ(board.Field("1.score"), "900");

    // With the service gone: two retries after 2 and 3 seconds, then the last sound, no game.
    ASSERT_EQ(service_->Stop(), 0);
    service_ = std::make_unique<ServiceProcess>();
    pauses.clear();
    EXPECT_FALSE(net::StartAccountGame(anna, pause));
    EXPECT_TRUE(pauses.empty());  // the record could not even be read
    EXPECT_FALSE(net::FinishAccountGame(anna, 10, 10).posted);
    EXPECT_FALSE(net::PostSeriesToBoard(anna, 10));
}

}  // namespace
}  // namespace falbrin::service

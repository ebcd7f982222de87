// Concurrent wrong guesses for one nick from one address, against the service's rules in this
// process over each store: no more passwords are checked than the limit allows.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "service/password.h"
#include "service/postgres_store.h"
#include "service/sqlite_store.h"
#include "service/web_service.h"
#include "test_postgres.h"

namespace falbrin::service {
namespace {

// A store that counts the account look-ups, one of which comes before each password check.
template <class Base>
class CountingLookups final : public Base {
  public:
    using Base::Base;
    std::optional<Account> FindAccount(std::string_view nick) override {
        ++lookups;
        return Base::FindAccount(nick);
    }
    std::atomic<int> lookups{0};
};

template <class S>
void GuessConcurrently(S& store) {
    ASSERT_TRUE(InitCrypto());
    Account owner;
    owner.nick = "owner";
    owner.passwordHash = HashPassword("right");
    ASSERT_TRUE(store.CreateAccount(owner));
    ServiceSettings settings;
    settings.limits.signInFailuresPerNickAtAddress = 10;
    settings.limits.signInFailuresPerAddress = 1000;
    WebService service(store, settings);
    store.lookups = 0;

    constexpr int kGuesses = 48;
    std::atomic<int> refused{0};
    std::vector<std::thread> guessers;
    for (int i = 0; i < kGuesses; ++i) {
        guessers.emplace_back([&, i] {
            const auto reply = service.Handle(
                net::WebRoute::Account, "nick=owner&pw=guess" + std::to_string(i) + "&label0=0",
                "10.0.0.66");
            if (reply.body == "no") {
                ++refused;
            }
        });
    }
    for (auto& g : guessers) {
        g.join();
    }
    EXPECT_EQ(refused.load(), kGuesses);
    EXPECT_EQ(store.lookups.load(), 10);
    // The owner, elsewhere, is not held back.
    EXPECT_NE(
        service.Handle(net::WebRoute::Account, "nick=owner&pw=right&label0=0", "10.0.0.7").body,
        "no");
}

TEST(SignInRace, ConcurrentGuessesCheckNoMorePasswordsThanTheLimitSqlite) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("falbrin-race-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        CountingLookups<SqliteStore> store((dir / "service.db").string());
        GuessConcurrently(store);
    }
    std::filesystem::remove_all(dir);
}

TEST(SignInRace, ConcurrentGuessesCheckNoMorePasswordsThanTheLimitPostgres) {
    const auto url = TestPostgresDatabase("race_" + std::to_string(::getpid()));
    if (!url) {
        GTEST_SKIP() << "no PostgreSQL server for this run";
    }
    CountingLookups<PostgresStore> store(*url, 8);
    GuessConcurrently(store);
}

}  // namespace
}  // namespace falbrin::service

// What the service remembers of its store between requests must never answer differently from
// the store: a proof is taken as holding only until it runs out, a board read after a post shows
// the post, a switch changed by another process is seen within the span; and what is answered on
// a connection's thread never writes (it is handed to a worker instead, with nothing changed).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "service/no_waiting.h"
#include "service/sqlite_store.h"
#include "service/web_service.h"
#include "wire/web_reply.h"

namespace falbrin::service {
namespace {

constexpr const char* kRegister =
    "nick=ann&pw=pw&city=Riga&country1=1-026&country2=Latvia&sex=W&email=a@b.c&dater=13.12.2026&"
    "R01=#&R02=#&R03=#&R04=0&R05=0&R06=0";
constexpr const char* kSignIn = "nick=ann&pw=pw&label0=0";

std::string Post(const std::string& nick, long long score) {
    return "gid=38&nick=" + nick + "&city=Riga&country=1-026&score=" + std::to_string(score) +
           "&R7=W&R8=5.7f&R9=#&R10=#*";
}

class WebServiceMemory : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("falbrin-memory-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        store_ = std::make_unique<SqliteStore>((dir_ / "service.db").string());
        Start(ServiceLimits{});
    }
    void Start(const ServiceLimits& limits) {
        ServiceSettings settings;
        settings.dataDir = dir_;
        settings.clock = [this] { return now_; };
        settings.proofSeconds = 100;
        settings.rememberFor = std::chrono::milliseconds(50);
        settings.limits = limits;
        service_ = std::make_unique<WebService>(*store_, settings);
    }
    void TearDown() override {
        service_.reset();
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    std::string Ask(net::WebRoute route, const std::string& body,
                    const std::string& from = "127.0.0.2") {
        return service_->Handle(route, body, from).body;
    }

    std::filesystem::path dir_;
    std::int64_t now_ = 1'000'000;
    std::unique_ptr<SqliteStore> store_;
    std::unique_ptr<WebService> service_;
};

TEST_F(WebServiceMemory, AProofIsTakenAsHoldingOnlyUntilItRunsOut) {
    ASSERT_EQ(Ask(net::WebRoute::Account, kRegister), "ok");
    EXPECT_EQ(Ask(net::WebRoute::Board, Post("ann", 500)), "$1");
    EXPECT_EQ(Ask(net::WebRoute::Board, Post("ann", 500), "127.0.0.3"), "no");
    now_ += 101;
    EXPECT_EQ(Ask(net::WebRoute::Board, Post("ann", 500)), "no");
    // Signing in again proves the nick anew.
    EXPECT_NE(Ask(net::WebRoute::Account, kSignIn), "no");
    EXPECT_EQ(Ask(net::WebRoute::Board, Post("ann", 500)), "$2");
    // A proof recorded by another process (on the same store) is found too.
    store_->RecordProof("ann", "127.0.0.3", now_ + 50);
    EXPECT_EQ(Ask(net::WebRoute::Board, Post("ann", 500), "127.0.0.3"), "$3");
}

TEST_F(WebServiceMemory, ABoardReadAfterAPostShowsThePost) {
    for (int score : {300, 700, 500}) {
        Ask(net::WebRoute::Board, Post("bob" + std::to_string(score), score));
        const auto top = net::ReadRecords(Ask(net::WebRoute::Board, "gid=38"), '*', 10);
        ASSERT_FALSE(top.empty());
        EXPECT_EQ(net::RecordWords(top[0])[2], score == 300 ? "300" : "700");
        EXPECT_EQ(top.size(), score == 300 ? 1u : score == 700 ? 2u : 3u);
    }
}

TEST_F(WebServiceMemory, ASwitchChangedElsewhereIsSeenWithinTheSpan) {
    EXPECT_NE(Ask(net::WebRoute::Board, "gid=100"), "no");
    store_->SetSwitch(kChatPause, true);  // as `falbrin-service admin pause chat` does
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_TRUE(service_->ChatPaused());
    EXPECT_EQ(Ask(net::WebRoute::Board, "gid=100"), "no");
    EXPECT_NE(Ask(net::WebRoute::Board, "gid=38"), "no");
}

TEST_F(WebServiceMemory, WhatMustNotWaitNeverWrites) {
    ASSERT_EQ(Ask(net::WebRoute::Account, kRegister), "ok");
    Ask(net::WebRoute::Board, Post("bob", 100));
    const std::string signedIn = Ask(net::WebRoute::Account, kSignIn);
    {
        NoWaiting here;
        // Reads answer at once ...
        EXPECT_EQ(net::ReadRecords(Ask(net::WebRoute::Board, "gid=38"), '*', 10).size(), 1u);
        // ... a write, and a sign-in (which counts its attempt against the limits), are handed
        // on with nothing changed.
        EXPECT_THROW(Ask(net::WebRoute::Board, Post("bob", 200)), WouldWait);
        EXPECT_THROW(Ask(net::WebRoute::Account, kSignIn), WouldWait);
    }
    // Without the sign-in limits a password checked before answers at once; one never checked
    // is handed on.
    Start(ServiceLimits{0, 0, 0, 0});
    EXPECT_EQ(Ask(net::WebRoute::Account, kSignIn), signedIn);
    {
        NoWaiting here;
        EXPECT_EQ(Ask(net::WebRoute::Account, kSignIn), signedIn);
        EXPECT_THROW(Ask(net::WebRoute::Account, "nick=ann&pw=other&label0=0"), WouldWait);
    }
    EXPECT_EQ(store_->BoardSize(38), 1);
    EXPECT_EQ(Ask(net::WebRoute::Board, Post("bob", 200)), "$1");
    EXPECT_EQ(store_->BoardSize(38), 2);
}

}  // namespace
}  // namespace falbrin::service

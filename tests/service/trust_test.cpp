// What the service trusts, tried as an attacker would on loopback: players told apart by their
// addresses (127.0.0.2, 127.0.0.3, ...), against the real binary on SQLite and, under the
// PostgreSQL test script, on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "raw_http.h"
#include "service_api.h"
#include "service_process.h"
#include "wire/web_reply.h"

namespace falbrin::service {
namespace {

constexpr const char* kOwner = "127.0.0.3";
constexpr const char* kStranger = "127.0.0.4";

std::string SignIn(Api& api, const std::string& nick, const std::string& pw) {
    return api.Form("/account", {{"nick", nick}, {"pw", pw}, {"label0", "0"}});
}

std::string AddZibs(Api& api, const std::string& nick, long long amount) {
    return api.RawForm("/account",
                       {{"nick", nick}, {"labelzibsave", "0"}, {"R04", std::to_string(amount)}});
}

long long Zibs(Api& api, const std::string& nick) {
    return net::ReadNumberReply(api.Form("/account", {{"nick", nick}, {"labelzibread", "0"}}))
        .value_or(-1);
}

std::string SaveInfo(Api& api, const std::string& nick, const std::string& about) {
    Fields fields{{"nick", nick}, {"labelinfosave", "0"}};
    for (const char* n : {"namei", "name2", "about", "telephone", "emailo", "website", "skype",
                          "ok", "vk", "telegram", "facebook", "twitter", "instagramm", "youtube"}) {
        fields.emplace_back(n, std::string(n) == "about" ? about : "#");
    }
    return api.RawForm("/account", fields);
}

std::string About(Api& api, const std::string& nick) {
    const auto records =
        net::ReadRecords(api.Form("/account", {{"nick", nick}, {"labelinforead", "0"}}), '$', 1);
    return records.empty() ? "" : net::RecordWords(records[0], '~').at(2);
}

std::string Seat(Api& api, int table, int can, const std::string& nick) {
    const bool leave = can == 2;
    return api.RawForm("/tournament", {{"clienton1", "0"},
                                       {"gid", "38"},
                                       {"num", std::to_string(table)},
                                       {"can", std::to_string(can)},
                                       {"nick1", leave ? "X" : nick},
                                       {"score1", "0"},
                                       {"kon1", "0"},
                                       {"rating1", leave ? "0" : "1500"},
                                       {"country1", leave ? "X" : "1-026"},
                                       {"city1", leave ? "X" : "Riga"},
                                       {"sex1", leave ? "X" : "W"},
                                       {"ip1", leave ? "X" : "10.0.0.1"}});
}

std::string SeatedAt(Api& api, int table) {
    const auto records = net::ReadRecords(
        api.Form("/tournament",
                 {{"readclient1", "0"}, {"gid", "38"}, {"num", std::to_string(table)}}),
        '$', 1);
    return records.empty() ? "" : net::RecordWords(records[0]).at(0);
}

class Trust : public ::testing::Test {
  protected:
    void SetUp() override {
        service_ = std::make_unique<ServiceProcess>();
        ASSERT_TRUE(service_->Started()) << service_->Log();
    }
    void TearDown() override {
        if (service_) {
            EXPECT_EQ(service_->Stop(), 0) << service_->Log();
        }
    }
    Api From(const char* address) { return Api(service_->Port(), address); }
    std::unique_ptr<ServiceProcess> service_;
};

TEST_F(Trust, ZibsAreNeitherStolenNorMinted) {
    Api thief = From("127.0.0.2");
    Api owner = From(kOwner);
    ASSERT_EQ(RegisterAccount(thief, "thief", "t-pw"), "ok");
    ASSERT_EQ(RegisterAccount(owner, "victim", "v-pw"), "ok");
    // The victim earns 25 Zibs with a real series in first place.
    ASSERT_EQ(PlayAccountGames(owner, "victim", "v-pw", std::vector<int>(20, 30)), 600);
    EXPECT_EQ(PostBoardRecord(owner, 338, "victim", 600), "$1");
    EXPECT_EQ(AddZibs(owner, "victim", 25), "ok");
    ASSERT_EQ(Zibs(owner, "victim"), 25);

    // The theft: a credit held for the thief, then a debit of the victim from the thief's address.
    EXPECT_EQ(AddZibs(thief, "thief", 25), "ok");
    EXPECT_EQ(AddZibs(thief, "victim", -25), "no");
    EXPECT_EQ(Zibs(thief, "victim"), 25);
    EXPECT_EQ(Zibs(thief, "thief"), 0);

    // The mint: high scores under the thief's own, proven nick are stored but win nothing.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(PostBoardRecord(thief, 338, "thief", 100000 + i), "$1");
        EXPECT_EQ(AddZibs(thief, "thief", 25), "ok");
    }
    EXPECT_EQ(Zibs(thief, "thief"), 0);
    // A series wins once: the same post again, or another score, wins nothing.
    EXPECT_EQ(PostBoardRecord(owner, 338, "victim", 600), "$22");
    EXPECT_EQ(AddZibs(owner, "victim", 10), "ok");
    EXPECT_EQ(AddZibs(owner, "victim", 25), "ok");
    EXPECT_EQ(Zibs(owner, "victim"), 25);

    // The victim's own transfer to the thief goes through: the debit pays the held credit.
    EXPECT_EQ(AddZibs(owner, "thief", 5), "ok");
    EXPECT_EQ(AddZibs(owner, "victim", -5), "ok");
    EXPECT_EQ(Zibs(owner, "victim"), 20);
    EXPECT_EQ(Zibs(owner, "thief"), 5);
}

TEST_F(Trust, ASeriesPostedWithAnotherScoreWinsNothing) {
    Api owner = From(kOwner);
    ASSERT_EQ(RegisterAccount(owner, "ann", "a-pw"), "ok");
    ASSERT_EQ(PlayAccountGames(owner, "ann", "a-pw", std::vector<int>(20, -12)), -240);
    EXPECT_EQ(PostBoardRecord(owner, 338, "ann", 5000), "$1");
    EXPECT_EQ(AddZibs(owner, "ann", 25), "ok");
    EXPECT_EQ(Zibs(owner, "ann"), 0);
    // The next game's result closes the series: its score posted late wins nothing either.
    ASSERT_TRUE(PlayAccountGames(owner, "ann", "a-pw", {7}));
    EXPECT_EQ(PostBoardRecord(owner, 338, "ann", -240), "$2");
    EXPECT_EQ(AddZibs(owner, "ann", 10), "ok");
    EXPECT_EQ(Zibs(owner, "ann"), 0);
}

TEST_F(Trust, AnAccountIsChangedOnlyFromAnAddressThatProvedIt) {
    Api owner = From(kOwner);
    Api stranger = From(kStranger);
    ASSERT_EQ(RegisterAccount(owner, "owner", "o-pw"), "ok");
    ASSERT_EQ(SaveInfo(owner, "owner", "mine"), "ok");

    EXPECT_EQ(SaveInfo(stranger, "owner", "defaced"), "no");
    EXPECT_EQ(About(stranger, "owner"), "mine");
    EXPECT_EQ(PostBoardRecord(stranger, 38, "owner", 10), "no");
    EXPECT_EQ(PostBoardRecord(stranger, 100, "owner", 1), "no");
    EXPECT_EQ(PostBoardRecord(stranger, 338, "owner", 10), "no");
    EXPECT_EQ(net::ReadNumberReply(stranger.Form("/board", {{"rgid", "38"}})), 0);
    EXPECT_EQ(Seat(stranger, 4, 1, "owner"), "no");
    EXPECT_EQ(SeatedAt(stranger, 4), "X");

    EXPECT_EQ(Seat(owner, 4, 1, "owner"), "ok");
    EXPECT_EQ(Seat(stranger, 4, 2, "X"), "no");
    EXPECT_EQ(SeatedAt(stranger, 4), "owner");
    // A name that is no account's stays anybody's to post under.
    EXPECT_EQ(PostBoardRecord(stranger, 38, "Incognito", 10), "$1");

    // The proof is kept in the store: it outlives a restart of the service.
    const auto dataDir = service_->DataDir();
    ASSERT_EQ(service_->Stop(), 0);
    // The first process's object removes the folder when it goes: it goes after the second.
    const std::unique_ptr<ServiceProcess> first = std::move(service_);
    service_ = std::make_unique<ServiceProcess>(std::vector<std::string>{}, dataDir);
    ASSERT_TRUE(service_->Started()) << service_->Log();
    Api again = From(kOwner);
    EXPECT_EQ(SaveInfo(again, "owner", "still mine"), "ok");
    EXPECT_EQ(PostBoardRecord(again, 38, "owner", 10), "$2");
    EXPECT_EQ(Seat(again, 4, 2, "X"), "ok");
    EXPECT_EQ(SeatedAt(again, 4), "X");
    // Signing in from another address proves the nick there too.
    Api elsewhere = From("127.0.0.5");
    EXPECT_NE(SignIn(elsewhere, "owner", "o-pw"), "no");
    EXPECT_EQ(SaveInfo(elsewhere, "owner", "from the phone"), "ok");
    EXPECT_EQ(service_->Stop(), 0) << service_->Log();
    service_.reset();
}

TEST_F(Trust, GuessesFromElsewhereNeverLockTheOwnerOut) {
    Api owner = From(kOwner);
    Api guesser = From(kStranger);
    ASSERT_EQ(RegisterAccount(owner, "owner", "o-pw"), "ok");
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(SignIn(guesser, "owner", "guess" + std::to_string(i)), "no");
    }
    EXPECT_EQ(SignIn(guesser, "owner", "o-pw"), "no");  // that address has used its attempts
    EXPECT_NE(SignIn(owner, "owner", "o-pw"), "no");
    EXPECT_TRUE(PlayAccountGames(owner, "owner", "o-pw", {15}));
    // The nick as a whole is not locked by one address's guesses.
    Api phone = From("127.0.0.5");
    EXPECT_NE(SignIn(phone, "owner", "o-pw"), "no");
}

TEST_F(Trust, NicksThatLookAlikeAreRegisteredOnce) {
    // Each from an address of its own, below the registrations an address may make.
    int address = 10;
    auto registration = [&](const std::string& nick) {
        Api a = From(("127.0.0." + std::to_string(address++)).c_str());
        return RegisterAccount(a, nick, "pw");
    };
    ASSERT_EQ(registration("Ann Lee"), "ok");
    for (const std::string twin : {"Ann_Lee", "ann lee", "Ann  Lee", "\xC0nn Lee", "Ann Le\xE5"}) {
        EXPECT_EQ(registration(twin), "is") << twin;
    }
    EXPECT_EQ(registration("Ann Leen"), "ok");
    EXPECT_EQ(registration("  "), "no");
}

TEST_F(Trust, ADuplicateContentLengthIsRefused) {
    Api a = From(kOwner);
    ASSERT_EQ(RegisterAccount(a, "ann", "pw"), "ok");
    // A smuggling attempt: the two lengths would cut the body in two different places.
    const std::string body = "nick=ann&labelzibread=0";
    const std::string reply =
        RawExchange(service_->Port(),
                    "POST /account HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\nContent-Length: 4\r\n\r\n" + body);
    EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply;
    EXPECT_EQ(reply.find("$0"), std::string::npos) << reply;
}

TEST(TrustBehindAProxy, OnlyTheTrustedProxyNamesTheCaller) {
    if (ServiceProcess::ClusterMode()) {
        GTEST_SKIP() << "behind HAProxy every caller comes through the trusted proxy";
    }
    ServiceProcess service({"--trusted-proxy", "127.0.0.2"});
    ASSERT_TRUE(service.Started()) << service.Log();
    auto caller = [&](const char* from) {
        RawConnection c(service.Port(), from);
        c.Send(
            "GET /get_ip.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
            "X-Forwarded-For: 127.0.0.66, 127.0.0.9\r\n\r\n");
        const std::string reply = c.ReadAll(std::chrono::seconds(5));
        return reply.substr(reply.find("\r\n\r\n") + 4);
    };
    EXPECT_EQ(caller("127.0.0.2"), "127.0.0.9");
    EXPECT_EQ(caller("127.0.0.3"), "127.0.0.3");
    EXPECT_EQ(service.Stop(), 0);
}

}  // namespace
}  // namespace falbrin::service

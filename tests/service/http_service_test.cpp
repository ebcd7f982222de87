// The real service, started on loopback, driven through HTTP in both body forms: raw Windows-1251
// bodies written by hand and form bodies escaped by cpp-httplib's own encoder.
#include <httplib.h>
#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/cp1251.h"
#include "service/web_service.h"
#include "service_api.h"
#include "service_process.h"
#include "test_postgres.h"
#include "wire/web_reply.h"

namespace falbrin::service {
namespace {

// Both strings hold Windows-1251 bytes, so raw bodies built from them carry single-byte Cyrillic
// text and Form escapes those same bytes; every later comparison with kIvan or kMoscow is
// therefore byte for byte.
const std::string kIvan = ToCp1251("Иван");
const std::string kMoscow = ToCp1251("Москва");

// Only nick and password vary; every other registration field is fixed, so a second call with an
// existing nick tests just the duplicate answer. R04=1000 is sent here, but the sign-in below
// still reads 0 Zibs.
std::string RegisterBody(const std::string& nick, const std::string& pw) {
    return "nick=" + nick + "&pw=" + pw + "&city=" + kMoscow +
           "&country1=1-001&country2=Russia&sex=M&email=i@example.org&dater=13.12.2026&R01=#&"
           "R02=#&R03=#&R04=1000&R05=0&R06=0";
}

// Reads up to n records ending in end and splits only the first into words. A reply with no such
// record gives an empty vector, which the size assertions after each call then catch.
std::vector<std::string> Words(const std::string& reply, char end = '$', std::size_t n = 1) {
    const auto records = net::ReadRecords(reply, end, n);
    return records.empty() ? std::vector<std::string>{} : net::RecordWords(records[0]);
}

// Each test gets a freshly started service and an Api bound to its port; a service that does not
// exit with status 0 fails the test in TearDown.
class HttpService : public ::testing::Test {
  protected:
    void SetUp() override {
        service_ = std::make_unique<ServiceProcess>();
        ASSERT_TRUE(service_->Started()) << service_->Log();
        // The Api is built only after Started has passed, so Port() names the port the service
        // really listens on.
        api_ = std::make_unique<Api>(service_->Port());
    }
    void TearDown() override {
        // The null check lets a test stop and reset service_ itself, as the failed sign-in test
        // does in order to read the log, without TearDown stopping it a second time.
        if (service_) {
            EXPECT_EQ(service_->Stop(), 0) << service_->Log();
        }
    }
    // The running service under test, owned by the fixture.
    std::unique_ptr<ServiceProcess> service_;
    // HTTP client for the service's port, calling from 127.0.0.1.
    std::unique_ptr<Api> api_;
};

// A SIGTERM that comes as soon as the service says it listens (before its loop may have started)
// still stops it cleanly; several rounds, since the moment varies.
TEST(HttpServiceStop, StopsOnATermSignalRightAfterStarting) {
    // Each round starts and stops a service of its own; Stop must return 0 every time.
    for (int round = 0; round < 5; ++round) {
        ServiceProcess service;
        ASSERT_TRUE(service.Started()) << service.Log();
        EXPECT_EQ(service.Stop(), 0) << "round " << round << "\n" << service.Log();
    }
}

TEST_F(HttpService, AccountsSignInAndKeepTheirGameRecord) {
    Api& a = *api_;
    EXPECT_EQ(a.Raw("/account", RegisterBody(kIvan, "p@ss")), "ok");
    // A second registration of the same nick answers "is", whatever the password.
    EXPECT_EQ(a.Raw("/account", RegisterBody(kIvan, "other")), "is");

    // Registration went in raw and sign-in goes through the form encoder, so both body forms must
    // decode to the same nick for this sign-in to succeed.
    const std::string signIn =
        a.Form("/account", {{"nick", kIvan}, {"pw", "p@ss"}, {"label0", "0"}});
    EXPECT_FALSE(net::IsRefusal(signIn));
    const auto words = Words(signIn);
    // Twelve words: the city at index 0, the birth date at 5 and the Zibs balance at 9.
    ASSERT_EQ(words.size(), 12u) << signIn;
    EXPECT_EQ(words[0], kMoscow);
    EXPECT_EQ(words[5], "13.12.2026");
    EXPECT_EQ(words[9], "0");  // Zibs: an account starts with none, whatever R04 said
    // A wrong password and an unknown nick get the same reply, "no".
    EXPECT_EQ(a.Form("/account", {{"nick", kIvan}, {"pw", "wrong"}, {"label0", "0"}}), "no");
    EXPECT_EQ(a.Form("/account", {{"nick", "nobody"}, {"pw", "p@ss"}, {"label0", "0"}}), "no");

    // The crdfalbest read returns "$", seven numbers and "#"; a new account reads all zeros.
    const Fields read{{"nick", kIvan}, {"pw", "p@ss"}, {"crdfalbest", "0"}};
    EXPECT_EQ(a.Form("/account", read), "$0 0 0 0 0 0 0 #");
    // After this save the read returns kon 1 and rating -999.95 exactly as sent, so the decimal
    // survives the round trip.
    EXPECT_EQ(a.Raw("/account", "nick=" + kIvan +
                                    "&pw=p@ss&crdfalkon=1&crdfalbest=0&crdfalrating=-999.95&"
                                    "crdfalses=0&crdfalkonl=0&crdfalscore=0&crdfalR1=0&crdfalR2=#"),
              "ok");
    EXPECT_EQ(a.Form("/account", read), "$1 0 -999.95 0 0 0 0 #");
    // The same save with a wrong password is refused.
    EXPECT_EQ(a.Raw("/account", "nick=" + kIvan +
                                    "&pw=bad&crdfalkon=9&crdfalbest=0&crdfalrating=1&"
                                    "crdfalses=0&crdfalkonl=0&crdfalscore=0&crdfalR1=0&crdfalR2=#"),
              "no");

    // The top list comes as records ending in '*'. The first record has seven words: nick at 1,
    // country at 4 and rating at 6.
    const std::string top = a.Form("/account", {{"crdfalkon", "0"}});
    const auto first = Words(top, '*');
    ASSERT_EQ(first.size(), 7u) << top;
    EXPECT_EQ(first[1], kIvan);
    EXPECT_EQ(first[4], "1-001");
    EXPECT_EQ(first[6], "-999.95");
    // With one stored rating of -999.95, a query of 5.5 lies above it and gets 1, while -1000 lies
    // below it and gets 2.
    EXPECT_EQ(net::ReadNumberReply(a.Raw("/account", "crdfalrating=5.5")), 1);
    EXPECT_EQ(net::ReadNumberReply(a.Raw("/account", "crdfalrating=-1000")), 2);
    // label1 answers 1; exactly one account has been registered at this point.
    EXPECT_EQ(net::ReadNumberReply(a.Raw("/account", "label1=0")), 1);

    // The account page: saved raw, read back as a tilde record.
    std::string save = "nick=" + kIvan + "&labelinfosave=0";
    // Fourteen page fields, each saved with its own name as its value except "about".
    const char* names[] = {"namei",    "name2",   "about",      "telephone", "emailo",
                           "website",  "skype",   "ok",         "vk",        "telegram",
                           "facebook", "twitter", "instagramm", "youtube"};
    for (const char* n : names) {
        save += std::string("&") + n + "=" + (std::string(n) == "about" ? "I play cards" : n);
    }
    EXPECT_EQ(a.Raw("/account", save), "ok");
    // labelinforead returns a single '$' record whose fields are separated by '~', in the order
    // they were saved: "about" lands at index 2 and "youtube" at 13.
    const auto info = net::RecordWords(
        net::ReadRecords(a.Form("/account", {{"nick", kIvan}, {"labelinforead", "0"}}), '$', 1)[0],
        '~');
    ASSERT_EQ(info.size(), 14u);
    EXPECT_EQ(info[2], "I play cards");
    EXPECT_EQ(info[13], "youtube");
}

// Each nick signs in by registering, and both start with 0 Zibs.
TEST_F(HttpService, ZibsTransfersAndPrizesNeverMakeOrLoseZibs) {
    Api& a = *api_;
    ASSERT_EQ(a.Raw("/account", RegisterBody("ann", "x")), "ok");
    ASSERT_EQ(a.Raw("/account", RegisterBody("bob", "y")), "ok");
    // Reads a balance through labelzibread as a number.
    auto zibs = [&](const std::string& nick) {
        return net::ReadNumberReply(a.Form("/account", {{"nick", nick}, {"labelzibread", "0"}}));
    };
    // Nothing to give yet: the credit to bob is held, ann's debit is refused, bob gets nothing.
    EXPECT_EQ(a.Raw("/account", "nick=bob&labelzibsave=0&R04=5"), "ok");
    // Ann has 0 Zibs, so her debit of 5 is refused.
    EXPECT_EQ(a.Raw("/account", "nick=ann&labelzibsave=0&R04=-5"), "no");
    // Bob's credit was answered "ok", yet his balance stays 0: a credit counts only once a debit
    // pays it.
    EXPECT_EQ(zibs("bob"), 0);
    // A completed series of account games posted in first place on the account board wins 25
    // Zibs, which the client then adds.
    const auto series = PlayAccountGames(a, "ann", "x", std::vector<int>(20, 45));
    // Twenty games of 45 points sum to 900, which is the score posted below.
    ASSERT_EQ(series, 900);
    const std::string post =
        "gid=338&nick=ann&city=Riga&country=1-026&score=900&R7=W&R8=5.7f&R9=#&R10=#*";
    // "$1": the post takes first place on board 338.
    EXPECT_EQ(a.Raw("/board", post), "$1");
    // The 25-Zib prize is credited without any matching debit, taking ann from 0 to 25.
    EXPECT_EQ(a.Raw("/account", "nick=ann&labelzibsave=0&R04=25"), "ok");
    EXPECT_EQ(zibs("ann"), 25);
    // A transfer: the credit, then the debit that pays it.
    EXPECT_EQ(a.Raw("/account", "nick=bob&labelzibsave=0&R04=7"), "ok");
    // Ann's debit of 7 pays bob's held credit of 7: ann 25 - 7 = 18, bob 0 + 7 = 7.
    EXPECT_EQ(a.Raw("/account", "nick=ann&labelzibsave=0&R04=-7"), "ok");
    EXPECT_EQ(zibs("ann"), 18);
    EXPECT_EQ(zibs("bob"), 7);
    // A debit of 19 is more than ann's 18, so it is refused and her balance stays 18.
    EXPECT_EQ(a.Raw("/account", "nick=ann&labelzibsave=0&R04=-19"), "no");
    EXPECT_EQ(zibs("ann"), 18);
    // A nick with no account is refused.
    EXPECT_EQ(a.Raw("/account", "nick=nobody&labelzibsave=0&R04=1"), "no");
}

TEST_F(HttpService, BoardsAndTheChat) {
    Api& a = *api_;
    // Builds a board post; the final text field ends with '*'.
    auto post = [&](int board, int score, const std::string& nick, const std::string& text) {
        return a.Raw("/board", "gid=" + std::to_string(board) + "&nick=" + nick +
                                   "&city=Riga&country=1-026&score=" + std::to_string(score) +
                                   "&R7=M&R8=5.7f&R9=12:00_Falbrin&R10=" + text + "*");
    };
    // The replies give the place taken. Ann's 500 is first; bob's 800 then takes first; ann's 600
    // comes second, behind 800. The board keeps all three rows, so a nick may hold several
    // entries.
    EXPECT_EQ(post(38, 500, "ann", "#"), "$1");
    EXPECT_EQ(post(38, 800, "bob", "#"), "$1");
    EXPECT_EQ(post(38, 600, "ann", "#"), "$2");
    const std::string board = a.Form("/board", {{"gid", "38"}});
    const auto rows = net::ReadRecords(board, '*', 10);
    // Rows come best first; each starts with its place, then the board, score, nick, country, city
    // and the R7 to R10 fields.
    ASSERT_EQ(rows.size(), 3u) << board;
    EXPECT_EQ(rows[0], "1 38 800 bob 1-026 Riga M 5.7f 12:00_Falbrin #");
    // rgid answers the number of entries on the board: 3.
    EXPECT_EQ(net::ReadNumberReply(a.Form("/board", {{"rgid", "38"}})), 3);
    // Asking with a nick and city lists only that nick's entries; ann's best is her 600, in place
    // 2.
    const auto own = net::ReadRecords(a.Raw("/board", "gid=38&nick=ann&city=Riga"), '*', 10);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(net::RecordWords(own[0])[0], "2");

    // The chat numbers its messages; newest first; Cyrillic text arrives as sent.
    EXPECT_EQ(post(100, 1, "ann", ToCp1251("Привет")), "$1");
    // On the chat board the reply is the message's number, not a place.
    EXPECT_EQ(post(100, 1, "bob", "Hi_all"), "$2");
    const auto chat = net::ReadRecords(a.Form("/board", {{"gid", "100"}}), '*', 10);
    ASSERT_EQ(chat.size(), 2u);
    // Word 2 holds the message number, so chat[0] is the newer message. Word 9 holds the text,
    // which comes back as the same Windows-1251 bytes that were sent.
    EXPECT_EQ(net::RecordWords(chat[0])[2], "2");
    EXPECT_EQ(net::RecordWords(chat[1])[9], ToCp1251("Привет"));

    // The operator pauses the chat from another process: within the span the service takes its
    // switches as read, the status page says so and the chat board refuses.
    const auto switched = [&](const std::vector<std::string>& command) {
        // Admin runs the command in another process, which must exit with 0.
        ASSERT_EQ(service_->Admin(command), 0);
        // Sleeping 100 ms past kRememberFor outlasts the span in which the service may still act
        // on the old switches.
        std::this_thread::sleep_for(kRememberFor + std::chrono::milliseconds(100));
    };
    // Pausing the chat adds CTGamesPause to /status and refuses chat reads. Board 38 still takes
    // posts: cid's single point places fourth, behind the three earlier entries.
    switched({"pause", "chat"});
    EXPECT_NE(a.Get("/status").find("CTGamesPause"), std::string::npos);
    EXPECT_EQ(a.Form("/board", {{"gid", "100"}}), "no");
    EXPECT_EQ(post(38, 1, "cid", "#"), "$4");
    switched({"resume", "chat"});
    // After resume the flag is gone from the status page.
    EXPECT_EQ(a.Get("/status").find("CTGamesPause"), std::string::npos);
    // Pausing the boards shows WTGamesPause and refuses reading board 38.
    switched({"pause", "boards"});
    EXPECT_NE(a.Get("/status").find("WTGamesPause"), std::string::npos);
    EXPECT_EQ(a.Form("/board", {{"gid", "38"}}), "no");
}

TEST_F(HttpService, TournamentSeatsAndStandings) {
    Api& a = *api_;
    // The seat number s is the suffix on every per-seat field name; num is the table.
    auto seat = [&](int table, int s, int can, const std::string& nick) {
        const std::string d = std::to_string(s);
        return a.Raw("/tournament", "clienton" + d + "=0&gid=38&num=" + std::to_string(table) +
                                        "&can=" + std::to_string(can) + "&nick" + d + "=" + nick +
                                        "&score" + d + "=0&kon" + d + "=0&rating" + d +
                                        "=1500&country" + d + "=1-026&city" + d + "=Riga&sex" + d +
                                        "=W&ip" + d + "=10.1.1.1");
    };
    // Seats are taken by signed-in accounts (registering signs in).
    ASSERT_EQ(a.Raw("/account", RegisterBody("ann", "x")), "ok");
    // Both nicks now hold signed-in accounts.
    ASSERT_EQ(a.Raw("/account", RegisterBody("bob", "y")), "ok");
    // Ann takes seat 1 of table 3. Bob asking for the same seat gets "is", and seat 2 gets "ok";
    // cid, who never registered, is refused at table 11.
    EXPECT_EQ(seat(3, 1, 1, "ann"), "ok");
    EXPECT_EQ(seat(3, 1, 1, "bob"), "is");
    EXPECT_EQ(seat(3, 2, 1, "bob"), "ok");
    EXPECT_EQ(seat(11, 1, 1, "cid"), "no");

    // readtable10 returns ten '$' records, one per table, so records[2] is table 3.
    const std::string tables = a.Form("/tournament", {{"readtable10", "38"}, {"gid", "38"}});
    const auto records = net::ReadRecords(tables, '$', 10);
    ASSERT_EQ(records.size(), 10u);
    const auto third = net::RecordWords(records[2]);
    // 22 words: the table number at 0 and its port at 2, then eight words per seat. Seat 1 spans 6
    // to 13 and ends with its address; seat 2 starts at 14, and 14 + 8 = 22.
    ASSERT_EQ(third.size(), 22u);
    EXPECT_EQ(third[0], "3");
    EXPECT_EQ(third[2], std::to_string(service_->TablesPort(3)));
    EXPECT_EQ(third[6], "ann");
    EXPECT_EQ(third[13], "127.0.0.1");  // the caller's address, not the one the request names
    EXPECT_EQ(third[14], "bob");
    // An empty seat shows "X" in place of a nick.
    EXPECT_EQ(net::RecordWords(records[0])[6], "X");

    EXPECT_EQ(Words(a.Form("/tournament", {{"readclient2", "0"}, {"gid", "38"}, {"num", "3"}}))[0],
              "bob");
    // Putting "X" in seat 2 with can=2 replaces bob, so readclient2 then reports "X".
    EXPECT_EQ(seat(3, 2, 2, "X"), "ok");
    EXPECT_EQ(Words(a.Form("/tournament", {{"readclient2", "0"}, {"gid", "38"}, {"num", "3"}}))[0],
              "X");
    // The server info record starts with "Y", followed by the welcome text written with
    // underscores.
    EXPECT_EQ(Words(a.Form("/tournament", {{"serverinforead", "0"}, {"gid", "38"}}))[0], "Y");
    EXPECT_EQ(Words(a.Form("/tournament", {{"serverinforead", "0"}, {"gid", "38"}}))[1],
              "Welcome_to_the_Falbrin_tournament!");
    // Ann's rating record on board 38 reads 0, 0 and the 1500 she was seated with.
    EXPECT_EQ(a.Raw("/tournament", "readrating38=0&nick=ann"), "$0 0 1500");
    // An empty reply, not "no", for a nick that has no entry.
    EXPECT_EQ(a.Form("/tournament", {{"top10s38", "0"}, {"nick", "z"}}), "");
    // A rating of 1500 places first.
    EXPECT_EQ(a.Raw("/tournament", "placer38=0&rating1=1500"), "$1");
}

TEST_F(HttpService, UsageAndDealCounters) {
    Api& a = *api_;
    // Two stat1 posts, one of them with stat2=1, and one stat3 post carrying a nick.
    EXPECT_EQ(a.Raw("/usage", "gid=38&stat1=1&stat2=1"), "ok");
    EXPECT_EQ(a.Raw("/usage", "gid=38&stat1=1&stat2=0"), "ok");
    EXPECT_EQ(a.Raw("/usage", "gid=38&stat3=1&stat4=" + kIvan), "ok");
    std::string counters = "gid=38";
    for (int i = 1; i <= 12; ++i) {
        counters += "&R" + std::to_string(i) + "=" + std::to_string(i);
    }
    EXPECT_EQ(a.Raw("/usage", counters), "ok");
    // Sixteen words: the stat1 count 2, the stat2 count 1, the stat3 count 1, the last stat4 nick,
    // then R1 to R12 at indexes 4 to 15, so word 15 is "12".
    const auto usage = Words(a.Form("/usage", {{"gid", "38"}}));
    ASSERT_EQ(usage.size(), 16u);
    EXPECT_EQ(usage[0], "2");
    EXPECT_EQ(usage[1], "1");
    EXPECT_EQ(usage[2], "1");
    EXPECT_EQ(usage[3], kIvan);
    EXPECT_EQ(usage[15], "12");

    std::string deal = "gid=38";
    // R1 to R40 carry i % 3; for example R1 = 1 and R3 = 0.
    for (int i = 1; i <= 40; ++i) {
        deal += "&R" + std::to_string(i) + "=" + std::to_string(i % 3);
    }
    EXPECT_EQ(a.Raw("/stat", deal), "ok");
    EXPECT_EQ(a.Raw("/stat", deal), "ok");
    // Each counter is summed over both posts: word 0 (R1) is 1 + 1 = 2 and word 2 (R3) is 0 + 0 =
    // 0.
    const auto dealWords = Words(a.Form("/stat", {{"gid", "38"}}));
    ASSERT_EQ(dealWords.size(), 40u);
    EXPECT_EQ(dealWords[0], "2");
    EXPECT_EQ(dealWords[2], "0");
    // Forty R fields are refused on /usage.
    EXPECT_EQ(a.Raw("/usage", deal), "no");  // deal counters are not a request of /usage
}

TEST_F(HttpService, AnythingMalformedGetsTheFailureReply) {
    Api& a = *api_;
    // Cases: an empty body, a key with no value, an incomplete sign-in, an extra field, a
    // non-numeric gid, a control byte, a bad percent escape, fields sent to the wrong path, an
    // oversized body and an unknown path.
    const std::pair<std::string, std::string> cases[] = {
        {"/account", ""},
        {"/account", "nick"},
        {"/account", "nick=a&pw=b"},
        {"/account", "nick=a&pw=b&label0=0&extra=1"},
        {"/board", "gid=abc"},
        {"/board", "gid=38&nick=a\x01&city=c"},
        {"/account", "nick=%ZZ&pw=b&label0=0"},
        {"/tournament", "nick=a&pw=b&label0=0"},
        {"/account", std::string(20000, 'x')},
        {"/nowhere", "gid=38"},
    };
    for (const auto& [path, body] : cases) {
        int status = 0;
        // Every case gets the body "no" and a status of 400 or more.
        EXPECT_EQ(a.Raw(path, body, &status), "no") << path << " " << body.substr(0, 40);
        EXPECT_GE(status, 400) << path << " " << body.substr(0, 40);
    }
    int status = 0;
    // A GET on a POST-only path is a 404 with the body "no".
    EXPECT_EQ(a.Get("/account", &status), "no");
    EXPECT_EQ(status, 404);
    // get_ip.php answers with the caller's address.
    EXPECT_EQ(a.Get("/get_ip.php"), "127.0.0.1");
    const std::string page = a.Get("/status");
    // The status page builds its AccPath from the service's own port.
    EXPECT_NE(
        page.find("AccPath=http://127.0.0.1:" + std::to_string(service_->Port()) + "/account#"),
        std::string::npos)
        << page;
}

TEST_F(HttpService, FailedSignInsAreLimitedPerAddressAndNotLogged) {
    Api& a = *api_;
    Api guesser(service_->Port(), "127.0.0.2");
    ASSERT_EQ(a.Raw("/account", RegisterBody("ann", "Secret123")), "ok");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(
            guesser.Form("/account",
                         {{"nick", "ann"}, {"pw", "guess" + std::to_string(i)}, {"label0", "0"}}),
            "no");
    }
    // From the guessing address the right password is refused too until the window has passed.
    EXPECT_EQ(guesser.Form("/account", {{"nick", "ann"}, {"pw", "Secret123"}, {"label0", "0"}}),
              "no");
    for (int i = 0; i < 5; ++i) {
        a.Raw("/account", RegisterBody("new" + std::to_string(i), "p"));
    }
    EXPECT_EQ(a.Raw("/account", RegisterBody("one_more", "p")), "no");

    // The log is read only after the process has exited, and service_ is reset so TearDown does
    // not stop it again.
    ASSERT_EQ(service_->Stop(), 0);
    const std::string log = service_->Log();
    // Neither the right password nor any guess appears in the log, while the sign-in request is
    // logged with its path, kind and status.
    EXPECT_EQ(log.find("Secret123"), std::string::npos);
    EXPECT_EQ(log.find("guess"), std::string::npos);
    EXPECT_NE(log.find("POST /account SignIn 200"), std::string::npos) << log;
    service_.reset();
}

// Both synchronous levels: NORMAL in WAL mode has written every commit to the WAL file before the
// reply goes out, which a killed process cannot take back.
class HttpServiceDurability : public ::testing::TestWithParam<std::string> {};

TEST_P(HttpServiceDurability, KillNineLosesNoAcknowledgedPost) {
    // The directory is unique to the sync level and the process id, and it is emptied before use.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("falbrin_durability_" + GetParam() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    long long acknowledged = 0;
    long long lastNumber = 0;
    {
        // The service runs on that directory with the sync level under test.
        ServiceProcess service({"--sync", GetParam()}, dir);
        ASSERT_TRUE(service.Started());
        std::atomic<bool> stop{false};
        // Three posters on the chat board; the service is killed while they run.
        std::vector<std::thread> posters;
        std::mutex m;
        for (int t = 0; t < 3; ++t) {
            // Each poster has its own Api and stops after 2000 posts or once stop is set.
            posters.emplace_back([&, t] {
                Api api(service.Port());
                for (int i = 0; i < 2000 && !stop; ++i) {
                    const std::string reply = api.Raw(
                        "/board", "gid=100&nick=p" + std::to_string(t) +
                                      "&city=c&country=1-001&score=0&R7=M&R8=5.7f&R9=#&R10=x*");
                    // Only numbered replies count as acknowledged; the highest message number seen
                    // is kept under the mutex shared by the posters.
                    if (const auto n = net::ReadNumberReply(reply)) {
                        std::lock_guard lock(m);
                        ++acknowledged;
                        lastNumber = std::max(lastNumber, *n);
                    }
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        // The service is killed about 700 ms in, while posts are still in flight; stop is set only
        // afterwards.
        service.Kill();
        stop = true;
        for (auto& p : posters) {
            p.join();
        }
    }
    ASSERT_GT(acknowledged, 0);
    // A fresh service on the same directory, started without a sync flag, reads what the killed
    // one left behind.
    ServiceProcess again({}, dir);
    ASSERT_TRUE(again.Started());
    Api api(again.Port());
    const auto size = net::ReadNumberReply(api.Form("/board", {{"rgid", "100"}}));
    ASSERT_TRUE(size);
    // The board may hold posts whose replies were lost in the kill, so only "at least
    // acknowledged" is required.
    EXPECT_GE(*size, acknowledged);
    const auto newest = net::ReadRecords(api.Form("/board", {{"gid", "100"}}), '*', 1);
    ASSERT_FALSE(newest.empty());
    // The newest message's number must reach the last one any poster was told.
    EXPECT_GE(std::stoll(net::RecordWords(newest[0])[2]), lastNumber);
    EXPECT_EQ(again.Stop(), 0);
    std::filesystem::remove_all(dir);
}

// Runs the test once with sync "full" and once with "normal".
INSTANTIATE_TEST_SUITE_P(SyncLevels, HttpServiceDurability, ::testing::Values("full", "normal"));

}  // namespace
}  // namespace falbrin::service

namespace falbrin::service {
namespace {

TEST_F(HttpService, ConcurrentNewsGetDistinctNumbers) {
    constexpr int kRuns = 20;
    std::vector<std::thread> runs;
    std::atomic<int> published{0};
    for (int i = 0; i < kRuns; ++i) {
        runs.emplace_back([&, i] {
            // Twenty admin processes each publish an item concurrently; each must exit with 0.
            if (service_->Admin({"news", "Item " + std::to_string(i) + " of the day"}) == 0) {
                ++published;
            }
        });
    }
    for (auto& r : runs) {
        r.join();
    }
    EXPECT_EQ(published.load(), kRuns);
    const std::string news = api_->Get("/news");
    // The page shows the item count in five digits: twenty items give ZibNews00020.
    EXPECT_NE(news.find("ZibNews00020"), std::string::npos) << news;
    for (int i = 0; i < kRuns; ++i) {
        const std::string item = "Item " + std::to_string(i) + " of the day";
        EXPECT_NE(news.find(item), std::string::npos) << item;
        // Each item text appears exactly once, and each heading "<h2>1. " to "<h2>20. " appears
        // once. The dot keeps "<h2>1. " from matching "<h2>10. ".
        EXPECT_EQ(news.find(item), news.rfind(item)) << item;
        const std::string number = "<h2>" + std::to_string(i + 1) + ". ";
        EXPECT_EQ(news.find(number), news.rfind(number)) << number;
        EXPECT_NE(news.find(number), std::string::npos) << number;
    }
}

TEST_F(HttpService, PagesNewsMusicRadioAdvertisingAndPictures) {
    Api& a = *api_;
    // A fresh service has no news: ZibNews00000.
    EXPECT_NE(a.Get("/news").find("ZibNews00000"), std::string::npos);
    ASSERT_EQ(service_->Admin({"news", "New tables <b>open</b> & ready"}), 0);
    ASSERT_EQ(service_->Admin({"news", "Second item"}), 0);
    const std::string news = a.Get("/news");
    EXPECT_NE(news.find("ZibNews00002"), std::string::npos) << news;
    // The item's markup and ampersand reach the page HTML-escaped.
    EXPECT_NE(news.find("New tables &lt;b&gt;open&lt;/b&gt; &amp; ready"), std::string::npos);
    EXPECT_LT(news.find("Second item"), news.find("New tables"));  // newest first

    const auto dir = service_->DataDir();
    std::ofstream(dir / "music" / "b_theme.mp3", std::ios::binary) << "ID3 second";
    // b_theme is written first, yet the playlist lists a_theme first, so files are listed by name.
    std::ofstream(dir / "music" / "a_theme.mp3", std::ios::binary) << "ID3 first";
    std::ofstream(dir / "pictures" / "ann.jpg", std::ios::binary) << "\xFF\xD8 jpeg";
    const std::string playlist = a.Get("/playlist");
    EXPECT_NE(playlist.find("Falbrin~a_theme.mp3\nFalbrin~b_theme.mp3\n"), std::string::npos)
        << playlist;
#ifdef FALBRIN_SERVICE_MUSIC
    // Our own pieces come with the service: more than four, so the music player is offered.
    EXPECT_NE(playlist.find("Falbrin~Trump_Seven_Waltz.mp3\n"), std::string::npos) << playlist;
    // More than four shipped pieces plus the two test files make at least seven lines.
    EXPECT_GT(std::count(playlist.begin(), playlist.end(), '\n'), 4 + 2);
    const std::string track = a.Get("/music/Last_Trick.mp3");
    ASSERT_GT(track.size(), 10000u);
    // An MPEG audio frame starts with eleven set bits.
    EXPECT_EQ(static_cast<unsigned char>(track[0]), 0xFF);
    // 0xFF followed by a byte whose top three bits are set makes eight plus three, eleven set
    // bits.
    EXPECT_EQ(static_cast<unsigned char>(track[1]) & 0xE0, 0xE0);
#endif
    EXPECT_EQ(a.Get("/music/a_theme.mp3"), "ID3 first");
    // The music player asks for the playlist's whole line.
    EXPECT_EQ(a.Get("/music/Falbrin~a_theme.mp3"), "ID3 first");
    std::ofstream(dir / "download" / "Falbrin.apk", std::ios::binary) << "PK apk";
    EXPECT_EQ(a.Get("/download/Falbrin.apk"), "PK apk");
    EXPECT_EQ(a.Get("/pictures/ann.jpg"), "\xFF\xD8 jpeg");
    // Each of these gets a 404: escaped and plain parent paths, hidden dot names, a file asked for
    // in the wrong folder, a missing picture, and a prefixed name that hides a parent path or a
    // dot name.
    for (const char* path :
         {"/music/..%2Fservice.db", "/music/service.db", "/pictures/.ann.jpg", "/download/ann.jpg",
          "/download/..%2Fservice.db", "/pictures/nobody.jpg", "/music/../service.db",
          "/music/x~..%2Fservice.db", "/music/x~.hidden.mp3"}) {
        int status = 0;
        a.Get(path, &status);
        EXPECT_EQ(status, 404) << path;
    }

    EXPECT_NE(a.Get("/radio/ZibRadio.ser").find("#ZIB0001#"), std::string::npos);
    const std::string adv = a.Get("/adv");
    // The document starts with its SecAdv0000 line; picture lines carry the service's own address.
    EXPECT_EQ(adv.rfind("SecAdv0000=006\n", 0), 0u) << adv;
    EXPECT_NE(adv.find("SecAdv001I=http://127.0.0.1:" + std::to_string(service_->Port()) +
                       "/pictures/adv-falbrin.jpg"),
              std::string::npos);
#ifdef FALBRIN_SERVICE_PICTURES
    // Every picture the shipped document names comes with the service, as a JPEG.
    const std::string base = "http://127.0.0.1:" + std::to_string(service_->Port());
    std::istringstream lines(adv);
    int pictures = 0;
    for (std::string line; std::getline(lines, line);) {
        // A key ending in 'I' at index 9 with '=' at 10 marks a picture line; its value, from 11
        // on, must start with the service's base URL, and the rest is fetched as a path.
        if (line.size() > 11 && line[9] == 'I' && line[10] == '=' && line.rfind(base, 11) == 11) {
            const std::string picture = a.Get(line.substr(11 + base.size()));
            ASSERT_GT(picture.size(), 1000u) << line;
            // Each picture starts with the JPEG start marker FF D8 FF.
            EXPECT_EQ(picture.substr(0, 3), "\xFF\xD8\xFF") << line;
            ++pictures;
        }
    }
    // The shipped document names six pictures.
    EXPECT_EQ(pictures, 6);
#endif
}

}  // namespace
}  // namespace falbrin::service

namespace falbrin::service {
namespace {

TEST(HttpServiceAdmin, ResetsPasswordsBacksUpAndRestores) {
    // SQLite is backed up by the service itself, PostgreSQL with its own tools.
    const bool postgres = std::getenv("FALBRIN_TEST_POSTGRES") != nullptr;
    const std::string postgresTools = "/usr/lib/postgresql/15/bin/";
    const auto restored =
        std::filesystem::temp_directory_path() / ("falbrin_restored_" + std::to_string(::getpid()));
    const std::string dump =
        (std::filesystem::temp_directory_path() / ("falbrin_dump_" + std::to_string(::getpid())))
            .string();
    std::filesystem::remove_all(restored);
    std::filesystem::create_directories(restored);
    {
        ServiceProcess service;
        ASSERT_TRUE(service.Started());
        Api a(service.Port());
        ASSERT_EQ(a.Raw("/account", RegisterBody("ann", "old")), "ok");
        // Resetting an unknown nick's password fails with a non-zero exit.
        ASSERT_EQ(service.Admin({"reset-password", "ann", "new"}), 0);
        EXPECT_NE(service.Admin({"reset-password", "nobody", "x"}), 0);
        // After the reset the old password is refused and the new one signs in.
        EXPECT_EQ(a.Form("/account", {{"nick", "ann"}, {"pw", "old"}, {"label0", "0"}}), "no");
        EXPECT_FALSE(
            net::IsRefusal(a.Form("/account", {{"nick", "ann"}, {"pw", "new"}, {"label0", "0"}})));

        // A backup of the running service, then a post the backup does not hold.
        if (postgres) {
            // Dumps the running service's database in the custom format that pg_restore reads.
            ASSERT_EQ(std::system((postgresTools + "pg_dump -Fc -f '" + dump + "' '" +
                                   service.Database() + "'")
                                      .c_str()),
                      0);
        } else {
            // The SQLite backup is written as service.db inside the folder that is later started
            // as the restored service's data folder.
            ASSERT_EQ(service.Admin({"backup", (restored / "service.db").string()}), 0);
        }
        // Bob is registered after the backup, so a restored service must not know him.
        ASSERT_EQ(a.Raw("/account", RegisterBody("bob", "b")), "ok");
        EXPECT_EQ(service.Stop(), 0);
    }
    if (postgres) {
        // The restored service's database (named after its data folder) gets the dump.
        const auto database = TestPostgresDatabase(restored.filename().string());
        ASSERT_TRUE(database);
        // --no-owner restores the objects without setting their original owner.
        ASSERT_EQ(std::system((postgresTools + "pg_restore --no-owner -d '" + *database + "' '" +
                               dump + "'")
                                  .c_str()),
                  0);
        std::filesystem::remove(dump);
    }
    // Restoring is starting a service on the backup.
    ServiceProcess again({}, restored);
    // Starting a service on the restored folder is the whole restore.
    ASSERT_TRUE(again.Started());
    Api a(again.Port());
    EXPECT_FALSE(
        net::IsRefusal(a.Form("/account", {{"nick", "ann"}, {"pw", "new"}, {"label0", "0"}})));
    // Ann's reset password survived the backup; bob, registered after it, is unknown and gets
    // "no".
    EXPECT_EQ(a.Form("/account", {{"nick", "bob"}, {"labelzibread", "0"}}), "no");
    EXPECT_EQ(again.Stop(), 0);
    std::filesystem::remove_all(restored);
}

}  // namespace
}  // namespace falbrin::service

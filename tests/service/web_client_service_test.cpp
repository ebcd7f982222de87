// The program's web client and `falbrin-cli web` against the real service on loopback: every
// operation in its own body form (form and raw), Cyrillic and separator characters on the way
// there and back, and a service that is stopped or never answers.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "client/web_client.h"
#include "client/web_curl_transport.h"
#include "common/cp1251.h"
#include "service_process.h"

namespace falbrin::service {
namespace {

using net::WebCallInput;
using net::WebCallResult;
using net::WebOperation;
using namespace std::chrono_literals;

// The nick converted to code page 1251 bytes, the form the client sends and the service stores;
// tests compare replies against this value, not against the UTF-8 literal.
const std::string kIvan = ToCp1251("Иван");

// Every client in this file talks to loopback on the port the service process reports, so parallel
// runs with different ports do not collide.
std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

// Each test gets a service of its own, so boards, club counts and counters start empty; results
// such as the first post being place "1" depend on that.
class WebClientService : public ::testing::Test {
  protected:
    // A failed ASSERT here stops SetUp before the client is made, and gtest then skips the test
    // body, so no test ever uses a null client_.
    void SetUp() override {
        service_ = std::make_unique<ServiceProcess>();
        ASSERT_TRUE(service_->Started()) << service_->Log();
        client_ = std::make_unique<net::WebClient>(transport_, Base(service_->Port()));
    }
    void TearDown() override {
        // A non-zero status from Stop means the service did not end cleanly, for example after
        // crashing mid-test; its log is printed with the failure.
        if (service_) {
            EXPECT_EQ(service_->Stop(), 0) << service_->Log();
        }
    }
    // A call that must go through; its result.
    WebCallResult Call(WebCallInput input) {
        // An empty error means the call reached the service and got a reply; a refusal such as a
        // wrong password still comes back here with result.success false.
        const net::WebCallOutcome outcome = client_->Call(input);
        EXPECT_EQ(outcome.error, "") << net::OperationInfo(input.operation).name;
        return outcome.result;
    }
    // The password holds "@" and "+", which must survive form encoding; later sign-ins and game
    // reads reuse it verbatim. A result of "0" is a new account, "1" a nick already taken.
    WebCallResult Register(const std::string& nick, const std::string& city) {
        return Call({WebOperation::RegisterAccount,
                     {{"nick", nick},
                      {"pw", "p@ss+1"},
                      {"city", city},
                      {"country1", "3-034"},
                      {"country2", "USA"},
                      {"sex", "W"},
                      {"email", "nobody@example.org"},
                      {"dater", "13.12.2026"},
                      {"R01", "#"},
                      {"R02", "#"},
                      {"R03", "#"},
                      {"R04", "0"},
                      {"R05", "0"},
                      {"R06", "0"}}});
    }

    // transport_ is declared before client_, so it is built first and destroyed last; keep this
    // order, since client_ is constructed from transport_.
    net::CurlTransport transport_;
    std::unique_ptr<ServiceProcess> service_;
    std::unique_ptr<net::WebClient> client_;
};

TEST_F(WebClientService, AccountsFromRegistrationToTheTopTen) {
    // Raw registration with "&", "=", "%" and "+" in the city and the password (mended escaping).
    const std::string city = "Reno & Co = 100%+";
    // The same nick registered twice: the second call gets "1" and its city is not used.
    EXPECT_EQ(Register(kIvan, city).result, "0");
    EXPECT_EQ(Register(kIvan, "Oslo").result, "1");

    // Form sign-in: a city holding "no" and an address "nobody@..." still sign in (mended).
    const WebCallResult signIn = Call({WebOperation::SignIn, {{"nick", kIvan}, {"pw", "p@ss+1"}}});
    EXPECT_TRUE(signIn.success);
    // Spaces in the stored city come back as "_", while "&", "=", "%" and "+" arrive as sent.
    EXPECT_EQ(signIn.Field("city"), "Reno_&_Co_=_100%+");
    EXPECT_EQ(signIn.Field("country1"), "3-034");
    EXPECT_EQ(signIn.Field("sex"), "W");
    EXPECT_EQ(signIn.Field("email"), "nobody@example.org");
    EXPECT_EQ(signIn.Field("R04"), "0");
    // Differs from the real password only by a space where the "+" was, so it passes only if "+"
    // were decoded as a space.
    const WebCallResult wrong = Call({WebOperation::SignIn, {{"nick", kIvan}, {"pw", "p@ss 1"}}});
    EXPECT_FALSE(wrong.success);
    // A failed sign-in still fills the date field, with an all-zero placeholder.
    EXPECT_EQ(wrong.Field("dater"), "00.00.0000");

    // The account page: raw save, form read, every separator kept.
    WebCallInput page{WebOperation::SaveAccountInfo, {{"nick", kIvan}}};
    for (const char* name :
         {"namei", "name2", "about", "telephone", "emailo", "website", "skype", "ok", "vk",
          "telegram", "facebook", "twitter", "instagramm", "youtube"}) {
        // Only "about" carries separators; each other field gets its own name plus "!", so a
        // shifted field would show up as a wrong name on read-back.
        page.values.emplace_back(name, name == std::string("about") ? "Tom & Jerry = 100% + more"
                                                                    : std::string(name) + "!");
    }
    page.values[0].second = ToCp1251("Иван");
    EXPECT_TRUE(Call(page).success);
    const WebCallResult info = Call({WebOperation::ReadAccountInfo, {{"nick", kIvan}}});
    EXPECT_TRUE(info.success);
    EXPECT_EQ(info.Field("namei"), "namei!");
    EXPECT_EQ(info.Field("about"), "Tom & Jerry = 100% + more");
    EXPECT_EQ(info.Field("youtube"), "youtube!");

    // Zibs: none at the start, and a debit below zero is refused.
    EXPECT_EQ(Call({WebOperation::ReadZibs, {{"nick", kIvan}}}).result, "0");
    // The debit of 1 would take the balance from 0 to -1; it is refused as a reply, so Call still
    // sees no transport error.
    EXPECT_FALSE(Call({WebOperation::AddZibs, {{"nick", kIvan}, {"R04", "-1"}}}).success);
    EXPECT_FALSE(Call({WebOperation::ReadZibs, {{"nick", "nobody"}}}).success);

    // The game record: posted with "," as separator, read back with ".".
    const WebCallInput readGame{WebOperation::ReadGameRecord, {{"nick", kIvan}, {"pw", "p@ss+1"}}};
    const WebCallResult fresh = Call(readGame);
    EXPECT_TRUE(fresh.success);
    EXPECT_EQ(fresh.Field("kon"), "0");
    // The rating is posted as "12,5" and read back as "12.5": the comma separator is stored as a
    // decimal point.
    EXPECT_TRUE(Call({WebOperation::PostGameResult,
                      {{"nick", kIvan},
                       {"pw", "p@ss+1"},
                       {"crdfalkon", "1"},
                       {"crdfalbest", "0"},
                       {"crdfalrating", "12,5"},
                       {"crdfalses", "0"},
                       {"crdfalkonl", "1"},
                       {"crdfalscore", "40"},
                       {"crdfalR1", "0"},
                       {"crdfalR2", "#"}}})
                    .success);
    const WebCallResult played = Call(readGame);
    EXPECT_EQ(played.Field("kon"), "1");
    EXPECT_EQ(played.Field("rating"), "12.5");
    EXPECT_EQ(played.Field("score"), "40");
    EXPECT_FALSE(Call({WebOperation::ReadGameRecord, {{"nick", kIvan}, {"pw", "x"}}}).success);

    const WebCallResult top = Call({WebOperation::ReadTopTen, {}});
    // Only one account has played, so the top ten counts 1; row 2 still answers with filler values
    // such as sex "M".
    EXPECT_EQ(top.result, "1");
    EXPECT_EQ(top.Field("1.nick"), kIvan);
    EXPECT_EQ(top.Field("1.rating"), "12.5");
    EXPECT_EQ(top.Field("2.sex"), "M");
    // The place a rating would take: 12.6 beats 12.5 and comes first, 3 falls behind it and comes
    // second.
    EXPECT_EQ(Call({WebOperation::ReadRatingPlace, {{"crdfalrating", "12.6"}}}).result, "1");
    EXPECT_EQ(Call({WebOperation::ReadRatingPlace, {{"crdfalrating", "3"}}}).result, "2");
    EXPECT_EQ(Register("bob", "Oslo").result, "0");
    // Two accounts now: Ivan and the bob just registered.
    EXPECT_EQ(Call({WebOperation::ReadClubMembers, {}}).result, "2");
}

TEST_F(WebClientService, BoardsAndTheChat) {
    const auto post = [&](const std::string& gid, const std::string& nick, const std::string& score,
                          const std::string& text) {
        return Call({WebOperation::PostBoardRecord,
                     {{"gid", gid},
                      {"nick", nick},
                      {"city", "Riga"},
                      {"country", "1-026"},
                      {"score", score},
                      {"R7", "M"},
                      {"R9", "12:00"},
                      {"R10", text}}});
    };
    // The result is the place the score takes on its board: ann's 500 starts alone in place 1,
    // bob's 800 goes above it, and ann's later 600 lands in place 2 behind bob.
    EXPECT_EQ(post("38", "ann", "500", "#").result, "1");
    EXPECT_EQ(post("38", "bob", "800", "#").result, "1");
    EXPECT_EQ(post("38", "ann", "600", "#").result, "2");
    const WebCallResult board = Call({WebOperation::ReadBoard, {{"gid", "38"}}});
    // All three posts are kept, ann's two included, so a nick may hold more than one row.
    EXPECT_EQ(board.result, "3");
    EXPECT_EQ(board.Field("1.nick"), "bob");
    EXPECT_EQ(board.Field("1.score"), "800");
    EXPECT_EQ(board.Field("1.R08"), "5.7f");
    EXPECT_EQ(board.Field("3.nick"), "ann");
    // Rows past the last record answer with "#".
    EXPECT_EQ(board.Field("4.nick"), "#");
    const WebCallResult own =
        Call({WebOperation::ReadPlayerBoard, {{"gid", "38"}, {"nick", "ann"}, {"city", "Riga"}}});
    EXPECT_EQ(own.result, "2");
    EXPECT_EQ(own.Field("1.place"), "2");
    // The size query names the board with "rgid" rather than "gid".
    EXPECT_EQ(Call({WebOperation::ReadBoardSize, {{"rgid", "38"}}}).result, "3");

    // A chat text with "&" and Cyrillic arrives whole.
    const std::string hello = ToCp1251("Привет_&_=_all");
    // Board 100 carries chat; the text travels in R10 and must come back byte for byte.
    EXPECT_EQ(post("100", "ann", "1", hello).result, "1");
    const WebCallResult chat = Call({WebOperation::ReadBoard, {{"gid", "100"}}});
    EXPECT_EQ(chat.Field("1.R10"), hello);
}

TEST_F(WebClientService, TournamentSeatsTablesAndStandings) {
    // The third element of the input picks the seat; the same table 3 is used throughout.
    const auto seat = [&](int s, const std::string& nick) {
        return Call({WebOperation::SetSeat,
                     {{"gid", "38"},
                      {"num", "3"},
                      {"can", "1"},
                      {"nick", nick},
                      {"score", "0"},
                      {"kon", "0"},
                      {"rating", "1500"},
                      {"country", "1-026"},
                      {"city", "Riga"},
                      {"sex", "W"},
                      {"ip", "10.1.1.1"}},
                     s});
    };
    // Seats are taken by accounts signed in from this address (registering signs in).
    ASSERT_EQ(Register("ann", "Riga").result, "0");
    ASSERT_EQ(Register("bob", "Oslo").result, "0");
    EXPECT_EQ(seat(1, "ann").result, "0");
    // A second account asking for a seat already taken gets "2" and leaves ann seated.
    EXPECT_EQ(seat(1, "bob").result, "2");
    const WebCallResult player =
        Call({WebOperation::ReadSeatPlayer, {{"gid", "38"}, {"num", "3"}}, 1});
    EXPECT_EQ(player.Field("nick"), "ann");
    EXPECT_EQ(player.Field("rating"), "1500");
    EXPECT_EQ(player.Field("sex"), "W");
    const WebCallResult tables = Call({WebOperation::ReadTables, {{"gid", "38"}}});
    EXPECT_EQ(tables.result, "10");
    EXPECT_EQ(tables.Field("3.nick1"), "ann");
    // Each table names its own port, which the test takes from the service process rather than
    // fixing.
    EXPECT_EQ(tables.Field("3.port"), std::to_string(service_->TablesPort(3)));
    // An empty seat reads as "X".
    EXPECT_EQ(tables.Field("3.nick2"), "X");
    const WebCallResult server = Call({WebOperation::ReadServerInfo, {{"gid", "38"}}});
    EXPECT_EQ(server.Field("state"), "Y");
    EXPECT_EQ(server.Field("message"), "Welcome_to_the_Falbrin_tournament!");
    const WebCallResult rating = Call({WebOperation::ReadTourRating, {{"nick", "ann"}}});
    EXPECT_EQ(rating.Field("score"), "0");
    EXPECT_EQ(rating.Field("rating"), "1500");
    EXPECT_EQ(Call({WebOperation::ReadTourTopTen, {}, 1, 38, 'r'}).result, "0");
    EXPECT_EQ(Call({WebOperation::ReadTourPlace, {{"rating1", "1500"}}, 1, 38, 'r'}).result, "1");
}

TEST_F(WebClientService, UsageAndDealCounters) {
    EXPECT_TRUE(Call({WebOperation::CountStart, {{"gid", "38"}, {"stat2", "1"}}}).success);
    EXPECT_TRUE(Call({WebOperation::CountLike, {{"gid", "38"}, {"stat4", kIvan}}}).success);
    WebCallInput game{WebOperation::PostGameCounters, {{"gid", "38"}}};
    WebCallInput deal{WebOperation::PostDealCounters, {{"gid", "38"}}};
    // Game counters R1..R12 get their own index; deal counters R1..R40 get the index modulo 3, so
    // R1 is 1, R3 is 0 and R40 is 40 % 3 = 1, as read back below.
    for (int i = 1; i <= 40; ++i) {
        if (i <= 12) {
            game.values.emplace_back("R" + std::to_string(i), std::to_string(i));
        }
        deal.values.emplace_back("R" + std::to_string(i), std::to_string(i % 3));
    }
    EXPECT_TRUE(Call(game).success);
    EXPECT_TRUE(Call(deal).success);
    const WebCallResult usage = Call({WebOperation::ReadUsageCounters, {{"gid", "38"}}});
    EXPECT_EQ(usage.Field("stat1"), "1");
    EXPECT_EQ(usage.Field("stat4"), kIvan);
    // The twelfth game counter, posted as 12.
    EXPECT_EQ(usage.Field("statX12"), "12");
    const WebCallResult deals = Call({WebOperation::ReadDealCounters, {{"gid", "38"}}});
    EXPECT_EQ(deals.Field("R1"), "1");
    EXPECT_EQ(deals.Field("R3"), "0");
    EXPECT_EQ(deals.Field("R40"), "1");
}

// The port of a service that served one request and was stopped; 0 when that failed. The
// request makes sure the service's loop runs before the stop signal comes.
int StoppedServicePort(net::WebTransport& transport) {
    // The process object is destroyed on return, so nothing of this service outlives the call
    // except its port number.
    ServiceProcess service;
    if (!service.Started()) {
        ADD_FAILURE() << service.Log();
        return 0;
    }
    net::WebClient client(transport, Base(service.Port()));
    // A fresh service has no members, hence "0"; this call also proves the service loop ran before
    // Stop.
    EXPECT_EQ(client.Call({WebOperation::ReadClubMembers, {}}).result.result, "0");
    EXPECT_EQ(service.Stop(), 0) << service.Log();
    // Port stays readable after Stop; the caller relies on nothing listening there any more.
    return service.Port();
}

TEST(WebClientWithoutService, AStoppedOrSilentServiceFailsWithinTheTimeOut) {
    net::CurlTransport transport;
    const int stoppedPort = StoppedServicePort(transport);
    ASSERT_GT(stoppedPort, 0);
    net::WebClient stopped(transport, Base(stoppedPort));
    const net::WebCallOutcome refused =
        stopped.Call({WebOperation::SignIn, {{"nick", "ann"}, {"pw", "x"}}});
    EXPECT_FALSE(refused.result.success);
    // reply is false because no answer arrived, yet the result is still filled with the failure
    // placeholders checked below.
    EXPECT_FALSE(refused.reply);
    EXPECT_NE(refused.error, "");
    EXPECT_EQ(refused.result.Field("dater"), "00.00.0000");

    // A quick read gives up after its 3 seconds (the bound here only catches a hang).
    SilentPort silent;
    ASSERT_GT(silent.Port(), 0);
    net::WebClient quiet(transport, Base(silent.Port()));
    const auto start = std::chrono::steady_clock::now();
    const net::WebCallOutcome board = quiet.Call({WebOperation::ReadBoard, {{"gid", "38"}}});
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(board.result.success);
    EXPECT_NE(board.error, "");
    // A call that never got a reply reports "failed" and fills the board rows with "#".
    EXPECT_EQ(board.result.result, "failed");
    EXPECT_EQ(board.result.Field("1.nick"), "#");
    // The lower bound shows the call waited for its time-out rather than failing at once; the
    // upper bound only catches a hang.
    EXPECT_GE(waited, 2900ms);
    EXPECT_LT(waited, 20s);
}

// ---- falbrin-cli web ----

struct CliRun {
    // Stays -1 when the pipe cannot be opened or the child did not exit normally.
    int status = -1;
    std::string output;  // standard output
};

// Wraps the argument in single quotes for the shell; each quote inside is closed, escaped and
// reopened, so "it's" becomes 'it'\''s'.
std::string Quoted(const std::string& argument) {
    std::string out = "'";
    for (char c : argument) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// environment is a shell prefix such as FALBRIN_SERVICE='...', which sets the variable for this
// one command; standard error is dropped, so output holds standard output only.
CliRun RunCli(const std::vector<std::string>& args, const std::string& environment = {}) {
    std::string command = environment + " " + Quoted(FALBRIN_CLI_BINARY) + " web";
    for (const std::string& a : args) {
        command += " " + Quoted(a);
    }
    command += " 2>/dev/null";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    char buffer[4096];
    std::size_t n = 0;
    // Reads until the child closes its output, so output is complete before pclose waits for the
    // exit.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = pclose(pipe);
    // The exit code the CLI chose: 0 for success, 1 for a refusal or unreachable service, 2 for a
    // usage fault, as the tests below expect.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST_F(WebClientService, TheCliCallsOneOperationAndPrintsItsFields) {
    const std::string base = Base(service_->Port());
    // Arguments are UTF-8; the CLI converts the Cyrillic values itself before sending.
    CliRun run = RunCli({"--service", base, "RegisterAccount", "nick=Пётр", "pw=a&b", "city=Тверь",
                         "country1=1-001", "country2=Russia", "sex=M", "email=p@example.org",
                         "dater=13.12.2026", "R01=#", "R02=#", "R03=#", "R04=0", "R05=0", "R06=0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "result=0\n");

    // --raw shows the form body and the reply, then the fields; Cyrillic comes back as UTF-8.
    run = RunCli({"--service", base, "--raw", "SignIn", "nick=Пётр", "pw=a&b"});
    EXPECT_EQ(run.status, 0);
    // rfind at position 0 tests for a prefix: the body shows the nick percent-encoded as single
    // bytes, "&" in the password as %26, and label0=0 added by the CLI, then the reply as one "$"
    // record of space-separated words.
    EXPECT_EQ(run.output.rfind("request=nick=%CF%B8%F2%F0&pw=a%26b&label0=0\nreply=$Тверь 1-001 "
                               "Russia M p@example.org 13.12.2026 # # # 0 0 0\ncity=Тверь\n",
                               0),
              0u)
        << run.output;
    EXPECT_NE(run.output.find("\ndater=13.12.2026\n"), std::string::npos) << run.output;
    EXPECT_TRUE(run.output.ends_with("R06=0\nresult=ok\n")) << run.output;

    // The service from the environment; a refusal exits 1.
    run = RunCli({"SignIn", "nick=Пётр", "pw=wrong"}, "FALBRIN_SERVICE=" + Quoted(base));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.output.ends_with("R06=0\nresult=failed\n")) << run.output;

    // A multi-record reply, with the seat and game placeholders filled from seat= and game=.
    run = RunCli({"--service", base, "ReadTables", "gid=38"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("\n3.nick1=X\n"), std::string::npos) << run.output;
    EXPECT_TRUE(run.output.ends_with("result=10\n")) << run.output;
    // Seat 2 of table 3 is empty, so the first field printed is nick=X.
    run = RunCli({"--service", base, "ReadSeatPlayer", "seat=2", "gid=38", "num=3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.substr(0, 7), "nick=X\n") << run.output;

    // Usage faults: exit 2 and nothing on standard output.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--service", base, "NoSuchOperation"},
          {"--service", base, "SignIn", "nick=a"},
          {"--service", base, "SignIn", "nick=a", "pw=b", "colour=red"},
          {"--service", "ftp://127.0.0.1", "ReadClubMembers"},
          {"--service"},
          {}}) {
        run = RunCli(bad);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_EQ(run.output, "");
    }
}

TEST(WebCliWithoutService, AStoppedServiceGivesTheFailureResult) {
    net::CurlTransport transport;
    const int stoppedPort = StoppedServicePort(transport);
    ASSERT_GT(stoppedPort, 0);
    // The port of a stopped service: the CLI gets no reply at all, so it prints an error= line
    // first and the failure result -1 last.
    const CliRun run = RunCli({"--service", Base(stoppedPort), "ReadClubMembers"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output.rfind("error=", 0), 0u) << run.output;
    EXPECT_TRUE(run.output.ends_with("\nresult=-1\n")) << run.output;
}

}  // namespace
}  // namespace falbrin::service

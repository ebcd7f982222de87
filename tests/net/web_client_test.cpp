// The program's web client without a network: requests made from named values are the bodies
// the service reads, replies are read into fields with their presets, the failure results, and
// where the service is.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/web_address.h"
#include "client/web_client.h"
#include "common/cp1251.h"
#include "common/settings.h"
#include "wire/default_ports.h"
#include "wire/radio_list.h"

namespace falbrin::net {
namespace {

using namespace std::chrono_literals;

// A failed MakeWebCall marks the test failed but returns an empty WebRequest, so the caller goes
// on and its own comparisons report the mismatch.
WebRequest Made(WebCallInput input) {
    const WebCallMaking made = MakeWebCall(input);
    EXPECT_TRUE(made.request) << made.error;
    return made.request.value_or(WebRequest{});
}

// "(none)" stands in when WriteWebRequest gives no body, so the failure shows in the compared
// text.
std::string Body(WebCallInput input) {
    return WriteWebRequest(Made(std::move(input))).value_or("(none)");
}

// Every operation with the values a caller gives; the fixed fields come from the operation.
struct CallCase {
    // The operation with only the caller's values; fixed fields and any seat suffix come from the
    // operation and the input's further members.
    WebCallInput input;
    // The exact body expected, fields in written order.
    std::string body;
};

// Each case is made, written, compared with its body and read back on its operation's route, where
// values and operation must return unchanged. The bodies show what the writer adds: fixed fields
// before or after the given ones (label0=0 last, readtable10=38 first), a decimal comma turned to
// a point ("-999,95" to "-999.95"), R8=5.7f inserted and "*" appended for board records, SetSeat's
// seat number suffixed to its names, and percent escapes for sign-in while registration sends
// bytes and "@" raw.
TEST(WebCall, EveryOperationWritesItsFieldsInOrderAndTheServiceReadsThemBack) {
    // The nick as Windows-1251 bytes, showing which operations escape non-ASCII bytes and which
    // pass them through.
    const std::string ivan = ToCp1251("Иван");
    const std::vector<CallCase> cases = {
        {{WebOperation::RegisterAccount,
          {{"nick", ivan},
           {"pw", "p@ss"},
           {"city", "Riga"},
           {"country1", "1-026"},
           {"country2", "Latvia"},
           {"sex", "M"},
           {"email", "i@example.org"},
           {"dater", "13.12.2026"},
           {"R01", "#"},
           {"R02", "#"},
           {"R03", "#"},
           {"R04", "0"},
           {"R05", "0"},
           {"R06", "0"}}},
         "nick=" + ivan +
             "&pw=p@ss&city=Riga&country1=1-026&country2=Latvia&sex=M&email=i@example.org&"
             "dater=13.12.2026&R01=#&R02=#&R03=#&R04=0&R05=0&R06=0"},
        {{WebOperation::SignIn, {{"nick", ivan}, {"pw", "p@ss"}}},
         "nick=%C8%E2%E0%ED&pw=p%40ss&label0=0"},
        {{WebOperation::ReadAccountInfo, {{"nick", "ann"}}}, "nick=ann&labelinforead=0"},
        {{WebOperation::ReadZibs, {{"nick", "ann"}}}, "nick=ann&labelzibread=0"},
        {{WebOperation::AddZibs, {{"nick", "ann"}, {"R04", "-7"}}},
         "nick=ann&labelzibsave=0&R04=-7"},
        {{WebOperation::ReadGameRecord, {{"nick", "ann"}, {"pw", "x"}}},
         "nick=ann&pw=x&crdfalbest=0"},
        {{WebOperation::PostGameResult,
          {{"nick", "ann"},
           {"pw", "x"},
           {"crdfalkon", "1"},
           {"crdfalbest", "0"},
           {"crdfalrating", "-999,95"},
           {"crdfalses", "0"},
           {"crdfalkonl", "0"},
           {"crdfalscore", "0"},
           {"crdfalR1", "0"},
           {"crdfalR2", "#"}}},
         "nick=ann&pw=x&crdfalkon=1&crdfalbest=0&crdfalrating=-999.95&crdfalses=0&crdfalkonl=0&"
         "crdfalscore=0&crdfalR1=0&crdfalR2=#"},
        {{WebOperation::ReadTopTen, {}}, "crdfalkon=0"},
        {{WebOperation::ReadRatingPlace, {{"crdfalrating", "5,5"}}}, "crdfalrating=5.5"},
        {{WebOperation::ReadClubMembers, {}}, "label1=0"},
        {{WebOperation::ReadBoard, {{"gid", "38"}}}, "gid=38"},
        {{WebOperation::ReadPlayerBoard, {{"gid", "38"}, {"nick", "ann"}, {"city", "Riga"}}},
         "gid=38&nick=ann&city=Riga"},
        {{WebOperation::ReadBoardSize, {{"rgid", "38"}}}, "rgid=38"},
        {{WebOperation::PostBoardRecord,
          {{"gid", "38"},
           {"nick", "ann"},
           {"city", "Riga"},
           {"country", "1-026"},
           {"score", "600"},
           {"R7", "W"},
           {"R9", "#"},
           {"R10", "#"}}},
         "gid=38&nick=ann&city=Riga&country=1-026&score=600&R7=W&R8=5.7f&R9=#&R10=#*"},
        {{WebOperation::ReadTables, {{"gid", "38"}}}, "readtable10=38&gid=38"},
        {{WebOperation::SetSeat,
          {{"gid", "38"},
           {"num", "3"},
           {"can", "1"},
           {"nick", "ann"},
           {"score", "0"},
           {"kon", "0"},
           {"rating", "1500"},
           {"country", "1-026"},
           {"city", "Riga"},
           {"sex", "W"},
           {"ip", "10.1.1.1"}},
          1},
         "clienton1=0&gid=38&num=3&can=1&nick1=ann&score1=0&kon1=0&rating1=1500&"
         "country1=1-026&city1=Riga&sex1=W&ip1=10.1.1.1"},
        {{WebOperation::ReadSeatPlayer, {{"gid", "38"}, {"num", "3"}}, 2},
         "readclient2=0&gid=38&num=3"},
        {{WebOperation::ReadServerInfo, {{"gid", "38"}}}, "serverinforead=0&gid=38"},
        {{WebOperation::ReadTourRating, {{"nick", "ann"}}}, "readrating38=0&nick=ann"},
        {{WebOperation::ReadTourTopTen, {}, 1, 38, 'r'}, "top10r38=0&nick=z"},
        {{WebOperation::ReadTourPlace, {{"kon1", "4"}}, 1, 38, 'k'}, "placek38=0&kon1=4"},
        {{WebOperation::ReadUsageCounters, {{"gid", "38"}}}, "gid=38"},
        {{WebOperation::CountStart, {{"gid", "38"}, {"stat2", "0"}}}, "gid=38&stat1=1&stat2=0"},
        {{WebOperation::CountLike, {{"gid", "38"}, {"stat4", "ann"}}}, "gid=38&stat3=1&stat4=ann"},
        {{WebOperation::ReadDealCounters, {{"gid", "38"}}}, "gid=38"},
    };
    for (const CallCase& c : cases) {
        const WebRequest request = Made(c.input);
        const std::optional<std::string> body = WriteWebRequest(request);
        ASSERT_TRUE(body);
        EXPECT_EQ(*body, c.body);
        // The route alone is given to the reader, so it must tell the operation apart from the
        // body's own field names.
        const WebRoute route = OperationInfo(c.input.operation).route;
        const WebRequestReading read = ReadWebRequest(route, *body);
        ASSERT_TRUE(read.request) << *body << ": " << read.error;
        EXPECT_EQ(read.request->values, request.values) << *body;
        EXPECT_EQ(read.request->operation, c.input.operation) << *body;
    }
}

// PostGameCounters writes its R values after gid in the order given, and SaveAccountInfo puts its
// fixed labelinfosave=0 after nick and before the fourteen page fields, the last of which still
// reads back on the Account route.
TEST(WebCall, TheCountersAndTheAccountPageCarryEveryValue) {
    WebCallInput game{WebOperation::PostGameCounters, {{"gid", "38"}}};
    for (int i = 1; i <= 12; ++i) {
        game.values.emplace_back("R" + std::to_string(i), std::to_string(i));
    }
    EXPECT_EQ(Body(game).substr(0, 25), "gid=38&R1=1&R2=2&R3=3&R4=");
    WebCallInput page{WebOperation::SaveAccountInfo, {{"nick", "ann"}}};
    for (const char* name :
         {"namei", "name2", "about", "telephone", "emailo", "website", "skype", "ok", "vk",
          "telegram", "facebook", "twitter", "instagramm", "youtube"}) {
        page.values.emplace_back(name, name);
    }
    const std::string body = Body(page);
    EXPECT_EQ(body.substr(0, 48), "nick=ann&labelinfosave=0&namei=namei&name2=name2");
    const WebRequestReading read = ReadWebRequest(WebRoute::Account, body);
    ASSERT_TRUE(read.request) << read.error;
    EXPECT_EQ(read.request->Value("youtube"), "youtube");
}

// A missing value and a name the operation does not know each stop MakeWebCall with an error
// naming the field; a name given twice also yields no request.
TEST(WebCall, MissingAndUnknownFieldsAreRefusedBeforeAnyRequest) {
    EXPECT_EQ(MakeWebCall({WebOperation::SignIn, {{"nick", "ann"}}}).error, "missing field pw");
    EXPECT_EQ(MakeWebCall({WebOperation::ReadZibs, {{"nick", "ann"}, {"zibs", "1"}}}).error,
              "unknown field zibs");
    // A field given twice is one value too many.
    EXPECT_FALSE(MakeWebCall({WebOperation::ReadZibs, {{"nick", "a"}, {"nick", "b"}}}).request);
}

// Mend: a raw value holding "&", "=", "%" or "+" used to break the form or change on the way.
TEST(WebCall, RawValuesKeepAmpersandEqualsPercentAndPlus) {
    // The four characters that shape a form are written as %26, %3D, %25 and %2B and read back to
    // the original text.
    WebCallInput input{WebOperation::CountLike, {{"gid", "38"}, {"stat4", "a&b=c%d+e"}}};
    const std::string body = Body(input);
    EXPECT_EQ(body, "gid=38&stat3=1&stat4=a%26b%3Dc%25d%2Be");
    const WebRequestReading read = ReadWebRequest(WebRoute::Usage, body);
    ASSERT_TRUE(read.request) << read.error;
    EXPECT_EQ(read.request->Value("stat4"), "a&b=c%d+e");
    // Other escapes in a raw body stay as sent (older clients send raw values unescaped).
    const WebRequestReading old = ReadWebRequest(WebRoute::Usage, "gid=38&stat3=1&stat4=%41%2");
    ASSERT_TRUE(old.request) << old.error;
    // A cut-off escape such as the trailing "%2" does not make the reader refuse the body.
    EXPECT_EQ(old.request->Value("stat4"), "%41%2");
}

// Reads a reply text as the given operation's, through a request made from the input.
WebCallResult Reply(WebCallInput input, std::string_view reply) {
    return ReadWebCallReply(Made(std::move(input)), reply);
}

// Markers map to codes per operation: for an account "is" outranks "ok", so "okis" gives 1, and
// "no" or an empty reply gives 2; for a seat "is" gives 2 and "no" 1. A failed call gives each
// operation's refusal code, and AddZibs reports success as a flag, with "failed" as its result.
TEST(WebCallReply, MarkersGiveTheOperationsCodes) {
    struct Case {
        WebOperation operation;
        std::string_view reply;
        std::string result;
    };
    const WebCallInput seat{WebOperation::SetSeat,
                            {{"gid", "38"},
                             {"num", "3"},
                             {"can", "2"},
                             {"nick", "X"},
                             {"score", "0"},
                             {"kon", "0"},
                             {"rating", "0"},
                             {"country", "X"},
                             {"city", "X"},
                             {"sex", "M"},
                             {"ip", "X"}}};
    // RegisterAccount is only made with all fourteen fields present, so each is filled with "1".
    WebCallInput account{WebOperation::RegisterAccount, {}};
    for (const char* name : {"nick", "pw", "city", "country1", "country2", "sex", "email", "dater",
                             "R01", "R02", "R03", "R04", "R05", "R06"}) {
        account.values.emplace_back(name, "1");
    }
    for (const auto& [reply, code] :
         {std::pair{"ok", "0"}, {"is", "1"}, {"okis", "1"}, {"no", "2"}, {"", "2"}}) {
        EXPECT_EQ(Reply(account, reply).result, code) << reply;
    }
    for (const auto& [reply, code] : {std::pair{"ok", "0"}, {"is", "2"}, {"no", "1"}}) {
        EXPECT_EQ(Reply(seat, reply).result, code) << reply;
    }
    EXPECT_EQ(FailedWebCall(Made(account)).result, "2");
    EXPECT_EQ(FailedWebCall(Made(seat)).result, "1");
    const WebCallInput add{WebOperation::AddZibs, {{"nick", "a"}, {"R04", "5"}}};
    EXPECT_TRUE(Reply(add, "ok").success);
    EXPECT_FALSE(Reply(add, "no").success);
    EXPECT_EQ(Reply(add, "no").result, "failed");
}

// Members take the digits after the last "$" ("$12$34" gives 34), Zibs after the first ("$25$7"
// gives 25); no digits, a lone "$", a refusal or a failed call give -1, and a reply opening with
// "no" gives -1 even with digits after it.
TEST(WebCallReply, NumbersTakeTheDigitsAfterTheirDollar) {
    const WebCallInput members{WebOperation::ReadClubMembers, {}};
    EXPECT_EQ(Reply(members, "$57").result, "57");
    EXPECT_EQ(Reply(members, "$12$34").result, "34");
    EXPECT_EQ(Reply(members, "no").result, "-1");
    EXPECT_EQ(Reply(members, "$").result, "-1");
    EXPECT_EQ(FailedWebCall(Made(members)).result, "-1");
    // The Zibs are the digits after the first "$", and a refusal holds none.
    const WebCallInput zibs{WebOperation::ReadZibs, {{"nick", "ann"}}};
    EXPECT_EQ(Reply(zibs, "$25$7").result, "25");
    EXPECT_EQ(Reply(zibs, "$25").result, "25");
    EXPECT_FALSE(Reply(zibs, "no").success);
    EXPECT_EQ(Reply(zibs, "no$5").result, "-1");
}

// Mend: "no" anywhere in a sign-in reply used to fail it, so a player from Reno could never sign
// in again; only a "no" before the record counts.
TEST(WebCallReply, SignInReadsItsRecordAndFailsOnlyOnARefusal) {
    // A sign-in record follows "$" as space-separated words for city, both countries, sex, email,
    // the date and R01 to R06, so in the Reno reply 25 is the tenth word and lands in R04.
    const WebCallInput signIn{WebOperation::SignIn, {{"nick", "ann"}, {"pw", "x"}}};
    const WebCallResult reno =
        Reply(signIn, "$Reno 3-034 USA W nobody@example.org 13.12.2026 # # # 25 0 0");
    EXPECT_TRUE(reno.success);
    EXPECT_EQ(reno.Field("city"), "Reno");
    EXPECT_EQ(reno.Field("sex"), "W");
    EXPECT_EQ(reno.Field("email"), "nobody@example.org");
    EXPECT_EQ(reno.Field("R04"), "25");
    EXPECT_FALSE(Reply(signIn, "no").success);
    // A "no" at the start refuses even when a record follows it.
    EXPECT_FALSE(Reply(signIn, "no $Riga").success);

    // A short record leaves the rest at the presets; a word that is no number leaves its preset.
    const WebCallResult shortOne = Reply(signIn, "$Riga 1-026 Latvia Woman");
    // "Woman" is stored as "W"; fields past the fourth word keep their presets "#", "00.00.0000"
    // and "0".
    EXPECT_EQ(shortOne.Field("sex"), "W");
    EXPECT_EQ(shortOne.Field("email"), "#");
    EXPECT_EQ(shortOne.Field("dater"), "00.00.0000");
    EXPECT_EQ(shortOne.Field("R04"), "0");
    // "x12" is the tenth word, so R04 keeps its preset; a failed call carries the same presets.
    EXPECT_EQ(Reply(signIn, "$a b c d e f g h i x12 0 0").Field("R04"), "0");
    EXPECT_EQ(FailedWebCall(Made(signIn)).Field("sex"), "#");
}

TEST(WebCallReply, RecordsWithoutARecordFail) {
    // Mend: without a record the reply of a game record read would pass for a new account.
    const WebCallInput game{WebOperation::ReadGameRecord, {{"nick", "ann"}, {"pw", "x"}}};
    EXPECT_FALSE(Reply(game, "no").success);
    // A game record reads kon from the first word and rating from the third; a comma in the rating
    // becomes a point, a malformed number such as "1.2.3" gives "0", and R2 is the eighth word.
    const WebCallResult read = Reply(game, "$4 120 -245.75 0 4 120 0 #");
    EXPECT_TRUE(read.success);
    EXPECT_EQ(read.Field("kon"), "4");
    EXPECT_EQ(read.Field("rating"), "-245.75");
    EXPECT_EQ(Reply(game, "$1 0 12,5").Field("rating"), "12.5");
    EXPECT_EQ(Reply(game, "$1 0 1.2.3").Field("rating"), "0");
    EXPECT_EQ(read.Field("R2"), "#");

    // A refused tournament rating read gives score -1; a record gives rating as its third word.
    const WebCallInput tour{WebOperation::ReadTourRating, {{"nick", "ann"}}};
    EXPECT_EQ(Reply(tour, "no").Field("score"), "-1");
    EXPECT_EQ(Reply(tour, "$120 1 1516").Field("rating"), "1516");

    // Account info splits on "~": empty pieces and pieces past the end read as "", and a comma or
    // "no" inside the text does not fail it.
    const WebCallInput info{WebOperation::ReadAccountInfo, {{"nick", "ann"}}};
    const WebCallResult page = Reply(info, "$Ann~Lee~I play cards, no more~~~site");
    EXPECT_TRUE(page.success);
    EXPECT_EQ(page.Field("about"), "I play cards, no more");
    EXPECT_EQ(page.Field("website"), "site");
    EXPECT_EQ(page.Field("youtube"), "");
}

// Records are cut at "*" and named "n.field"; the result counts the records given, ten entries of
// five fields make 50, and a name past the tenth reads as "". An unfilled entry has an empty nick
// but sex "M" and rating "0".
TEST(WebCallReply, MultiRecordRepliesFillTenEntries) {
    const WebCallResult top =
        Reply({WebOperation::ReadTopTen, {}},
              "$1 ann Riga _ 1-026 W 12.5*$2 bob Oslo _ 1-035 M 3*$3 cid Rome _ 1-024 W -1.25*");
    EXPECT_EQ(top.result, "3");
    EXPECT_EQ(top.Field("1.nick"), "ann");
    EXPECT_EQ(top.Field("1.country"), "1-026");
    EXPECT_EQ(top.Field("3.rating"), "-1.25");
    EXPECT_EQ(top.Field("4.nick"), "");
    EXPECT_EQ(top.Field("10.sex"), "M");
    EXPECT_EQ(top.Field("10.rating"), "0");
    EXPECT_EQ(top.Field("11.nick"), "");
    EXPECT_EQ(top.fields.size(), 50u);

    // A board entry takes its score and R10 from the record; an unfilled one reads gid "100", nick
    // "#" and R10 "#*".
    const WebCallResult board = Reply({WebOperation::ReadBoard, {{"gid", "100"}}},
                                      "$1 100 7 bob 1-026 Riga M 5.7f 12:00 Hi_all*");
    EXPECT_EQ(board.Field("1.score"), "7");
    EXPECT_EQ(board.Field("1.R10"), "Hi_all");
    EXPECT_EQ(board.Field("2.gid"), "100");
    EXPECT_EQ(board.Field("2.R10"), "#*");
    EXPECT_EQ(board.Field("2.nick"), "#");
}

// A transport that records what it was asked and answers as told.
class FakeTransport : public WebTransport {
  public:
    // The transfer Post returns: a reply text, or nullopt with an error text, as the test sets it
    // before each call.
    WebTransfer answer;
    // Address, body and timeout of the last Post, for the test to inspect.
    std::string address;
    std::string body;
    std::chrono::milliseconds timeout{};

    // Records the call and returns the preset answer; nothing goes over a network.
    WebTransfer Post(const std::string& a, std::string_view b,
                     std::chrono::milliseconds t) override {
        address = a;
        body = b;
        timeout = t;
        return answer;
    }
};

// The client appends the route's path to its base, keeping the base's own path; a board read uses
// 3000 ms and sign-in uses kRequestTimeout.
TEST(WebClient, PostsToTheRouteWithItsTimeOutAndReadsTheReply) {
    FakeTransport transport;
    WebClient client(transport, "https://club.example/falbrin");
    transport.answer = {"$1 38 800 bob 1-026 Riga M 5.7f # #*", {}};
    const WebCallOutcome board = client.Call({WebOperation::ReadBoard, {{"gid", "38"}}});
    EXPECT_EQ(transport.address, "https://club.example/falbrin/board");
    EXPECT_EQ(transport.body, "gid=38");
    EXPECT_EQ(transport.timeout, 3000ms);
    EXPECT_EQ(board.result.Field("1.nick"), "bob");

    // A transport failure passes its error text to the outcome, and the result is a failed sign-in
    // holding its presets.
    transport.answer = {std::nullopt, "Couldn't connect to server"};
    const WebCallOutcome signIn = client.Call({WebOperation::SignIn, {{"nick", "a"}, {"pw", "b"}}});
    EXPECT_EQ(transport.address, "https://club.example/falbrin/account");
    EXPECT_EQ(transport.timeout, kRequestTimeout);
    EXPECT_EQ(signIn.error, "Couldn't connect to server");
    EXPECT_FALSE(signIn.result.success);
    EXPECT_EQ(signIn.result.Field("dater"), "00.00.0000");

    // Cleared so the check below shows whether the refused call reached the transport.
    transport.address.clear();
    const WebCallOutcome bad = client.Call({WebOperation::SignIn, {{"nick", "a"}}});
    // An input MakeWebCall refuses never reaches the transport; the outcome holds the field error
    // and a "failed" result with presets.
    EXPECT_EQ(bad.error, "missing field pw");
    EXPECT_EQ(bad.result.result, "failed");
    EXPECT_EQ(bad.result.Field("sex"), "#");
    EXPECT_TRUE(transport.address.empty());
}

// The built-in addresses are kept scrambled, so the port in them is written out apart from the
// service's default port: they must name the same one.
TEST(WebAddress, TheBuiltInAddressesUseTheServicesDefaultPort) {
    // The base built from the shared default port; every built-in address, the radio station's
    // included, must begin with it.
    const std::string local = "http://127.0.0.1:" + std::to_string(kDefaultServicePort);
    EXPECT_EQ(DefaultServiceBase(), local);
    EXPECT_EQ(BuiltInTopTenAddress(), local + "/board");
    EXPECT_EQ(BuiltInStatsAddress(), local + "/usage");
    EXPECT_TRUE(DefaultRadioState().URL.starts_with(local + "/"));
}

// An explicit address wins over the environment value, the second argument, which wins over the
// built-in base; an empty environment value counts as absent. Trailing slashes are dropped and the
// scheme's case kept. An unusable environment value gives an empty base and an error naming
// FALBRIN_SERVICE rather than the built-in base.
TEST(WebAddress, TheExplicitAddressThenTheEnvironmentThenTheBuiltInOne) {
    EXPECT_EQ(DefaultServiceBase(), "http://127.0.0.1:25680");
    EXPECT_EQ(ChooseServiceBase(std::nullopt, std::nullopt).base, "http://127.0.0.1:25680");
    EXPECT_EQ(ChooseServiceBase(std::nullopt, "").base, "http://127.0.0.1:25680");
    EXPECT_EQ(ChooseServiceBase(std::nullopt, "https://club.example/").base,
              "https://club.example");
    EXPECT_EQ(ChooseServiceBase("HTTP://127.0.0.1:8080/f//", "https://club.example").base,
              "HTTP://127.0.0.1:8080/f");
    const ServiceBaseChoice ftp = ChooseServiceBase(std::nullopt, "ftp://club.example");
    EXPECT_TRUE(ftp.base.empty());
    EXPECT_NE(ftp.error.find("FALBRIN_SERVICE"), std::string::npos) << ftp.error;
    // Refused forms: no host, an empty host before a path, no scheme, a blank, a query, a
    // fragment, a port without host and a file: scheme.
    for (const char* bad : {"http://", "http:///x", "club.example", "http://a b", "http://a?x=1",
                            "http://a#b", "http://:80", "file:///etc/passwd"}) {
        EXPECT_FALSE(NormalServiceBase(bad)) << bad;
    }
    // RouteAddress appends the route's path to the base.
    EXPECT_EQ(RouteAddress("http://h:1", WebRoute::Tournament), "http://h:1/tournament");
    EXPECT_EQ(RouteAddress("http://h:1", WebRoute::Stat), "http://h:1/stat");
}

}  // namespace
}  // namespace falbrin::net

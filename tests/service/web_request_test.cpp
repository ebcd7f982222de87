/*
 * Tests that the request wire format round-trips and is strict. For every operation and each of
 * three kinds, a sample request built from the operation's field layout is written by
 * WriteWebRequest, read back by ReadWebRequest on that operation's route, and must compare equal.
 * Tables then check that ReadWebRequest tells operations apart by route and field names alone,
 * taking seat, game number and kind from the names, and that malformed, mismatched or oversized
 * bodies are refused with a non-empty error. The remaining tests pin down form versus raw
 * decoding, the board post's closing star, FieldName's placeholders and DecodePath.
 */
#include "wire/web_request.h"

#include <gtest/gtest.h>

#include <string>

#include "common/cp1251.h"

namespace falbrin::net {
namespace {

// A value that fits the field: Cyrillic text, a negative number, a real with a point.
std::string SampleValue(const WebField& field) {
    // Each kind gets a value chosen so the round trip must carry something beyond plain digits or
    // letters: non-ASCII Windows-1251 bytes and an underscore for Text, a minus sign for Integer,
    // a decimal point for Real, zero for Flag.
    switch (field.kind) {
        case FieldKind::Text:
            return ToCp1251("Мо_x");
        case FieldKind::Integer:
            return "-12";
        case FieldKind::Real:
            return "3.25";
        case FieldKind::Flag:
            return "0";
    }
    // Reached only for a kind value outside the four cases; an empty value then makes the round
    // trip show the gap.
    return {};
}

// The values follow the layout's fields one for one and in order. Seat 2 and game number 38 are
// set only when some field name carries {s} or {g}; both are values the reader accepts, while seat
// 3 and a four-digit game number are refused in the table below.
WebRequest SampleRequest(const WebOperationInfo& info, char kind) {
    WebRequest r;
    r.operation = info.operation;
    for (const WebField& field : info.fields) {
        r.values.push_back(SampleValue(field));
        const std::string_view name = field.name;
        if (name.find("{s}") != std::string_view::npos) {
            r.seat = 2;
        }
        if (name.find("{g}") != std::string_view::npos) {
            r.gameNumber = 38;
        }
    }
    // Kind is kept only for these two operations because the identification table expects kind 0
    // back for every other one; setting it elsewhere would break the equality check.
    if (info.operation == WebOperation::ReadTourTopTen ||
        info.operation == WebOperation::ReadTourPlace) {
        r.kind = kind;
    }
    return r;
}

TEST(WebRequest, EveryOperationReadsBackWhatItsClientWrites) {
    for (const WebOperationInfo& info : WebOperations()) {
        // Every operation runs under all three kinds, and RequestLayout is given the kind as well,
        // so names holding a kind placeholder are tried with each letter.
        for (char kind : {'s', 'r', 'k'}) {
            const WebRequest sent = SampleRequest(RequestLayout(info.operation, kind), kind);
            const auto body = WriteWebRequest(sent);
            // An empty optional means the writer refused the sample, as it does when a value is
            // missing.
            ASSERT_TRUE(body) << info.name;
            // The body is read on the operation's own route, so the operation must be recovered
            // from the route and the field names alone.
            const WebRequestReading read = ReadWebRequest(info.route, *body);
            ASSERT_TRUE(read.request) << info.name << ": " << read.error << " in " << *body;
            // Equality requires each value to survive escaping and decoding unchanged, including
            // the Windows-1251 bytes and the minus sign.
            EXPECT_EQ(*read.request, sent) << info.name << " kind " << kind;
        }
    }
}

// One expected identification: what ReadWebRequest is given and the operation, seat, game number
// and kind it must derive, with 0 where the operation carries none.
struct Identification {
    WebRoute route;
    std::string body;
    WebOperation operation;
    int seat;
    int gameNumber;
    char kind;
};

TEST(WebRequest, TellsTheOperationFromRouteAndFieldNames) {
    // For example "top10r38=0&nick=z" on Tournament gives ReadTourTopTen with kind 'r' and game
    // 38, both from the first name. "gid=38" means ReadUsageCounters on Usage but ReadDealCounters
    // on Stat, so the route is part of the key.
    const Identification cases[] = {
        {WebRoute::Account, "nick=a&pw=b&label0=0", WebOperation::SignIn, 0, 0, 0},
        {WebRoute::Account, "nick=a&pw=b&crdfalbest=0", WebOperation::ReadGameRecord, 0, 0, 0},
        {WebRoute::Account, "crdfalkon=0", WebOperation::ReadTopTen, 0, 0, 0},
        {WebRoute::Account, "crdfalrating=12.5", WebOperation::ReadRatingPlace, 0, 0, 0},
        {WebRoute::Account, "label1=0", WebOperation::ReadClubMembers, 0, 0, 0},
        {WebRoute::Board, "gid=100", WebOperation::ReadBoard, 0, 0, 0},
        {WebRoute::Board, "rgid=38", WebOperation::ReadBoardSize, 0, 0, 0},
        {WebRoute::Usage, "gid=38", WebOperation::ReadUsageCounters, 0, 0, 0},
        {WebRoute::Stat, "gid=38", WebOperation::ReadDealCounters, 0, 0, 0},
        {WebRoute::Usage, "gid=38&stat3=1&stat4=Bob", WebOperation::CountLike, 0, 0, 0},
        {WebRoute::Tournament, "readtable10=38&gid=38", WebOperation::ReadTables, 0, 0, 0},
        {WebRoute::Tournament, "readclient2=0&gid=38&num=4", WebOperation::ReadSeatPlayer, 2, 0, 0},
        {WebRoute::Tournament, "readrating38=0&nick=x", WebOperation::ReadTourRating, 0, 38, 0},
        {WebRoute::Tournament, "top10r38=0&nick=z", WebOperation::ReadTourTopTen, 0, 38, 'r'},
        {WebRoute::Tournament, "placek38=0&kon1=5", WebOperation::ReadTourPlace, 0, 38, 'k'},
        {WebRoute::Tournament, "places38=0&score1=5", WebOperation::ReadTourPlace, 0, 38, 's'},
        {WebRoute::Tournament,
         "clienton1=0&gid=38&num=3&can=1&nick1=a&score1=0&kon1=0&rating1=0&country1=1-001&"
         "city1=c&sex1=M&ip1=1.2.3.4",
         WebOperation::SetSeat, 1, 0, 0},
    };
    for (const Identification& c : cases) {
        const WebRequestReading read = ReadWebRequest(c.route, c.body);
        ASSERT_TRUE(read.request) << c.body << ": " << read.error;
        EXPECT_EQ(read.request->operation, c.operation) << c.body;
        EXPECT_EQ(read.request->seat, c.seat) << c.body;
        EXPECT_EQ(read.request->gameNumber, c.gameNumber) << c.body;
        EXPECT_EQ(read.request->kind, c.kind) << c.body;
    }
}

// Each body must fail, covering the kMaxWebRequestBytes limit, pair syntax, field count, order and
// spelling, placeholder values, number forms and escapes.
TEST(WebRequest, RefusesWhatIsNotARequestOfTheRoute) {
    const std::pair<WebRoute, std::string> cases[] = {
        {WebRoute::Account, ""},
        {WebRoute::Account, std::string(kMaxWebRequestBytes + 1, 'a')},
        {WebRoute::Account, "nick"},                           // no "="
        {WebRoute::Account, "=a&pw=b&label0=0"},               // no name
        {WebRoute::Account, "ni ck=a&pw=b&label0=0"},          // not a name
        {WebRoute::Account, "nick=a&pw=b&label0=0&"},          // empty last pair
        {WebRoute::Board, "nick=a&pw=b&label0=0"},             // an account operation on /board
        {WebRoute::Account, "nick=a&pw=b"},                    // a field short
        {WebRoute::Account, "nick=a&pw=b&label0=0&x=1"},       // a field too many
        {WebRoute::Account, "pw=b&nick=a&label0=0"},           // fields out of order
        {WebRoute::Account, "NICK=a&pw=b&label0=0"},           // names are exact
        {WebRoute::Tournament, "readclient3=0&gid=38&num=4"},  // seat 3
        {WebRoute::Tournament, "top10x38=0&nick=z"},           // kind x
        {WebRoute::Tournament, "readrating3800=0&nick=x"},     // game number too long
        {WebRoute::Tournament,
         "clienton1=0&gid=38&num=3&can=1&nick2=a&score1=0&kon1=0&rating1=0&country1=1-001&"
         "city1=c&sex1=M&ip1=1.2.3.4"},           // seats differ
        {WebRoute::Board, "gid=3a"},              // not an integer
        {WebRoute::Board, "gid=1234567890"},      // too many digits
        {WebRoute::Account, "crdfalrating=1,5"},  // the point is the only separator
        {WebRoute::Account, "crdfalrating=1."},
        {WebRoute::Account, "nick=a%G1&pw=b&label0=0"},  // bad escape
        {WebRoute::Account, "nick=a%4&pw=b&label0=0"},   // cut escape
        {WebRoute::Account, "nick=a%0A&pw=b&label0=0"},  // a control character
        {WebRoute::Account, "nick=a%98&pw=b&label0=0"},  // the byte Windows-1251 leaves out
        {WebRoute::Account, "nick=" + std::string(25, 'n') + "&pw=b&label0=0"},  // too long
        {WebRoute::Board, "gid=100&nick=a&city=c&country=1-001&score=1&R7=M&R8=5.7f&R9=t&R10=a&b*"},
    };
    for (const auto& [route, body] : cases) {
        const WebRequestReading read = ReadWebRequest(route, body);
        // Both checks together require that every refusal comes with a reason.
        EXPECT_FALSE(read.request) << body;
        EXPECT_FALSE(read.error.empty()) << body;
    }
}

// The same kinds of escape are decoded for one operation and kept for another, so the decoding
// depends on which operation was identified.
TEST(WebRequest, DecodesEachOperationInItsOwnBodyForm) {
    // SignIn is a form: escapes and "+" are decoded into Windows-1251 bytes.
    auto read = ReadWebRequest(WebRoute::Account, "nick=%C8%E2%E0%ED+I&pw=a%26b%3D&label0=0");
    ASSERT_TRUE(read.request) << read.error;
    EXPECT_EQ(read.request->Value("nick"), ToCp1251("Иван I"));
    EXPECT_EQ(read.request->Value("pw"), "a&b=");

    // ReadPlayerBoard is raw: the bytes stand as sent, "%41" included.
    read = ReadWebRequest(WebRoute::Board, "gid=38&nick=" + ToCp1251("Иван") + "&city=%41+");
    ASSERT_TRUE(read.request) << read.error;
    EXPECT_EQ(read.request->Value("nick"), ToCp1251("Иван"));
    EXPECT_EQ(read.request->Value("city"), "%41+");
    EXPECT_EQ(read.request->Integer("gid"), 38);
}

// Only the final '*' of the last value goes; the colon and underscore in R9 and the score stay as
// sent.
TEST(WebRequest, BoardPostLosesItsClosingStarOnly) {
    const std::string body =
        "gid=100&nick=a&city=c&country=1-001&score=7&R7=M&R8=5.7f&R9=12:00_Falbrin&R10=hi*";
    const auto read = ReadWebRequest(WebRoute::Board, body);
    ASSERT_TRUE(read.request) << read.error;
    EXPECT_EQ(read.request->Value("R10"), "hi");
    EXPECT_EQ(read.request->Value("R9"), "12:00_Falbrin");
    EXPECT_EQ(read.request->Integer("score"), 7);
}

// The raw writer escapes only '&', '=', '%' and '+', as %26, %3D, %25 and %2B, leaving the blank
// alone. Because '%' itself is escaped, "%41" is written as "%2541" and reads back as "%41", not
// decoded again.
TEST(WebRequest, RawBodyEscapesOnlyItsFourSeparators) {
    WebRequest r{WebOperation::CountLike, 0, 0, 0, {"38", "1", "a&b=c%d+e f%41"}};
    const auto body = WriteWebRequest(r);
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, "gid=38&stat3=1&stat4=a%26b%3Dc%25d%2Be f%2541");
    const auto read = ReadWebRequest(WebRoute::Usage, *body);
    ASSERT_TRUE(read.request) << read.error;
    EXPECT_EQ(read.request->Value("stat4"), "a&b=c%d+e f%41");
    // CountLike takes three values; with two, WriteWebRequest returns nothing.
    r.values = {"38", "1"};
    EXPECT_FALSE(WriteWebRequest(r));  // a value short
}

// {k} takes the kind letter, {s} the seat and {g} the game number; a name without placeholders
// ignores all three.
TEST(WebRequest, FieldNamesFillTheirPlaceholders) {
    EXPECT_EQ(FieldName("top10{k}{g}", 0, 38, 'k'), "top10k38");
    EXPECT_EQ(FieldName("nick{s}", 2, 0, 0), "nick2");
    EXPECT_EQ(FieldName("gid", 1, 38, 's'), "gid");
}

// The query from '?' on is dropped and %xx is decoded, but '+' stays '+'; a cut or non-hex escape
// gives nullopt.
TEST(WebRequest, APathIsDecodedWithoutItsQuery) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"/music/Falbrin~Last_Trick.mp3", "/music/Falbrin~Last_Trick.mp3"},
        {"/music/Falbrin%7ELast%20Trick.mp3?x=1", "/music/Falbrin~Last Trick.mp3"},
        {"/a+b", "/a+b"},
        {"/bad%2", std::nullopt},
        {"/bad%zz", std::nullopt},
    };
    for (const auto& [target, path] : cases) {
        EXPECT_EQ(DecodePath(target), path) << target;
    }
}

}  // namespace
}  // namespace falbrin::net

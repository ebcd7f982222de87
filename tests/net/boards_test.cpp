// The world top ten's and the games chat's plain rules: ratings with three decimals and a comma,
// the views and platform boards, board replies read into entries (short and failed replies
// included), the stamp of a post, the notice file and the rows,
// the check counter, and the usage counters of a finished game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/games_chat.h"
#include "client/usage_counters.h"
#include "client/world_top_ten.h"
#include "common/cp1251.h"

namespace falbrin::net {
namespace {

// The result of a call whose reply came in.
WebCallResult Read(const WebCallInput& input, std::string_view reply) {
    // Builds the request from the input, then reads the given reply text against it; if building
    // fails, the error is reported and a default WebCallResult is returned, so the test's later
    // checks fail instead of dereferencing nothing.
    const WebCallMaking made = MakeWebCall(input);
    EXPECT_TRUE(made.request) << made.error;
    return made.request ? ReadWebCallReply(*made.request, reply) : WebCallResult{};
}

TEST(WorldTopTen, RatingsShowThreeDecimalsWithAComma) {
    // The cases cover rounding at the third decimal: -0.0004 rounds to zero and shows no minus
    // sign, 1.23456 rounds up to 1,235, and 99.9995 carries into a new digit as 100,000.
    const std::vector<std::pair<double, std::string>> cases = {
        {12.5, "12,500"},  {7, "7,000"},       {0, "0,000"},         {-0.0004, "0,000"},
        {-3.25, "-3,250"}, {1.23456, "1,235"}, {99.9995, "100,000"},
    };
    for (const auto& [rating, text] : cases) {
        EXPECT_EQ(RatingText(rating), text) << rating;
    }
}

TEST(WorldTopTen, ViewsReadTheirSourcesAndThePictureKeepsABoardView) {
    EXPECT_EQ(ViewOf(1).source, ViewSource::AccountRatings);
    EXPECT_EQ(ViewOf(2).board, 338);
    EXPECT_EQ(ViewOf(3).board, 38);
    EXPECT_EQ(ViewOf(4).board, 138);
    EXPECT_EQ(ViewOf(5).source, ViewSource::Tournament);
    EXPECT_EQ(ViewOf(6).source, ViewSource::LocalComputer);
    EXPECT_EQ(ViewOf(7).title, "WINDOWS. NET GAMES");
    // View numbers outside the views, 0 and 8 here, both fall back to view 3.
    EXPECT_EQ(ViewOf(0).number, 3);
    EXPECT_EQ(ViewOf(8).number, 3);
    for (int current = 1; current <= kViewCount; ++current) {
        // Only the three board views, 2 to 4, are kept for the picture; every other view, say 5,
        // gives 3.
        EXPECT_EQ(PictureView(current), current >= 2 && current <= 4 ? current : 3) << current;
    }
    // Platforms map to boards in their own order: platform 1 reads board 38 (view 3), 2 reads 138
    // (view 4), 3 reads 338 (view 2).
    EXPECT_EQ(PlatformBoard(1), 38);
    EXPECT_EQ(PlatformBoard(2), 138);
    EXPECT_EQ(PlatformBoard(3), 338);
}

TEST(WorldTopTen, BoardRepliesFillTheirEntriesAndLeaveTheRestEmpty) {
    // Each entry runs from "$" to "*", its fields split by spaces: place, board, score, nick,
    // country, city, sex, an unchecked field, stamp, text; "#" stands in the second entry's empty
    // stamp and text.
    const WebCallResult result = Read({WebOperation::ReadBoard, {{"gid", "38"}}},
                                      "$1 38 800 bob 1-026 Riga M 5.7f 12:00_Falbrin hi_there*"
                                      "$2 38 600 ann 3-034 Reno W 5.7f # #*");
    const std::vector<BoardEntry> entries = BoardEntries(result);
    ASSERT_EQ(entries.size(), 10U);
    EXPECT_EQ(entries[0].place, 1);
    EXPECT_EQ(entries[0].score, 800);
    EXPECT_EQ(entries[0].nick, "bob");
    EXPECT_EQ(entries[0].country, "1-026");
    EXPECT_EQ(entries[0].city, "Riga");
    EXPECT_EQ(entries[0].sex, "M");
    EXPECT_EQ(entries[0].stamp, "12:00_Falbrin");
    EXPECT_EQ(entries[0].text, "hi_there");
    EXPECT_EQ(entries[1].nick, "ann");
    EXPECT_EQ(entries[1].city, "Reno");
    // Places past the reply's two entries are still filled up to ten, each Empty and with the text
    // "#*".
    for (std::size_t i = 2; i < entries.size(); ++i) {
        EXPECT_TRUE(entries[i].Empty()) << i;
        EXPECT_EQ(entries[i].text, "#*");
    }
    // A failed read gives ten empty entries.
    const WebCallMaking made = MakeWebCall({WebOperation::ReadBoard, {{"gid", "38"}}});
    ASSERT_TRUE(made.request);
    // A call whose reply never came still yields entries, every one Empty.
    for (const BoardEntry& e : BoardEntries(FailedWebCall(*made.request))) {
        EXPECT_TRUE(e.Empty());
    }
}

TEST(WorldTopTen, TopTenAndTournamentRepliesFillTheirEntries) {
    // Top-ten rows use another field order than board entries: place, nick, city, an unchecked
    // field, country, sex, rating.
    const WebCallResult ratings = Read({WebOperation::ReadTopTen, {}},
                                       "$1 ann Riga x 1-026 W 12.5*$2 bob Oslo x 1-035 M 7*"
                                       "$3 cy Rome x 1-024 M bad*");
    const std::vector<RatingEntry> top = RatingEntries(ratings);
    EXPECT_EQ(top[0].nick, "ann");
    EXPECT_EQ(top[0].sex, "W");
    EXPECT_DOUBLE_EQ(top[0].rating, 12.5);
    EXPECT_EQ(top[1].country, "1-035");
    EXPECT_DOUBLE_EQ(top[1].rating, 7);
    EXPECT_DOUBLE_EQ(top[2].rating, 0);  // not a number
    // Rows past the reply's three are Empty yet read "M" as their sex.
    for (std::size_t i = 3; i < top.size(); ++i) {
        EXPECT_TRUE(top[i].Empty());
        EXPECT_EQ(top[i].sex, "M");
    }
    const WebCallMaking tour = MakeWebCall({WebOperation::ReadTourTopTen, {}});
    ASSERT_TRUE(tour.request) << tour.error;
    const std::vector<TournamentEntry> players =
        TournamentEntries(ReadWebCallReply(*tour.request, "$1 ann 500 12 40 1-026 Riga W*"));
    EXPECT_EQ(players[0].Value('s'), 500);
    EXPECT_EQ(players[0].Value('k'), 12);
    EXPECT_EQ(players[0].Value('r'), 40);
    EXPECT_TRUE(players[1].Empty());
}

TEST(GamesChat, StampsKeepOnlyWhatABoardTakes) {
    // The stamp joins time, date and name with "_", turning ':', ' ' and '/' into "_"; with no
    // name given it ends in "Falbrin". It comes back in cp1251, so FromCp1251 turns it back before
    // comparing.
    EXPECT_EQ(ChatStamp("18:05", "13.12.2026"), "18_05_13.12.2026_Falbrin");
    EXPECT_EQ(FromCp1251(ChatStamp("6:05 PM", "13/12/26", "Фальбрин")),
              "6_05_PM_13_12_26_Фальбрин");
    EXPECT_EQ(ChatStamp("", ""), "__Falbrin");
}

TEST(GamesChat, NoticeFileRoundTripsAndReadsDamagedLinesSafely) {
    const ChatNotice notice{57, true, false};
    // The file holds three CRLF lines: the number, then each flag as 1 or 0; a default notice
    // writes 1 as its number.
    EXPECT_EQ(WriteChatNotice(notice), "57\r\n1\r\n0\r\n");
    EXPECT_EQ(ReadChatNotice(WriteChatNotice(notice)), notice);
    EXPECT_EQ(WriteChatNotice(ChatNotice{}), "1\r\n0\r\n0\r\n");
    // Plain "\n" endings are read too; a line that is not a whole number (a leading x or space, an
    // overflow, "yes") or is missing gives 0 or false for that field alone, and empty text gives
    // number 0 although the default notice writes 1.
    const std::vector<std::pair<std::string, ChatNotice>> cases = {
        {"12\n0\n1\n", {12, false, true}},
        {"x12\n1\n1", {0, true, true}},
        {"", {0, false, false}},
        {"99999999999999999999\n1\n", {0, true, false}},
        {"5\r\n 1\r\nyes\r\n", {5, false, false}},
    };
    for (const auto& [text, read] : cases) {
        EXPECT_EQ(ReadChatNotice(text), read) << text;
    }
}

TEST(GamesChat, RowsAndTheCheckEveryNinetyTicks) {
    // With the flag set the order turns over: 1 gives 10 and 10 gives 1.
    EXPECT_EQ(ChatRow(1, false), 1);
    EXPECT_EQ(ChatRow(1, true), 10);
    EXPECT_EQ(ChatRow(10, true), 1);
    ChatCheckCounter counter;
    // A check comes due on the 90th tick without news, after 89 quiet ones.
    for (int tick = 1; tick < 90; ++tick) {
        EXPECT_FALSE(counter.Tick(false)) << tick;
    }
    EXPECT_TRUE(counter.Tick(false));
    for (int tick = 0; tick < 200; ++tick) {
        EXPECT_FALSE(counter.Tick(true));  // new messages found: no more checks
    }
    // The run of ticks with news started the count over, so again 89 ticks pass before a check.
    for (int tick = 1; tick < 90; ++tick) {
        EXPECT_FALSE(counter.Tick(false));
    }
    EXPECT_TRUE(counter.Tick(false));
}

TEST(UsageCounters, AFinishedGameRaisesItsCounters) {
    using A = std::array<long long, 12>;
    // Counters not named are zero. A negative score goes to the fourth counter as its size, a
    // positive one to the third; the second is raised for 20 and 40 games but not 7. A network
    // game counts only with its flag set, an online table only when its last value is 1.
    const std::vector<std::pair<FinishedGame, A>> cases = {
        {{CountedGame::Computer, 7, 120}, A{1, 0, 120, 0}},
        {{CountedGame::Account, 40, -300}, A{1, 1, 0, 300}},
        {{CountedGame::Computer, 20, 0}, A{1, 1, 0, 0}},
        {{CountedGame::Network, 3, 50, true}, A{0, 0, 0, 0, 1}},
        {{CountedGame::Network, 3, 50, false}, A{}},
        {{CountedGame::OnlineTable, 3, 50, false, 1}, A{0, 0, 0, 0, 0, 1}},
        {{CountedGame::OnlineTable, 3, 50, false, 2}, A{}},
    };
    for (const auto& [game, counters] : cases) {
        EXPECT_EQ(GameCounters(game), counters) << static_cast<int>(game.kind);
    }
    // The body names board 38 and sends R1 to R12 in order; the score of -40 shows as R4=40.
    const WebCallMaking made = MakeWebCall(GameCountersCall({CountedGame::Computer, 20, -40}));
    ASSERT_TRUE(made.request) << made.error;
    EXPECT_EQ(WriteWebRequest(*made.request).value_or(""),
              "gid=38&R1=1&R2=1&R3=0&R4=40&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0");
}

TEST(UsageCounters, DealCountersCarryTheGameAloneAndReadBackTheSums) {
    // Index i of the 31 values is sent as R(i+1), and R32 to R40 go out as 0.
    std::array<long long, 31> game{};
    game[0] = 2;    // the computer's marriages
    game[26] = 1;   // one game
    game[30] = 87;  // the human's trick points
    const WebCallMaking made = MakeWebCall(DealCountersCall(game));
    ASSERT_TRUE(made.request) << made.error;
    const std::string body = WriteWebRequest(*made.request).value_or("");
    EXPECT_EQ(body.substr(0, 17), "gid=38&R1=2&R2=0&");
    EXPECT_NE(body.find("&R27=1&"), std::string::npos);
    EXPECT_NE(body.find("&R31=87&R32=0&"), std::string::npos);
    EXPECT_EQ(body.substr(body.size() - 6), "&R40=0");

    const WebCallMaking read = MakeWebCall({WebOperation::ReadDealCounters, {{"gid", "38"}}});
    ASSERT_TRUE(read.request);
    // The reply lists 10, 20, ... 400; the sums come back in that order, so index 30 holds 310.
    std::string reply = "$";
    for (int i = 1; i <= 40; ++i) {
        reply += std::to_string(i * 10) + " ";
    }
    const auto sums = WorldDealCounters(ReadWebCallReply(*read.request, reply));
    ASSERT_TRUE(sums);
    EXPECT_EQ((*sums)[0], 10);
    EXPECT_EQ((*sums)[30], 310);
    // A failed read gives no sums at all rather than zeros.
    EXPECT_FALSE(WorldDealCounters(FailedWebCall(*read.request)));
}

}  // namespace
}  // namespace falbrin::net

/*
 * Tests the bookkeeping after a game: the rating formula, how the current player is built, the
 * account board bonus, UpdateAfterGame and ChangeMemberName. UpdateAfterGame rewrites the club
 * profile, appends a history record and drives a fixed order of hook calls. Recorder stands in for
 * the hooks: it logs each call as a string and answers from its public fields, so each test sets
 * those fields first and then compares the whole call log. AfterGameTest gives each test a temp
 * folder holding Falbrin.clb and a fixed HistoryStamp, and reads back the profile and the first
 * history file once the update is done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/after_game.h"
#include "records/club.h"
#include "records/fixed_fields.h"
#include "records/history_files.h"
#include "tests/records/profile_fixture.h"
#include "tests/records/temp_folder.h"

namespace falbrin::records {
namespace {

// Hooks that note every call and answer from fields.
class Recorder : public AfterGameHooks {
  public:
    std::vector<std::string> calls;
    std::optional<double> account_rating;
    std::optional<std::pair<long long, double>> server_score;
    bool account_series_complete = false;
    // PostBoardRecord pops the front entry on each call, so this must hold at least as many
    // replies as posts the test makes.
    std::vector<std::optional<int>> board_replies;  // one per post
    bool zibs_ok = true;
    // AskYesNo answers with this once and then clears it, so the first question gets yes and every
    // later one gets no.
    bool repeat = true;
    std::vector<SeriesEnd> ends;

    void RestoreMenuAfterRecording() override { calls.push_back("restore"); }
    void HideTable() override { calls.push_back("hide"); }
    void ShowWaitPlate(bool shown) override { calls.push_back(shown ? "wait" : "unwait"); }
    void PostAccountGameEnd() override { calls.push_back("account-end"); }
    std::optional<double> AccountRating() override { return account_rating; }
    std::optional<std::pair<long long, double>> OnlineServerScore() override {
        calls.push_back("server-score");
        return server_score;
    }
    void PostGameCounters(GameKind, long long) override { calls.push_back("counters"); }
    void PlaySound(std::string_view name) override { calls.push_back(std::string(name)); }
    void ShowError(const std::string& text) override { calls.push_back("error " + text); }
    void CloseNetworkConnection() override { calls.push_back("close"); }
    void ShowEndOfGame(const SeriesEnd& end) override {
        calls.push_back("end-window");
        ends.push_back(end);
    }
    void ShowWorldTopTenWriter(long long score) override {
        calls.push_back("world-top " + std::to_string(score));
    }
    bool AccountSeriesComplete() override { return account_series_complete; }
    long long AccountSeriesScore() override { return 640; }
    std::optional<int> PostBoardRecord(long long) override {
        calls.push_back("board");
        // The front is read before it is erased, so each reply is returned once and in order.
        const auto reply = board_replies.front();
        board_replies.erase(board_replies.begin());
        return reply;
    }
    bool AddZibs(int zibs) override {
        calls.push_back("zibs " + std::to_string(zibs));
        return zibs_ok;
    }
    void ReadZibs() override { calls.push_back("read-zibs"); }
    bool AskYesNo(const std::string&) override {
        calls.push_back("ask");
        const bool answer = repeat;
        repeat = false;
        return answer;
    }
    void EndAccountPlay() override { calls.push_back("end-play"); }
    void ReturnToMenu() override { calls.push_back("menu"); }
};

using Calls = std::vector<std::string>;

// The rows fit (old rating × (games − 1) + result / 20) / games, held within ±99.99. For example,
// {4, 2.5, 0} gives (7.5 + 0) / 4 = 1.875, and {1, 0, 3000} would give 150, which is held at
// 99.99.
TEST(Rating, RunningAverageOfTheResultOverTwenty) {
    struct Case {
        long long games;
        double old_rating;
        long long result;
        double rating;
    };
    const Case cases[] = {
        {1, 0, 200, 10},     {2, 10, -200, 0},      {3, 1, 30, 1.166667},
        {1, 0, 3000, 99.99}, {1, 0, -3000, -99.99}, {4, 2.5, 0, 1.875},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(NewRating(c.games, c.old_rating, c.result), c.rating) << c.games;
    }
}

TEST(Players, NewAndMemberValues) {
    const CurrentPlayer n = NewPlayer("Anna", "abc");
    // NewPlayer pads the name to 20 characters and starts at one game, which is the game being
    // filed.
    EXPECT_EQ(n.slot, kNewPlayerSlot);
    EXPECT_EQ(n.name, "Anna                ");
    EXPECT_EQ(n.games, 1);
    EXPECT_TRUE(PasswordMatches("abc", n.passwordCode));
    // The line stores 19 games but the player gets 20, so the game just played is already counted.
    const auto m = MemberPlayer(LineOf({"Bob", 4.5, 19, -70}, "xy"), 3);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->slot, 3);
    EXPECT_EQ(m->games, 20);
    EXPECT_DOUBLE_EQ(m->rating, 4.5);
    EXPECT_EQ(m->seriesScore, -70);
    // An empty member line yields no player.
    EXPECT_FALSE(MemberPlayer(kEmptyMemberLine, 2));
}

TEST(AccountBoard, Bonus) {
    // Place 1 gets 25, places 2 to 10 get 10, and place 11 and place 0 get nothing.
    const std::pair<int, int> cases[] = {{1, 25}, {2, 10}, {10, 10}, {11, 0}, {0, 0}};
    for (const auto& [place, bonus] : cases) {
        EXPECT_EQ(AccountBoardBonus(place), bonus) << place;
    }
}

class AfterGameTest : public TempFolderTest {
  protected:
    AfterGameSetup SetupFor(GameKind kind) {
        AfterGameSetup setup;
        setup.kind = kind;
        setup.programFolder = folder();
        // The profile sits in the program folder, which is where History later looks for history
        // file 1.
        setup.profilePath = folder() / "Falbrin.clb";
        // The stamp's hour and minute appear in the record as "21:07".
        setup.stamp = HistoryStamp{21, 7, "12.12.2026"};
        return setup;
    }
    void WriteClub(const ProfileFile& file) {
        WriteAll(folder() / "Falbrin.clb", FormatProfile(file));
    }
    ProfileFile Club() { return ParseProfile(ReadAll(folder() / "Falbrin.clb")); }
    std::vector<HistoryRecord> History() {
        const HistoryScan scan = ScanHistory(ReadAll(HistoryFilePath(folder(), 1)));
        EXPECT_TRUE(scan.valid());
        std::vector<HistoryRecord> records;
        for (const std::string& line : scan.records) {
            records.push_back(SplitRecordLine(line));
        }
        return records;
    }
};

// A result of 200 over one game gives a rating of 10. That falls between A (20) and B (5), so Anna
// is filed at slot 2. Unlike the next test, this setup leaves saveGamesAsGif unset, and its log
// has no "restore".
TEST_F(AfterGameTest, NewPlayerAgainstTheComputer) {
    WriteClub(ClubOf({{"A", 20}, {"B", 5}}));
    Recorder hooks;
    const AfterGameResult r =
        UpdateAfterGame(200, NewPlayer("Anna", "pw"), SetupFor(GameKind::kComputer), hooks);
    EXPECT_EQ(r.rating, 10);
    EXPECT_EQ(r.slot, 2);
    EXPECT_FALSE(r.seriesComplete);
    EXPECT_EQ(hooks.calls, (Calls{"hide", "wait", "unwait", "counters", "WKoGood", "close",
                                  "end-play", "menu"}));
    EXPECT_EQ(NamesOf(Club()), (std::vector<std::string>{"A", "Anna", "B", "-", "-"}));
    // The rewritten profile must still pass the checksum check.
    EXPECT_EQ(CheckProfileBytes(ReadAll(folder() / "Falbrin.clb"), true), ProfileFault::kNone);
    const auto history = History();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].players, "Anna");
    EXPECT_EQ(history[0].result, "200");
    // The rating is filed with a decimal comma and two decimals.
    EXPECT_EQ(history[0].rating, "10,00");
    EXPECT_EQ(history[0].kind, "L");
    EXPECT_EQ(history[0].time, "21:07");
}

// The member has a series score of 300 and plays −50, so the series ends at 250. Going from 19 to
// 20 games or from 39 to 40 completes a series, while 18 to 19 does not. A completed series puts
// 250 at top-ten place 2, below 500 and above 100, and resets the series column to 0. Otherwise
// the series keeps 250 and place 2 keeps the fixture's "Top2" line.
TEST_F(AfterGameTest, TwentiethGameEntersTheTopTenAndNineteenthDoesNot) {
    struct Case {
        long long games_before;
        bool complete;
    };
    for (const Case c : {Case{19, true}, Case{18, false}, Case{39, true}}) {
        SCOPED_TRACE(c.games_before);
        WriteClub(ClubOf({{"A", 20}, {"Me", 1, c.games_before, 300}}, {500, 100}));
        // MemberPlayer adds the current game, so games_before of 19 makes this the 20th game.
        const auto me = MemberPlayer(Club().member(2), 2);
        Recorder hooks;
        AfterGameSetup setup = SetupFor(GameKind::kComputer);
        setup.saveGamesAsGif = true;
        const AfterGameResult r = UpdateAfterGame(-50, *me, setup, hooks);
        EXPECT_EQ(r.seriesComplete, c.complete);
        const ProfileFile club = Club();
        EXPECT_EQ(NamesOf(club), (std::vector<std::string>{"A", "Me", "-", "-", "-"}));
        // The games column grows by exactly one in every case.
        EXPECT_EQ(NumberAt(club.member(2), kGamesColumn, kGamesWidth), c.games_before + 1);
        if (c.complete) {
            EXPECT_EQ(r.topTenPlace, 2);
            EXPECT_EQ(club.topTen(2), FormatTopTenLine("Me", 250));
            EXPECT_EQ(NumberAt(club.member(2), kSeriesColumn, kSeriesWidth), 0);
            EXPECT_EQ(hooks.calls, (Calls{"restore", "hide", "wait", "unwait", "counters", "close",
                                          "end-window", "world-top 250", "end-play", "menu"}));
            ASSERT_EQ(hooks.ends.size(), 1u);
            EXPECT_EQ(hooks.ends[0].place, 2);
            EXPECT_EQ(hooks.ends[0].score, 250);
        } else {
            EXPECT_EQ(r.topTenPlace, 0);
            EXPECT_EQ(club.topTen(2), FormatTopTenLine("Top2", 100));
            EXPECT_EQ(NumberAt(club.member(2), kSeriesColumn, kSeriesWidth), 250);
            EXPECT_EQ(hooks.calls, (Calls{"restore", "hide", "wait", "unwait", "counters",
                                          "WKoBads", "close", "end-play", "menu"}));
        }
    }
}

// An account game takes its rating from the hook (1510) and leaves the club file byte for byte as
// it was. The first board post fails and the user's yes repeats it. The second post returns place
// 1, which is worth 25 zibs. AddZibs fails, so the end window reports 0 bonus zibs, yet
// "read-zibs" is still called.
TEST_F(AfterGameTest, AccountGameLeavesTheClubAndPostsTheSeries) {
    const ProfileFile club = ClubOf({{"A", 20}});
    WriteClub(club);
    Recorder hooks;
    hooks.account_rating = 1510;
    hooks.account_series_complete = true;
    hooks.board_replies = {std::nullopt, 1};  // fails once, the user repeats
    hooks.zibs_ok = false;
    CurrentPlayer player = NewPlayer("Nick", "");
    player.slot = kAccountSlot;
    const AfterGameResult r = UpdateAfterGame(0, player, SetupFor(GameKind::kAccount), hooks);
    EXPECT_EQ(r.rating, 1510);
    // The formatted text is compared, so any rewrite that changed content would show here.
    EXPECT_EQ(FormatProfile(Club()), FormatProfile(club));
    EXPECT_EQ(hooks.calls,
              (Calls{"hide", "wait", "account-end", "unwait", "counters", "close", "board", "ask",
                     "board", "zibs 25", "read-zibs", "end-window", "end-play", "menu"}));
    ASSERT_EQ(hooks.ends.size(), 1u);
    EXPECT_EQ(hooks.ends[0].bonusZibs, 0);  // adding them failed
    EXPECT_EQ(History()[0].kind, "A");
    EXPECT_EQ(History()[0].rating, "1510,00");
}

// The server answers a score of 1130 and a rating of 1377.5. With a series score of 1000, the
// filed result is 1130 − 1000 = 130, which replaces the 90 passed in. The club stays all free
// slots.
TEST_F(AfterGameTest, OnlineServerGameFilesTheScoreChange) {
    WriteClub(ClubOf({}));
    Recorder hooks;
    hooks.server_score = {{1130, 1377.5}};
    CurrentPlayer player = NewPlayer("Seat", "");
    player.slot = kOnlineServerSlot;
    player.seriesScore = 1000;
    AfterGameSetup setup = SetupFor(GameKind::kOnlineServer);
    setup.historyPlayers = JoinSeatNames({"Seat  ", "Other "});
    const AfterGameResult r = UpdateAfterGame(90, player, setup, hooks);
    EXPECT_EQ(r.result, 130);
    EXPECT_EQ(NamesOf(Club()), (std::vector<std::string>{"-", "-", "-", "-", "-"}));
    const auto history = History();
    // The padded seat names, given as Seat then Other, are filed trimmed as "Other/Seat".
    EXPECT_EQ(history[0].players, "Other/Seat");
    EXPECT_EQ(history[0].result, "130");
    EXPECT_EQ(history[0].rating, "1377,50");
    EXPECT_EQ(history[0].kind, "T");
}

// With no server answer, the result passed in (90) is filed as it is, and the rating column holds
// "?" rather than the player's 1500.
TEST_F(AfterGameTest, OnlineServerGameWithoutTheServiceFilesNoMadeUpRating) {
    WriteClub(ClubOf({}));
    Recorder hooks;  // the tournament service does not answer
    CurrentPlayer player = NewPlayer("Seat", "");
    player.slot = kOnlineServerSlot;
    player.seriesScore = 1000;
    player.rating = 1500;  // the tournament's rating, on another scale than the club's
    AfterGameSetup setup = SetupFor(GameKind::kOnlineServer);
    setup.historyPlayers = JoinSeatNames({"Seat  ", "Other "});
    const AfterGameResult r = UpdateAfterGame(90, player, setup, hooks);
    EXPECT_EQ(r.result, 90);
    const auto history = History();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].result, "90");
    EXPECT_EQ(history[0].rating, "?");
    EXPECT_EQ(history[0].kind, "T");
}

// Member 3, "C" with a rating of 3, is renamed and filed again. Its rating equals B's, so it goes
// above B and the returned slot is 2.
TEST_F(AfterGameTest, ChangedNameIsFiledAgainAndItsSlotFollows) {
    WriteClub(ClubOf({{"A", 5}, {"B", 3}, {"C", 3}}));
    const ChangeNameResult r =
        ChangeMemberName(folder() / "Falbrin.clb", 3, "Cecil", EncodePassword("new"), true);
    EXPECT_TRUE(r.write.written);
    EXPECT_EQ(r.slot, 2);  // equal to B's rating: filed above B
    const ProfileFile club = Club();
    EXPECT_EQ(NamesOf(club), (std::vector<std::string>{"A", "Cecil", "B", "-", "-"}));
    // The new password code is stored in 15 columns starting at kPasswordColumn.
    EXPECT_TRUE(PasswordMatches("new", Columns(club.member(2), kPasswordColumn, 15)));
    // Slot 6 lies beyond the club, so the slot comes back unchanged.
    EXPECT_EQ(ChangeMemberName(folder() / "Falbrin.clb", 6, "X", "", true).slot, 6);
    EXPECT_EQ(NameChangedMessage("Cecil"),
              "Your name and/or the password were successfully changed!\nNew name: Cecil");
}

}  // namespace
}  // namespace falbrin::records

/*
 * Tests the statistics file: its checksum, its bytes as written, which edits the check catches,
 * and how a finished game is added to it. The file holds 31 figures, one per line, and then a
 * checksum line; games against the strong computer player add a count and a checksum of its own
 * after that. The fixture tests write a file into a fresh folder, let AddGameToStatistics change
 * it, and read it back through ParseStatistics.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "records/file_messages.h"
#include "records/statistics.h"
#include "records/text_lines.h"
#include "tests/records/temp_folder.h"

namespace falbrin::records {
namespace {

// Index 1 holds the computer's score and index 2 the human's, the same player indices
// DeclarationCounters uses below.
GameScores Scores(std::int32_t computer, std::int32_t human) {
    GameScores scores;
    scores[1] = computer;
    scores[2] = human;
    return scores;
}

TEST(StatisticsChecksum, Examples) {
    // The 31 zeros are the joined figures of a fresh file, so a fresh file's last line reads 24.
    EXPECT_EQ(StatisticsChecksum(std::string(31, '0')), 24);
    EXPECT_EQ(StatisticsChecksum("abc"), 297);
    EXPECT_EQ(StatisticsChecksum(""), 0);
}

TEST(StatisticsChecksum, HighBitIsWrittenNegativeAndReadBack) {
    // Bytes from the 27th on are rotated far enough to reach the highest bit; look for a file
    // whose checksum has it.
    StatisticsValues values{};
    // Starts at 0 so that the loop runs at least once. The loop stops at the first value of the
    // 31st line whose checksum is negative, or after 99999 tries.
    std::int32_t h = 0;
    for (long long v = 1; v < 100000 && h >= 0; ++v) {
        values[30] = v;
        std::string joined;
        // The figures are joined as plain decimal digits with nothing between them.
        for (const long long value : values) {
            joined += std::to_string(value);
        }
        h = StatisticsChecksum(joined);
    }
    // Fails, rather than passing with nothing checked, if no value in the range gave a negative
    // checksum.
    ASSERT_LT(h, 0);
    const std::string bytes = FormatStatistics(values);
    // The checksum line is written as a signed decimal, minus sign included.
    EXPECT_EQ(SplitLines(bytes).back(), std::to_string(h));
    EXPECT_EQ(CheckStatisticsBytes(bytes), StatisticsFault::kNone);
}

TEST(StatisticsFile, FreshFileBytes) {
    // The comparison is byte for byte, so line endings count too.
    const std::string golden = ReadAll(std::filesystem::path(FALBRIN_RECORDS_DATA) / "fresh.sta");
    EXPECT_EQ(FormatStatistics(StatisticsValues{}), golden);
    EXPECT_EQ(SplitLines(golden).back(), "24");
    EXPECT_EQ(CheckStatisticsBytes(golden), StatisticsFault::kNone);
}

TEST(StatisticsFile, ChangesThatFailTheCheck) {
    StatisticsValues values{};
    // i * 7 makes every figure distinct, so swapping two lines changes the joined text.
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<long long>(i * 7);
    }
    const std::vector<std::string> lines = SplitLines(FormatStatistics(values));
    // Each edit works on a fresh copy of the lines, so the cases do not add up.
    const auto changed = [&](auto edit) {
        std::vector<std::string> copy = lines;
        edit(copy);
        return CheckStatisticsBytes(JoinLines(copy));
    };
    // The empty edit shows that splitting and joining alone keep the file valid.
    EXPECT_EQ(changed([](auto&) {}), StatisticsFault::kNone);
    for (std::size_t line = 0; line < 31; ++line) {
        // XOR 0x01 on a digit character gives another digit (7 becomes 6, 0 becomes 1), so the
        // line stays a number and only the checksum can catch the change.
        EXPECT_EQ(changed([&](auto& l) { l[line].back() ^= 0x01; }), StatisticsFault::kChecksum)
            << "line " << line + 1;
    }
    EXPECT_EQ(changed([](auto& l) { std::swap(l[3], l[4]); }), StatisticsFault::kChecksum);
    EXPECT_EQ(changed([](auto& l) { l[31] = "x"; }), StatisticsFault::kNotNumber);
    // 4294967295 does not fit the signed 32-bit checksum, so it is reported as not a number rather
    // than as a mismatch.
    EXPECT_EQ(changed([](auto& l) { l[31] = "4294967295"; }), StatisticsFault::kNotNumber);
    EXPECT_EQ(changed([](auto& l) { l.pop_back(); }), StatisticsFault::kShort);
}

class StatisticsAddTest : public TempFolderTest {
  protected:
    std::filesystem::path Path() const { return folder() / "Falbrin.sta"; }
    // Dereferences the parse result unchecked, so it is only for files the test has just written
    // validly.
    StatisticsValues Values() { return *ParseStatistics(ReadAll(Path())); }
};

TEST_F(StatisticsAddTest, AddsTheGameToEveryLine) {
    WriteAll(Path(), FormatStatistics(StatisticsValues{}));
    DeclarationCounters counters;
    counters[1][1] = 1;  // computer: a trump seven
    counters[1][6] = 2;  // two Falbrins
    counters[1][14] = 80;
    counters[2][13] = 1;  // human: a trump quint
    counters[2][14] = 250;
    const GameScores scores = Scores(980, 1040);
    ASSERT_TRUE(AddGameToStatistics(Path(), counters, scores).written);
    ASSERT_TRUE(AddGameToStatistics(Path(), counters, scores).written);
    EXPECT_EQ(VerifyStatistics(Path()), StatisticsFault::kNone);
    // Adding the same game twice doubles every figure. Kind k of the computer lands at index k - 1
    // and of the human at 12 + k. Kind 14 is the combination points, at index 27 for the computer
    // and 28 for the human. Index 26 counts games, and 29 and 30 hold trick points, the score less
    // kind 14: for the computer 980 - 80 = 900 per game.
    StatisticsValues expected{};
    expected[0] = 2;
    expected[5] = 4;
    expected[25] = 2;
    expected[26] = 2;
    expected[27] = 160;
    expected[28] = 500;
    expected[29] = 2 * (980 - 80);
    expected[30] = 2 * (1040 - 250);
    EXPECT_EQ(Values(), expected);
}

// Games against the strong computer player are counted after the checksum line, with a checksum
// of their own: a file without them stays as it was (32 lines), and a reader of 32 lines finds
// a valid file either way.
TEST_F(StatisticsAddTest, GamesAgainstTheStrongComputerAreCountedAfterTheChecksum) {
    WriteAll(Path(), FormatStatistics(StatisticsValues{}));
    ASSERT_TRUE(AddGameToStatistics(Path(), {}, Scores(1000, 620)).written);
    EXPECT_EQ(SplitLines(ReadAll(Path())).size(), 32u);
    EXPECT_EQ(ParseStrongGames(ReadAll(Path())), 0);
    // The last argument, true, marks a game against the strong computer.
    ASSERT_TRUE(AddGameToStatistics(Path(), {}, Scores(1000, 620), true).written);
    ASSERT_TRUE(AddGameToStatistics(Path(), {}, Scores(700, 1000), true).written);
    ASSERT_TRUE(AddGameToStatistics(Path(), {}, Scores(1000, 620)).written);
    const std::string bytes = ReadAll(Path());
    EXPECT_EQ(SplitLines(bytes).size(), 34u);
    EXPECT_EQ(ParseStrongGames(bytes), 2);
    EXPECT_EQ(CheckStatisticsBytes(bytes), StatisticsFault::kNone);
    // Index 26 counts all four games, the strong ones included.
    EXPECT_EQ(Values()[26], 4);
    // A count edited by hand does not match its checksum and counts nothing.
    std::vector<std::string> lines = SplitLines(bytes);
    lines[32] = "5";
    EXPECT_EQ(ParseStrongGames(JoinLines(lines)), 0);
    // Only the strong count is lost; the 32 lines before it still pass the check.
    EXPECT_EQ(CheckStatisticsBytes(JoinLines(lines)), StatisticsFault::kNone);
}

TEST_F(StatisticsAddTest, GameWithoutDeclarations) {
    // With no declarations the whole score counts as trick points, and the game is still counted
    // once.
    const StatisticsValues add = GameStatistics(DeclarationCounters{}, Scores(1000, 620));
    StatisticsValues expected{};
    expected[26] = 1;
    expected[29] = 1000;
    expected[30] = 620;
    EXPECT_EQ(add, expected);
}

TEST_F(StatisticsAddTest, MissingOrDamagedFileIsLeftAlone) {
    // A missing file is not created; a game is only added to a file that already exists.
    EXPECT_FALSE(AddGameToStatistics(Path(), {}, Scores(1000, 0)).written);
    EXPECT_FALSE(std::filesystem::exists(Path()));
    EXPECT_EQ(VerifyStatistics(Path()), StatisticsFault::kMissing);

    std::vector<std::string> lines = SplitLines(FormatStatistics(StatisticsValues{}));
    lines[0] = "5";  // edited by hand
    WriteAll(Path(), JoinLines(lines));
    const WriteResult r = AddGameToStatistics(Path(), {}, Scores(1000, 0));
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, game::Word("Statistics file is invalid!"));
    // The message is a sentence of its own: the path follows on a line of its own.
    EXPECT_EQ(WriteMessage(r), "Statistics file is invalid!\n" + Path().string());
    EXPECT_EQ(StatisticsMessage(Path()), WriteMessage(r));
    // The refused file is left byte for byte as it was.
    EXPECT_EQ(ReadAll(Path()), JoinLines(lines));
}

}  // namespace
}  // namespace falbrin::records

/*
 * Tests the grid of statistics shown to the player: the row labels and column headings, the cell
 * that each line of the file fills, and the combination share. It also checks the titles, switch
 * captions and row tints of the local and global modes, and reading the local file.
 * BuildStatisticsGrid takes optional figures and a flag that puts "No Connect" over the computer's
 * column. Its texts follow the language set by SetLanguageIndex, which is shared state: a test
 * that changes it sets English back.
 */
#include <gtest/gtest.h>

#include "common/atomic_file.h"
#include "common/word_table.h"
#include "records/statistics_view.h"
#include "testing/club_fixture.h"
#include "tests/records/temp_folder.h"

namespace falbrin::records {
namespace {

const std::string& Cell(const StatisticsGrid& grid, int row, int column) {
    return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

TEST(StatisticsGrid, LabelsAndHeadings) {
    SetLanguageIndex(kEnglish);
    // With no figures, every cell below the headings is zero.
    const StatisticsGrid grid = BuildStatisticsGrid(std::nullopt, false);
    const std::pair<int, std::string> labels[] = {
        {0, "Parameter"},
        {1, "Trump sevens:"},
        {2, "Marriage:"},
        {3, "Marriage (Trump):"},
        {5, "Double Marriage (Trump):"},
        {6, "Falbrin:"},
        {13, "Quint Major (Trump):"},
        {kTotalGamesRow, "Total games:"},
        {kCombinationPointsRow, "Points of combinations:"},
        {kTrickPointsRow, "Points of tricks:"},
        {kCombinationShareRow, "Combinations:"},
        {kTotalScoreRow, "Total score:"},
    };
    for (const auto& [row, label] : labels) {
        EXPECT_EQ(Cell(grid, row, 0), label) << row;
    }
    EXPECT_EQ(Cell(grid, 0, kComputerColumn), "Computer");
    EXPECT_EQ(Cell(grid, 0, kManColumn), "Man");
    // Without figures every value is "0", and the share is "0%".
    for (int row = 1; row < kStatisticsGridRows; ++row) {
        const std::string zero = row == kCombinationShareRow ? "0%" : "0";
        EXPECT_EQ(Cell(grid, row, kComputerColumn), zero) << row;
        EXPECT_EQ(Cell(grid, row, kManColumn), zero) << row;
    }
}

TEST(StatisticsGrid, EveryLineGoesToItsCell) {
    StatisticsValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = 100 + static_cast<long long>(i) + 1;  // line k holds 100 + k
    }
    const StatisticsGrid grid = BuildStatisticsGrid(values, false);
    for (int kind = 1; kind <= kDeclarationKinds; ++kind) {
        EXPECT_EQ(Cell(grid, kind, kComputerColumn), std::to_string(100 + kind));
        EXPECT_EQ(Cell(grid, kind, kManColumn), std::to_string(113 + kind));
    }
    EXPECT_EQ(Cell(grid, kTotalGamesRow, kComputerColumn), "127");
    EXPECT_EQ(Cell(grid, kTotalGamesRow, kManColumn), "127");
    EXPECT_EQ(Cell(grid, kCombinationPointsRow, kComputerColumn), "128");
    EXPECT_EQ(Cell(grid, kCombinationPointsRow, kManColumn), "129");
    EXPECT_EQ(Cell(grid, kTrickPointsRow, kComputerColumn), "130");
    EXPECT_EQ(Cell(grid, kTrickPointsRow, kManColumn), "131");
    // Total score adds combination and trick points: 128 + 130 = 258 and 129 + 131 = 260.
    EXPECT_EQ(Cell(grid, kTotalScoreRow, kComputerColumn), "258");
    EXPECT_EQ(Cell(grid, kTotalScoreRow, kManColumn), "260");
    // The share is combination points over total score: 128 / 258 is about 49.6%, shown as 50%.
    EXPECT_EQ(Cell(grid, kCombinationShareRow, kComputerColumn), "50%");
}

TEST(StatisticsGrid, ShareOfCombinations) {
    struct Case {
        long long combinations;
        long long total;
        std::string shown;
    };
    // The percentage is rounded to a whole number, with halves going to the even neighbour (12.5
    // shows 12, 37.5 shows 38). A zero total shows 0% whatever the combinations, and signs carry
    // through into the result.
    const Case cases[] = {
        {300, 1000, "30%"},   {0, 0, "0%"},         {5, 0, "0%"},  {1, 3, "33%"},
        {2, 3, "67%"},        {1, 8, "12%"},        {3, 8, "38%"}, {-50, 200, "-25%"},
        {150, -100, "-150%"}, {1000, 1000, "100%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CombinationShare(c.combinations, c.total), c.shown)
            << c.combinations << " / " << c.total;
    }
}

TEST(StatisticsGrid, NoConnectReplacesTheComputersHeading) {
    const StatisticsGrid grid = BuildStatisticsGrid(std::nullopt, true);
    // Only the heading changes; the figures below are filled as usual.
    EXPECT_EQ(Cell(grid, 0, kComputerColumn), "No Connect");
    EXPECT_EQ(Cell(grid, 0, kManColumn), "Man");
    EXPECT_EQ(Cell(grid, kTotalScoreRow, kComputerColumn), "0");
}

TEST(StatisticsGrid, TextsFollowTheLanguage) {
    SetLanguageIndex(kRussian);
    const StatisticsGrid grid = BuildStatisticsGrid(std::nullopt, false);
    EXPECT_EQ(Cell(grid, 0, kComputerColumn), "Компьютер");
    EXPECT_EQ(StatisticsTitle(StatisticsMode::kGlobal), "ГЛОБАЛЬНАЯ СТАТИСТИКА");
    // English is set back because later tests expect English texts without setting the language
    // themselves.
    SetLanguageIndex(kEnglish);
}

TEST(StatisticsGrid, ModesTitlesAndTints) {
    EXPECT_EQ(StatisticsTitle(StatisticsMode::kLocal), "LOCAL STATISTICS");
    EXPECT_EQ(StatisticsTitle(StatisticsMode::kGlobal), "GLOBAL STATISTICS");
    EXPECT_EQ(StatisticsSwitchCaption(StatisticsMode::kLocal), "Show global statistics");
    EXPECT_EQ(StatisticsSwitchCaption(StatisticsMode::kGlobal), "Show local statistics");
    // OtherMode flips between the two modes, and each switch caption names the mode it leads to.
    EXPECT_EQ(OtherMode(StatisticsMode::kLocal), StatisticsMode::kGlobal);
    EXPECT_EQ(OtherMode(StatisticsMode::kGlobal), StatisticsMode::kLocal);
    // Only boundaries are checked. The heading row has a tint of its own, rows 1 and 13 share one,
    // and rows 14 and 18 share another.
    EXPECT_EQ(StatisticsRowTint(0), 16763080u);
    EXPECT_EQ(StatisticsRowTint(1), 13172735u);
    EXPECT_EQ(StatisticsRowTint(13), 13172735u);
    EXPECT_EQ(StatisticsRowTint(14), 13158655u);
    EXPECT_EQ(StatisticsRowTint(18), 13158655u);
}

using LocalStatistics = TempFolderTest;

TEST_F(LocalStatistics, ReadFromTheFileOrNothing) {
    const auto path = folder() / kStatisticsFileName;
    // A missing file gives an empty result, not zeros.
    EXPECT_FALSE(ReadLocalStatistics(path));
    WriteFileAtomically(path, FormatStatistics(fixture::StatisticsFigures()));
    EXPECT_EQ(ReadLocalStatistics(path), fixture::StatisticsFigures());
    // A file that does not parse also gives an empty result.
    WriteFileAtomically(path, "1\r\nx\r\n");
    EXPECT_FALSE(ReadLocalStatistics(path));
}

}  // namespace
}  // namespace falbrin::records

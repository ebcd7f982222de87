// What the statistics window shows: a grid of 19 rows and 3 columns with the labels of the
// declaration kinds and totals on the left and the computer's and the man's figures beside them,
// either the local figures of the statistics file or the world-wide sums of the statistics
// service; the last two rows (share of combinations, total score) are derived from the points.
// Also the window's title, the caption of its switch button and the tint of each row.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/colour_value.h"
#include "records/statistics.h"

namespace falbrin::records {

inline constexpr int kStatisticsGridRows = 19;
inline constexpr int kStatisticsGridColumns = 3;
/// Rows of the grid below the declaration kinds (rows 1 to 13).
inline constexpr int kTotalGamesRow = 14;
inline constexpr int kCombinationPointsRow = 15;
inline constexpr int kTrickPointsRow = 16;
inline constexpr int kCombinationShareRow = 17;
inline constexpr int kTotalScoreRow = 18;
/// Columns of the figures.
inline constexpr int kComputerColumn = 1;
inline constexpr int kManColumn = 2;

/// Tints of the rows (each fades to white) and the frame of every cell.
inline constexpr ColourValue kHeadingTint = 16763080;
inline constexpr ColourValue kKindsTint = 13172735;
inline constexpr ColourValue kTotalsTint = 13158655;
inline constexpr ColourValue kCellFrame = 8421504;

/// Local figures from the file, or the world-wide sums of the service.
enum class StatisticsMode { kLocal, kGlobal };

/// The texts of the grid, [row][column], UTF-8 in the interface language.
using StatisticsGrid =
    std::array<std::array<std::string, kStatisticsGridColumns>, kStatisticsGridRows>;

/// The grid for the 31 figures of the file's lines (nothing: every figure "0"); with no_connect
/// the computer's heading reads "No Connect" (the service could not be reached).
StatisticsGrid BuildStatisticsGrid(const std::optional<StatisticsValues>& values, bool no_connect);

/// The share of combinations: points of combinations / total score x 100, rounded, and "%";
/// "0%" when the total is 0.
std::string CombinationShare(long long combination_points, long long total_score);

/// The local figures: the 31 numbers of the statistics file, or nothing when it cannot be read
/// or a line is not a number.
std::optional<StatisticsValues> ReadLocalStatistics(const std::filesystem::path& path);

/// The title of the header: "LOCAL STATISTICS" or "GLOBAL STATISTICS".
std::string StatisticsTitle(StatisticsMode mode);
/// The switch button: "Show global statistics" in local mode, "Show local statistics" in global.
std::string StatisticsSwitchCaption(StatisticsMode mode);
/// The other mode.
StatisticsMode OtherMode(StatisticsMode mode);

/// The tint of a row of the grid.
ColourValue StatisticsRowTint(int row);

}  // namespace falbrin::records

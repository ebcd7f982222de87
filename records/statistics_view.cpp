/*
 * Turns the 31 statistics figures into the window's 19 by 3 grid of texts, and supplies its title,
 * switch caption and row tints. BuildStatisticsGrid places the labels and copies each file line
 * into its row and column. It then derives each side's total score and replaces the share row with
 * CombinationShare's percentage. ReadLocalStatistics feeds it from the file; the service's sums
 * come in the same layout.
 */
#include "records/statistics_view.h"

#include <cmath>

#include "common/word_table.h"
#include "records/file_bytes.h"

namespace falbrin::records {

namespace {

using game::Word;
using game::WordKey;

constexpr double kPercent = 100.0;
constexpr std::string_view kLabelEnd = ":";
constexpr std::string_view kPercentSign = "%";
constexpr std::string_view kZero = "0";

/// A declaration kind as the grid names it: its name and, for the trump variants, "(Trump)".
struct KindLabel {
    WordKey name;
    bool trump = false;
};

/// The kinds of the declaration counters, in the order of the file's lines.
constexpr std::array<KindLabel, kDeclarationKinds> kKindLabels{{
    {Word("Trump sevens")},
    {Word("Marriage")},
    {Word("Marriage"), true},
    {Word("Double Marriage")},
    {Word("Double Marriage"), true},
    {Word("Falbrin")},
    {Word("Double Falbrin")},
    {Word("Four Jacks")},
    {Word("Four Queens")},
    {Word("Four Kings")},
    {Word("Four Aces")},
    {Word("Quint Major")},
    {Word("Quint Major"), true},
}};

/// The labels of rows 14 to 18.
constexpr std::array<WordKey, 5> kTotalLabels{{
    Word("Total games:"),
    Word("Points of combinations:"),
    Word("Points of tricks:"),
    Word("Combinations:"),
    Word("Total score:"),
}};

// With "Marriage" and trump this gives "Marriage (Trump):" in English, each part looked up in the
// interface language.
std::string KindText(const KindLabel& kind) {
    std::string text = Text(kind.name.english);
    if (kind.trump) {
        text += " " + Text("(Trump)");
    }
    return text + std::string(kLabelEnd);
}

}  // namespace

StatisticsGrid BuildStatisticsGrid(const std::optional<StatisticsValues>& values, bool no_connect) {
    StatisticsGrid grid;
    const auto cell = [&](int row, int column) -> std::string& {
        return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };
    // 1. The labels and the headings.
    cell(0, 0) = Text("Parameter");
    cell(0, kComputerColumn) = no_connect ? Text("No Connect") : Text("Computer");
    cell(0, kManColumn) = Text("Man");
    for (int kind = 1; kind <= kDeclarationKinds; ++kind) {
        cell(kind, 0) = KindText(kKindLabels[static_cast<std::size_t>(kind - 1)]);
    }
    for (int row = kTotalGamesRow; row <= kTotalScoreRow; ++row) {
        cell(row, 0) = Text(kTotalLabels[static_cast<std::size_t>(row - kTotalGamesRow)].english);
    }
    // 2. Every figure starts at 0; 3. the figures of the file's lines (or the service's sums in
    // the same layout) take their places.
    std::array<std::array<long long, kStatisticsGridColumns>, kStatisticsGridRows> figures{};
    if (values) {
        const auto line = [&](std::size_t number) { return (*values)[number - 1]; };
        for (int kind = 1; kind <= kDeclarationKinds; ++kind) {
            const auto k = static_cast<std::size_t>(kind);
            figures[k][kComputerColumn] = line(k);
            figures[k][kManColumn] = line(kDeclarationKinds + k);
        }
        figures[kTotalGamesRow][kComputerColumn] = line(kGamesLine);
        figures[kTotalGamesRow][kManColumn] = line(kGamesLine);
        figures[kCombinationPointsRow][kComputerColumn] = line(kComputerDeclarationPointsLine);
        figures[kCombinationPointsRow][kManColumn] = line(kHumanDeclarationPointsLine);
        figures[kTrickPointsRow][kComputerColumn] = line(kComputerTrickPointsLine);
        figures[kTrickPointsRow][kManColumn] = line(kHumanTrickPointsLine);
    }
    // 4. For each side: the total score, and the share of combinations in it.
    for (const int column : {kComputerColumn, kManColumn}) {
        figures[kTotalScoreRow][column] =
            figures[kCombinationPointsRow][column] + figures[kTrickPointsRow][column];
        // The share row is written here as its plain figure 0 too, then replaced just below.
        for (int row = 1; row < kStatisticsGridRows; ++row) {
            cell(row, column) = std::to_string(figures[static_cast<std::size_t>(row)][column]);
        }
        cell(kCombinationShareRow, column) = CombinationShare(
            figures[kCombinationPointsRow][column], figures[kTotalScoreRow][column]);
    }
    return grid;
}

// Example: 40 of 150 points gives 26.67, shown "27%"; 1 of 8 gives 12.5, shown "12%". A total of 0
// gives "0%" without dividing.
std::string CombinationShare(long long combination_points, long long total_score) {
    if (total_score == 0) {
        return std::string(kZero) + std::string(kPercentSign);
    }
    const double share =
        static_cast<double>(combination_points) / static_cast<double>(total_score) * kPercent;
    // Rounded to the nearest whole number, halves to the even neighbour as everywhere.
    return std::to_string(static_cast<long long>(std::nearbyint(share))) +
           std::string(kPercentSign);
}

// Only the 31 numbers are parsed, so a file that fails its checksum still shows its figures.
std::optional<StatisticsValues> ReadLocalStatistics(const std::filesystem::path& path) {
    const auto bytes = ReadFileBytes(path);
    return bytes ? ParseStatistics(*bytes) : std::nullopt;
}

std::string StatisticsTitle(StatisticsMode mode) {
    return mode == StatisticsMode::kLocal ? Text("LOCAL STATISTICS") : Text("GLOBAL STATISTICS");
}

std::string StatisticsSwitchCaption(StatisticsMode mode) {
    return mode == StatisticsMode::kLocal ? Text("Show global statistics")
                                          : Text("Show local statistics");
}

StatisticsMode OtherMode(StatisticsMode mode) {
    return mode == StatisticsMode::kLocal ? StatisticsMode::kGlobal : StatisticsMode::kLocal;
}

// Row 0 is the heading, rows below 14 the declaration kinds, the rest the totals.
ColourValue StatisticsRowTint(int row) {
    if (row == 0) {
        return kHeadingTint;
    }
    return row < kTotalGamesRow ? kKindsTint : kTotalsTint;
}

}  // namespace falbrin::records

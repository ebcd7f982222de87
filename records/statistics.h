// The statistics file "Falbrin.sta": over all finished games against the computer, how often each
// side declared each kind of combination and how many points each side won by declarations and
// by tricks. 32 lines of decimal numbers; the last is a checksum over the decimal texts of the
// other 31, each byte rotated by its position, so that a changed digit or two swapped lines show.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/deal_state.h"
#include "records/write_result.h"

namespace falbrin::records {

inline constexpr std::string_view kStatisticsFileName = "Falbrin.sta";
inline constexpr int kDeclarationKinds = 13;
inline constexpr int kStatisticsValues = 31;
inline constexpr int kStatisticsLines = kStatisticsValues + 1;
/// The lines after the declaration counts: finished games, then each side's points from
/// declarations and from tricks (the computer's first).
inline constexpr std::size_t kGamesLine = 27;
inline constexpr std::size_t kComputerDeclarationPointsLine = 28;
inline constexpr std::size_t kHumanDeclarationPointsLine = 29;
inline constexpr std::size_t kComputerTrickPointsLine = 30;
inline constexpr std::size_t kHumanTrickPointsLine = 31;
/// After the checksum, written only once there is such a game: the number of those games that
/// were against the strong computer player, then a checksum over lines 1 to 31 and that line.
/// Readers that know 32 lines stop before them; a file without them (or whose second one does
/// not match) counts no such game.
inline constexpr std::size_t kStrongGamesLine = 33;
inline constexpr std::size_t kStrongChecksumLine = 34;

/// The declaration counters of a game as the deal record keeps them: player 1 (the computer) and
/// player 2 (the human); counters 1..13 the declarations of each kind, 14 the points scored by
/// declarations.
using DeclarationCounters = game::Numbered<game::DeclarationCounterRow, 2>;
/// Both players' game totals, player 1 then player 2.
using GameScores = game::Numbered<std::int32_t, 2>;

/// The 31 numbers of lines 1 to 31, line k at index k - 1.
using StatisticsValues = std::array<long long, kStatisticsValues>;

/// The checksum of the joined decimal texts: h ^= (byte i rotated left by i mod 32).
std::int32_t StatisticsChecksum(std::string_view joined);

/// Why a statistics file fails its check.
enum class StatisticsFault {
    kNone,
    kMissing,    ///< the file cannot be opened
    kShort,      ///< fewer than 32 lines
    kNotNumber,  ///< line 32 is not a 32-bit number
    kChecksum,   ///< line 32 differs from the checksum of lines 1 to 31
};

/// The program's check of a statistics file's bytes (a file that exists).
StatisticsFault CheckStatisticsBytes(std::string_view bytes);
/// The program's check of the file; kNone when it is valid.
StatisticsFault VerifyStatistics(const std::filesystem::path& path);
/// The message shown for a failed check, in the interface language, with the file's path on a
/// line of its own.
std::string StatisticsMessage(const std::filesystem::path& path);

/// The 31 numbers of a file's lines 1 to 31, or nothing when one of them is not a number.
std::optional<StatisticsValues> ParseStatistics(std::string_view bytes);
/// The games against the strong computer player that a file counts (lines 33 and 34).
long long ParseStrongGames(std::string_view bytes);
/// The file's bytes: the 31 numbers and their checksum, then, when there are any, the games
/// against the strong computer player and their checksum; each line ended by CR LF.
std::string FormatStatistics(const StatisticsValues& values, long long strongGames = 0);

/// What one finished game adds to each line (also what is sent to the statistics service).
/// The game totals already contain the points of the last deal.
StatisticsValues GameStatistics(const DeclarationCounters& counters, const GameScores& game_score);

/// Adds a finished game against the computer to the file. A missing file is skipped; a file
/// that fails its check or does not hold 31 numbers is left as it is and reported.
WriteResult AddGameToStatistics(const std::filesystem::path& path,
                                const DeclarationCounters& counters, const GameScores& game_score,
                                bool strongOpponent = false);

}  // namespace falbrin::records

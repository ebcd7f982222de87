// The lines of a history file: one record line of 114 characters per game (time, date, players,
// games, result, rating, kind and a line checksum), a terminator line beginning with "$", and a
// totals line with the three position sums of all record lines and the terminator. The check of
// a file compares those totals, so a changed character anywhere before the terminator shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/game_kind.h"
#include "records/position_sums.h"

namespace falbrin::records {

inline constexpr std::size_t kRecordLineWidth = 114;
/// The columns of a line that the sums cover.
inline constexpr std::size_t kGuardedColumns = 99;
/// A totals line must be longer than this.
inline constexpr std::size_t kShortestTotalsLine = 29;
inline constexpr std::size_t kPlayersWidth = 51;

/// One finished game as the history stores it.
struct HistoryEntry {
    std::string players;  ///< Windows-1251; cut to 51 characters
    int games = 1;
    long long result = 0;  ///< the human's own points minus the opponent's
    double rating = 0;     ///< the player's rating after the game
    GameKind kind = GameKind::kComputer;
    bool strongOpponent = false;  ///< played against the strong computer player
    /// The rating could not be had (the tournament service did not answer): the entry says
    /// so with "?" instead of a number.
    bool ratingUnknown = false;
};

/// When a record is written: the time and the date in the system's short date form.
struct HistoryStamp {
    int hour = 0;
    int minute = 0;
    std::string date;
};

/// The 114-character record line with its line checksum.
std::string FormatRecordLine(const HistoryEntry& entry, const HistoryStamp& stamp);
/// The terminator line: "$", the marker byte, "}", "#" up to 99 characters, its checksum.
std::string TerminatorLine();
/// The 15 checksum digits of a line's first 99 characters (S1, S2, S3, five digits each).
std::string LineChecksum(std::string_view line);
/// The sums of a line's first 99 characters.
PositionSums LineSums(std::string_view line);
/// The totals line: the three sums as ten digits each.
std::string TotalsLine(const PositionSums& totals);

/// The bytes of a history file: the record lines, the terminator and the totals line.
std::string FormatHistory(std::vector<std::string> record_lines);

/// The players of a game with several seats: the seat names without trailing blanks, from the
/// highest seat down to seat 1, joined by "/" and cut to 51 characters.
std::string JoinSeatNames(const std::vector<std::string>& seats_from_first);

/// Why a history file fails its check.
enum class HistoryFault {
    kNone,
    kMissing,       ///< the file cannot be opened
    kShortLine,     ///< a line of 113 characters or fewer
    kNoTerminator,  ///< the file ends before a line beginning with "$"
    kTotals,        ///< the totals line is missing, short, or differs from the sums
};

/// What the check of a history file's bytes found.
struct HistoryScan {
    HistoryFault fault = HistoryFault::kNoTerminator;
    /// The record lines read before the check stopped (all of them in a valid file).
    std::vector<std::string> records;

    bool valid() const { return fault == HistoryFault::kNone; }
};

/// The program's check of a history file's bytes.
HistoryScan ScanHistory(std::string_view bytes);

/// The fields of a record line without their padding blanks.
struct HistoryRecord {
    std::string time;
    std::string date;
    std::string players;
    std::string games;
    std::string result;
    std::string rating;
    std::string kind;  ///< the kind letter L, A, T or N
    /// Column 91: "S" for a game against the strong computer player. The column was filler
    /// ("#") before, and readers that know only the kind letter pass over it.
    bool strongOpponent = false;
};

/// The fields of a record line as they stand in its columns, padding kept (Windows-1251).
HistoryRecord RecordLineColumns(std::string_view line);
/// Splits a record line into its fields (Windows-1251, padding removed).
HistoryRecord SplitRecordLine(std::string_view line);

}  // namespace falbrin::records

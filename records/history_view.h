// What the history window shows: the list of the history files that pass their check (up to the
// first missing or damaged one), which file is chosen when the window opens, and the grid of the
// chosen file's games, one row per record line with the columns of the line and the kind of game
// in words. The chosen file and the grid's row are remembered while the program runs.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/history_files.h"

namespace falbrin::records {

inline constexpr int kHistoryColumns = 7;
/// Widths of the grid's columns in pixels: time, date, player, games, result, rating, type.
inline constexpr std::array<int, kHistoryColumns> kHistoryColumnWidths{45, 65, 210, 45, 55, 55, 80};
/// The animation of the window (a GIF of the program's own).
inline constexpr char kHistoryAnimation[] = "GifHistory";
/// The column written from its left edge; the others are centred.
inline constexpr int kPlayerColumn = 2;
/// Width of the file list (and of the OK button below it): wider once it needs a scroll bar.
inline constexpr int kHistoryListWidth = 180;
inline constexpr int kHistoryListWidthScrolled = 193;
inline constexpr int kHistoryListRowsShown = 16;

/// The list item of a file: "File ", "I", the four-digit number, a blank and the file's date.
std::string HistoryListItem(int number, std::string_view date);
/// The date of a file's last change in the short date form the records use ("" when unknown).
std::string HistoryFileDate(const std::optional<std::filesystem::file_time_type>& modified);
/// The width of the file list for a number of listed files.
int HistoryListWidth(int listed_files);

/// What the history window remembers while the program runs.
struct HistoryMemory {
    int file = 0;  ///< the chosen file; 0 before the first listing and after an empty one
    int row = 1;   ///< the grid's current row (1 is the first record)
};

/// The file to choose among files 1..last_listed: the last one the first time and after an empty
/// list, the remembered one otherwise, reduced to the last listed. 0 when nothing is listed.
int ChooseHistoryFile(int remembered, int last_listed);

/// The grid's header: "Time", "Date", "Player", "Games", "Result", "Rating", "Type".
std::array<std::string, kHistoryColumns> HistoryHeader();
/// The cells of a record line: columns 1-5, 6-15, 16-66, 67-69, 70-79 and 80-89 as they stand,
/// and the kind of game in words (UTF-8).
std::array<std::string, kHistoryColumns> HistoryRowCells(std::string_view record_line);
/// The kind of game of a kind letter: "Local", "Net", "Account" or "Tourney"; another letter
/// stands as it is.
std::string HistoryKindName(std::string_view letter);

/// The record lines of history file number `number`; nothing when it fails its check.
std::optional<std::vector<std::string>> ReadHistoryRecords(
    const std::filesystem::path& program_folder, int number);

}  // namespace falbrin::records

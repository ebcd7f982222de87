// The history files in the folder "History" of the program folder: "Falbrin_I0001.hst" to
// "Falbrin_I9999.hst", at most 840 games each. A new game goes into the first file that is
// missing, damaged or not yet full. A damaged file is never overwritten silently: it is moved
// aside under a name of its own before a new file of its number is written.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "records/history_lines.h"
#include "records/write_result.h"

namespace falbrin::records {

inline constexpr std::string_view kHistoryFolderName = "History";
inline constexpr int kRecordsPerHistoryFile = 840;
inline constexpr int kLastHistoryFile = 9999;

/// The path of history file number 1..9999 under the program folder.
std::filesystem::path HistoryFilePath(const std::filesystem::path& program_folder, int number);

/// What CheckHistoryFile found.
struct HistoryFileCheck {
    HistoryFault fault = HistoryFault::kMissing;
    int records = 0;
    /// The time of the last change, for the window's list (the system's short date form).
    std::optional<std::filesystem::file_time_type> modified;

    bool valid() const { return fault == HistoryFault::kNone; }
};

/// The program's check of history file number 1..9999.
HistoryFileCheck CheckHistoryFile(const std::filesystem::path& program_folder, int number);
/// The same check of a file given by its path.
HistoryFileCheck CheckHistoryPath(const std::filesystem::path& path);

/// A file of the history window's list.
struct ListedHistoryFile {
    int number = 0;
    std::optional<std::filesystem::file_time_type> modified;
};

/// The files the history window lists: numbers 1, 2, ... while the file passes its check.
std::vector<ListedHistoryFile> ListHistoryFiles(const std::filesystem::path& program_folder);

/// What AddHistoryEntry did.
struct AddHistoryResult {
    WriteResult write;
    int number = 0;  ///< the file written, 0 when none
    /// Where a damaged file of that number was moved, when there was one.
    std::optional<std::filesystem::path> keptDamaged;
};

/// Appends a game to the history, creating the "History" folder when missing; "Cann`t save
/// history!" when nothing could be written.
AddHistoryResult AddHistoryEntry(const std::filesystem::path& program_folder,
                                 const HistoryEntry& entry, const HistoryStamp& stamp);

/// The stamp of a moment in local time, the date written as dd.mm.yyyy.
HistoryStamp LocalHistoryStamp(std::chrono::system_clock::time_point when);

}  // namespace falbrin::records

/*
 * Finds, checks, lists and extends the numbered history files. CheckHistoryPath and
 * AddHistoryEntry read a file whole and judge it through ScanHistory. AddHistoryEntry picks the
 * first number whose file is missing, damaged or under 840 records, and moves a damaged file aside
 * first. It then adds the new record line to the records kept and rewrites the whole file,
 * terminator and totals included, through the atomic writer. ListHistoryFiles stops at the first
 * file that fails its check, so no later file is listed.
 */
#include "records/history_files.h"

#include <cstdio>
#include <ctime>

#include "common/atomic_file.h"
#include "records/file_bytes.h"

namespace falbrin::records {

namespace {

constexpr std::string_view kDamagedSuffix = ".damaged";
constexpr int kDamagedNameAttempts = 100;
constexpr int kYearBase = 1900;

/// Moves a damaged file to "<name>.damaged" (or ".damaged2" ...); nothing when that fails.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
    // Tries ".damaged", then ".damaged2" and on up to ".damaged100", skipping names that exist or
    // cannot be checked. The first free name gets the rename, and a failed rename ends the search
    // at once without trying another name.
    for (int attempt = 1; attempt <= kDamagedNameAttempts; ++attempt) {
        std::filesystem::path aside = path;
        aside += std::string(kDamagedSuffix) + (attempt > 1 ? std::to_string(attempt) : "");
        std::error_code error;
        if (std::filesystem::exists(aside, error) || error) {
            continue;
        }
        std::filesystem::rename(path, aside, error);
        if (!error) {
            return aside;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

WriteResult CannotSave(std::string error) {
    WriteResult result;
    result.message = game::Word("Cann`t save history!");
    result.error = std::move(error);
    return result;
}

}  // namespace

std::filesystem::path HistoryFilePath(const std::filesystem::path& program_folder, int number) {
    char name[32];
    // The number gets four digits with leading zeros: number 7 gives "Falbrin_I0007.hst".
    std::snprintf(name, sizeof name, "Falbrin_I%04d.hst", number);
    return program_folder / kHistoryFolderName / name;
}

HistoryFileCheck CheckHistoryPath(const std::filesystem::path& path) {
    HistoryFileCheck check;
    // 1. A file that cannot be opened is not valid.
    const auto bytes = ReadFileBytes(path);
    // A missing or refused file keeps the default check: fault kMissing, no records and no time.
    if (!bytes) {
        return check;
    }
    // 2. The date of the last change.
    std::error_code error;
    // A failed time query only leaves modified empty; the file's validity rests on the scan alone.
    const auto modified = std::filesystem::last_write_time(path, error);
    if (!error) {
        check.modified = modified;
    }
    // 3-5. The lines, the terminator and the totals.
    const HistoryScan scan = ScanHistory(*bytes);
    check.fault = scan.fault;
    // Records are counted even when the scan found a fault, up to the point where the scan
    // stopped.
    check.records = static_cast<int>(scan.records.size());
    return check;
}

HistoryFileCheck CheckHistoryFile(const std::filesystem::path& program_folder, int number) {
    return CheckHistoryPath(HistoryFilePath(program_folder, number));
}

std::vector<ListedHistoryFile> ListHistoryFiles(const std::filesystem::path& program_folder) {
    std::vector<ListedHistoryFile> files;
    for (int number = 1; number <= kLastHistoryFile; ++number) {
        const HistoryFileCheck check = CheckHistoryFile(program_folder, number);
        if (!check.valid()) {
            break;
        }
        files.push_back({number, check.modified});
    }
    return files;
}

AddHistoryResult AddHistoryEntry(const std::filesystem::path& program_folder,
                                 const HistoryEntry& entry, const HistoryStamp& stamp) {
    AddHistoryResult result;
    // 1. The first file that is missing, damaged or not full; a full one is skipped.
    std::vector<std::string> lines;
    std::filesystem::path path;
    // The loop ends once a number is chosen. A full file is skipped by continue before the number
    // is set, so result.number stays 0 for it.
    for (int number = 1; number <= kLastHistoryFile && result.number == 0; ++number) {
        path = HistoryFilePath(program_folder, number);
        std::error_code error;
        const bool exists = std::filesystem::exists(path, error);
        const auto bytes = exists ? ReadFileBytes(path) : std::nullopt;
        const HistoryScan scan = bytes ? ScanHistory(*bytes) : HistoryScan{};
        // A damaged file is moved aside, and its number is reused with an empty record list, so
        // none of its old lines are carried over.
        if (exists && !scan.valid()) {
            result.keptDamaged = MoveAside(path);
            if (!result.keptDamaged) {
                result.write = CannotSave("cannot move the damaged file " + path.string());
                return result;
            }
        } else if (exists && scan.records.size() >= kRecordsPerHistoryFile) {
            continue;
        } else if (exists) {
            // A valid file that is not full keeps its records, and FormatHistory rebuilds its
            // terminator and totals.
            lines = scan.records;
        }
        result.number = number;
    }
    // All 9999 numbers were skipped as full.
    if (result.number == 0) {
        result.write = CannotSave("every history file is full");
        return result;
    }
    // 2, 3. The new record, the terminator and the totals of all of them.
    lines.push_back(FormatRecordLine(entry, stamp));
    // 4. The folder and the file.
    std::error_code error;
    // The error of creating the folder is not checked here; if the folder is missing, the write
    // below fails and reports it.
    std::filesystem::create_directory(path.parent_path(), error);
    std::string failure;
    if (!WriteFileAtomically(path, FormatHistory(std::move(lines)), &failure)) {
        result.write = CannotSave(failure);
        // The number is reset so that it names no written file, while keptDamaged still reports a
        // move that already took place.
        result.number = 0;
        return result;
    }
    result.write.written = true;
    return result;
}

HistoryStamp LocalHistoryStamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    // localtime returns a pointer to shared static storage, so the struct is copied out at once.
    const std::tm local = *std::localtime(&t);
    char date[32];
    // tm_mon counts from 0 and tm_year from 1900, hence the +1 and kYearBase.
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + kYearBase);
    return HistoryStamp{local.tm_hour, local.tm_min, date};
}

}  // namespace falbrin::records

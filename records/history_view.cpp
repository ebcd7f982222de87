/*
 * Builds what the history window shows: the list item of each history file with its date, the
 * list's width, which file is chosen, and the grid's header and row cells. A row comes from
 * RecordLineColumns, which cuts a record line into its columns; each column is converted from
 * Windows-1251, and the kind letter is turned into a word through kKindWords. ReadHistoryRecords
 * hands out a file's record lines only when ScanHistory passes the whole file, so a damaged file
 * gives no rows at all.
 */
#include "records/history_view.h"

#include <chrono>
#include <cstdio>

#include "common/cp1251.h"
#include "common/word_table.h"
#include "game/word.h"
#include "records/file_bytes.h"

namespace falbrin::records {

namespace {

constexpr std::string_view kFileLetter = "I";

/// The kind letters of the record lines and the words the grid shows for them.
struct KindWord {
    std::string_view letter;
    game::WordKey word;
};
constexpr std::array<KindWord, 4> kKindWords{{
    {"L", game::Word("Local")},
    {"N", game::Word("Net")},
    {"A", game::Word("Account")},
    {"T", game::Word("Tourney")},
}};

}  // namespace

std::string HistoryListItem(int number, std::string_view date) {
    char digits[8];
    // "%04d" pads to four digits, so file 7 gives the digits "0007" and the item "File I0007"
    // followed by a blank and the date.
    std::snprintf(digits, sizeof digits, "%04d", number);
    return Text("File ") + std::string(kFileLetter) + digits + " " + std::string(date);
}

std::string HistoryFileDate(const std::optional<std::filesystem::file_time_type>& modified) {
    if (!modified) {
        return {};
    }
    // The file clock's time is moved to the system clock so that LocalHistoryStamp can give the
    // date in the short form the record lines use.
    const auto when = std::chrono::file_clock::to_sys(*modified);
    return LocalHistoryStamp(
               std::chrono::time_point_cast<std::chrono::system_clock::duration>(when))
        .date;
}

int HistoryListWidth(int listed_files) {
    // More than 16 files need a scroll bar: 16 files give 180 pixels, 17 give 193.
    return listed_files > kHistoryListRowsShown ? kHistoryListWidthScrolled : kHistoryListWidth;
}

// With 5 files listed: remembered 0 gives 5, remembered 3 gives 3, remembered 8 gives 5; with none
// listed the result is 0 whatever was remembered.
int ChooseHistoryFile(int remembered, int last_listed) {
    if (last_listed <= 0) {
        return 0;
    }
    if (remembered <= 0 || remembered > last_listed) {
        return last_listed;
    }
    return remembered;
}

std::array<std::string, kHistoryColumns> HistoryHeader() {
    return {Text("Time"),   Text("Date"),   Text("Player"), Text("Games"),
            Text("Result"), Text("Rating"), Text("Type")};
}

std::array<std::string, kHistoryColumns> HistoryRowCells(std::string_view record_line) {
    const HistoryRecord r = RecordLineColumns(record_line);
    return {FromCp1251(r.time),
            FromCp1251(r.date),
            FromCp1251(r.players),
            FromCp1251(r.games),
            FromCp1251(r.result),
            FromCp1251(r.rating),
            HistoryKindName(FromCp1251(r.kind)) +
                (r.strongOpponent ? " (" + Text("Strong") + ")" : std::string())};
}

std::string HistoryKindName(std::string_view letter) {
    // Linear search over the four letters; an unknown letter such as "X" comes back unchanged.
    for (const KindWord& kind : kKindWords) {
        if (kind.letter == letter) {
            return Text(kind.word.english);
        }
    }
    return std::string(letter);
}

std::optional<std::vector<std::string>> ReadHistoryRecords(
    const std::filesystem::path& program_folder, int number) {
    const auto bytes = ReadFileBytes(HistoryFilePath(program_folder, number));
    if (!bytes) {
        return std::nullopt;
    }
    // On a failed check the scan still holds the lines read before it stopped, but they are
    // dropped here.
    HistoryScan scan = ScanHistory(*bytes);
    if (!scan.valid()) {
        return std::nullopt;
    }
    return std::move(scan.records);
}

}  // namespace falbrin::records

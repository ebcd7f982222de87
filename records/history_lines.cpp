/*
 * Writes and reads the fixed-width lines of a history file. Each record line packs time, date,
 * players, games, result, rating and kind into set columns and then adds a checksum of three
 * five-digit position sums over its guarded columns. A terminator line, starting with '$' and the
 * game's marker byte, follows the records, and a totals line holds the sums of every line before
 * it. FormatHistory builds this layout, ScanHistory checks it back, and RecordLineColumns and
 * SplitRecordLine cut a record line into its fields.
 */
#include "records/history_lines.h"

#include <array>
#include <cstdio>

#include "records/file_marker.h"
#include "records/fixed_fields.h"
#include "records/text_lines.h"

namespace falbrin::records {

namespace {

constexpr std::size_t kTimeWidth = 5;
constexpr std::size_t kDateWidth = 10;
constexpr std::size_t kHistoryGamesWidth = 3;
constexpr std::size_t kResultWidth = 10;
constexpr std::size_t kHistoryRatingWidth = 10;
constexpr std::string_view kUnknownRating = "?";
constexpr std::size_t kKindWidth = 10;
constexpr int kHistoryRatingDecimals = 2;
constexpr int kLineSumDigits = 5;
constexpr int kTotalDigits = 10;
constexpr char kTerminatorMark = '$';
constexpr std::array<char, 4> kKindLetters{'L', 'A', 'T', 'N'};
// After the kind letter: a game against the strong computer player.
constexpr char kStrongOpponentMark = 'S';

struct Field {
    std::size_t column;
    std::size_t width;
};
// The columns count from 1: time 1-5, date 6-15, players from 16, games 67-69, result 70-79,
// rating 80-89 and kind 90-99.
constexpr Field kTime{1, kTimeWidth};
constexpr Field kDate{6, kDateWidth};
constexpr Field kPlayers{16, kPlayersWidth};
constexpr Field kGames{67, kHistoryGamesWidth};
constexpr Field kResult{70, kResultWidth};
constexpr Field kRating{80, kHistoryRatingWidth};
constexpr Field kKind{90, kKindWidth};

/// A text for a fixed-width field: no line break may shift the file's lines.
std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return out;
}

std::string_view FieldOf(std::string_view line, const Field& field) {
    return Columns(line, field.column, field.width);
}

}  // namespace

PositionSums LineSums(std::string_view line) {
    // Only the first kGuardedColumns characters go into the sums; a shorter line is summed whole.
    return SumPositions(line.substr(0, kGuardedColumns));
}

std::string LineChecksum(std::string_view line) {
    const PositionSums sums = LineSums(line);
    // Each sum is written with at least five digits and leading zeros, and the three are joined.
    return ZeroPadded(sums.s1, kLineSumDigits) + ZeroPadded(sums.s2, kLineSumDigits) +
           ZeroPadded(sums.s3, kLineSumDigits);
}

std::string FormatRecordLine(const HistoryEntry& entry, const HistoryStamp& stamp) {
    char time[16];
    // The hour is not padded, so 9:05 comes out as "9:05" and is right-aligned in five columns as
    // " 9:05".
    std::snprintf(time, sizeof time, "%d:%02d", stamp.hour, stamp.minute);
    const std::size_t kind = static_cast<std::size_t>(entry.kind);
    // Each field is padded to its width, and the date and the players are also cut to it.
    std::string line =
        PadLeft(time, kTimeWidth) + PadLeft(OneLine(stamp.date), kDateWidth).substr(0, kDateWidth) +
        PadRight(OneLine(entry.players).substr(0, kPlayersWidth), kPlayersWidth) +
        PadLeft(std::to_string(entry.games), kHistoryGamesWidth) +
        PadLeft(std::to_string(entry.result), kResultWidth) +
        PadLeft(entry.ratingUnknown ? std::string(kUnknownRating)
                                    : FormatCommaDecimal(entry.rating, kHistoryRatingDecimals),
                kHistoryRatingWidth) +
        (kind < kKindLetters.size() ? kKindLetters[kind] : '#') +
        (entry.strongOpponent ? kStrongOpponentMark : '#') + std::string(kKindWidth - 2, '#');
    return line + LineChecksum(line);
}

std::string TerminatorLine() {
    // '$', the marker byte and '}' start the line, and '#' fills it to kGuardedColumns before its
    // checksum.
    std::string line{kTerminatorMark, kFileMarkerByte, '}'};
    line.append(kGuardedColumns - line.size(), '#');
    return line + LineChecksum(line);
}

std::string TotalsLine(const PositionSums& totals) {
    return ZeroPadded(totals.s1, kTotalDigits) + ZeroPadded(totals.s2, kTotalDigits) +
           ZeroPadded(totals.s3, kTotalDigits);
}

std::string FormatHistory(std::vector<std::string> record_lines) {
    // The terminator is added before the totals are summed, so its sums are part of them, just as
    // ScanHistory counts it.
    record_lines.push_back(TerminatorLine());
    PositionSums totals;
    for (const std::string& line : record_lines) {
        totals += LineSums(line);
    }
    record_lines.push_back(TotalsLine(totals));
    return JoinLines(record_lines);
}

std::string JoinSeatNames(const std::vector<std::string>& seats_from_first) {
    std::string joined;
    // The seats are joined from the last to the first without their trailing blanks: seats "A "
    // and "B" give "B/A". The result is cut to the players field.
    for (auto it = seats_from_first.rbegin(); it != seats_from_first.rend(); ++it) {
        if (!joined.empty()) {
            joined += '/';
        }
        joined += TrimRight(*it);
    }
    return joined.substr(0, kPlayersWidth);
}

HistoryScan ScanHistory(std::string_view bytes) {
    HistoryScan scan;
    const std::vector<std::string> lines = SplitLines(bytes);
    PositionSums totals;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // 3. Every line before the totals is a full line; its sums go into the totals.
        if (line.size() < kRecordLineWidth) {
            scan.fault = HistoryFault::kShortLine;
            return scan;
        }
        totals += LineSums(line);
        // The first line starting with '$' is taken as the terminator, and every line before it as
        // a record.
        if (line.front() != kTerminatorMark) {
            scan.records.push_back(line);
            continue;
        }
        // 4. After the terminator, the totals line must hold the three running totals.
        scan.fault = HistoryFault::kTotals;
        // The totals line must be longer than kShortestTotalsLine. Its first three ten-character
        // slices are parsed, with blanks allowed, and compared with the sums of all lines up to
        // and including the terminator. Lines after it are not read.
        if (i + 1 < lines.size() && lines[i + 1].size() > kShortestTotalsLine) {
            const std::string_view t = lines[i + 1];
            const auto s1 = ParseInteger(t.substr(0, kTotalDigits));
            const auto s2 = ParseInteger(t.substr(kTotalDigits, kTotalDigits));
            const auto s3 = ParseInteger(t.substr(2 * kTotalDigits, kTotalDigits));
            if (s1 && s2 && s3 && PositionSums{*s1, *s2, *s3} == totals) {
                scan.fault = HistoryFault::kNone;
            }
        }
        return scan;
    }
    // 5. The end of the file came first.
    scan.fault = HistoryFault::kNoTerminator;
    return scan;
}

HistoryRecord RecordLineColumns(std::string_view line) {
    // The columns are taken raw, blanks kept; a line shorter than a field gives that field clipped
    // or empty.
    const auto field = [&](const Field& f) { return std::string(FieldOf(line, f)); };
    return HistoryRecord{
        field(kTime),
        field(kDate),
        field(kPlayers),
        field(kGames),
        field(kResult),
        field(kRating),
        std::string(FieldOf(line, kKind).substr(0, 1)),
        FieldOf(line, kKind).substr(1, 1) == std::string_view(&kStrongOpponentMark, 1)};
}

HistoryRecord SplitRecordLine(std::string_view line) {
    HistoryRecord r = RecordLineColumns(line);
    // These fields lose blanks at both ends, while the players keep their leading blanks and lose
    // only the trailing ones.
    for (std::string* text : {&r.time, &r.date, &r.games, &r.result, &r.rating}) {
        *text = std::string(TrimBlanks(*text));
    }
    r.players = std::string(TrimRight(r.players));
    return r;
}

}  // namespace falbrin::records

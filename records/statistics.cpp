#include "records/statistics.h"

#include <bit>
#include <vector>

#include "common/atomic_file.h"
#include "common/word_table.h"
#include "records/file_bytes.h"
#include "records/file_messages.h"
#include "records/fixed_fields.h"
#include "records/text_lines.h"

namespace falbrin::records {

namespace {

// Rotation amounts wrap at the width of the checksum word, so byte 32 is rotated like byte 0.
constexpr int kWordBits = 32;
// Index of the counter holding a player's points from declarations, just past the kind counters.
constexpr int kPointsCounter = game::kCounterCount;
// Player numbers as DeclarationCounters and GameScores index them.
constexpr int kComputer = 1;
constexpr int kHuman = 2;

std::string JoinedTexts(const std::vector<std::string>& lines) {
    std::string joined;
    for (int k = 0; k < kStatisticsValues; ++k) {
        joined += lines[static_cast<std::size_t>(k)];
    }
    return joined;
}

// Joins the decimal texts FormatStatistics writes, so both overloads agree on any file written
// here.
std::string JoinedTexts(const StatisticsValues& values) {
    std::string joined;
    for (const long long v : values) {
        joined += std::to_string(v);
    }
    return joined;
}

}  // namespace

std::int32_t StatisticsChecksum(std::string_view joined) {
    std::uint32_t h = 0;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        const std::uint32_t byte = static_cast<unsigned char>(joined[i]);
        h ^= std::rotl(byte, static_cast<int>(i % kWordBits));
    }
    return static_cast<std::int32_t>(h);
}

StatisticsFault CheckStatisticsBytes(std::string_view bytes) {
    const std::vector<std::string> lines = SplitLines(bytes, kStatisticsLines);
    if (lines.size() < static_cast<std::size_t>(kStatisticsLines)) {
        return StatisticsFault::kShort;
    }
    const auto stored = ParseInteger(lines[kStatisticsLines - 1]);
    if (!stored || *stored < INT32_MIN || *stored > INT32_MAX) {
        return StatisticsFault::kNotNumber;
    }
    return *stored == StatisticsChecksum(JoinedTexts(lines)) ? StatisticsFault::kNone
                                                             : StatisticsFault::kChecksum;
}

StatisticsFault VerifyStatistics(const std::filesystem::path& path) {
    const auto bytes = ReadFileBytes(path);
    return bytes ? CheckStatisticsBytes(*bytes) : StatisticsFault::kMissing;
}

std::string StatisticsMessage(const std::filesystem::path& path) {
    return Text("Statistics file is invalid!") + "\n" + PathText(path);
}

// Reads only the first 31 lines; the checksum is not looked at here.
std::optional<StatisticsValues> ParseStatistics(std::string_view bytes) {
    const std::vector<std::string> lines = SplitLines(bytes, kStatisticsValues);
    if (lines.size() < static_cast<std::size_t>(kStatisticsValues)) {
        return std::nullopt;
    }
    StatisticsValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto value = ParseInteger(lines[i]);
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    return values;
}

long long ParseStrongGames(std::string_view bytes) {
    const auto values = ParseStatistics(bytes);
    const std::vector<std::string> lines = SplitLines(bytes, kStrongChecksumLine);
    if (!values || lines.size() < kStrongChecksumLine) {
        return 0;
    }
    const auto games = ParseInteger(lines[kStrongGamesLine - 1]);
    const auto stored = ParseInteger(lines[kStrongChecksumLine - 1]);
    if (!games || !stored || *games < 0 ||
        *stored != StatisticsChecksum(JoinedTexts(*values) + std::to_string(*games))) {
        return 0;
    }
    return *games;
}

std::string FormatStatistics(const StatisticsValues& values, long long strongGames) {
    std::vector<std::string> lines;
    for (const long long v : values) {
        lines.push_back(std::to_string(v));
    }
    lines.push_back(std::to_string(StatisticsChecksum(JoinedTexts(values))));
    if (strongGames > 0) {
        lines.push_back(std::to_string(strongGames));
        lines.push_back(
            std::to_string(StatisticsChecksum(JoinedTexts(values) + std::to_string(strongGames))));
    }
    return JoinLines(lines);
}

StatisticsValues GameStatistics(const DeclarationCounters& counters, const GameScores& game_score) {
    StatisticsValues add{};
    // 2. The declarations of each kind: the computer's on lines 1 to 13, the human's on 14 to 26.
    for (int player = kComputer; player <= kHuman; ++player) {
        for (int kind = 1; kind <= kDeclarationKinds; ++kind) {
            add[static_cast<std::size_t>((player - 1) * kDeclarationKinds + kind - 1)] =
                counters[player][kind];
        }
    }
    // 3. One game, the points of declarations and the points of tricks.
    const auto points = [&](int player) {
        return static_cast<long long>(counters[player][kPointsCounter]);
    };
    // Each call describes one game, so summing adds exactly one to the games line.
    add[kGamesLine - 1] = 1;
    add[kComputerDeclarationPointsLine - 1] = points(kComputer);
    add[kHumanDeclarationPointsLine - 1] = points(kHuman);
    // Trick points are the game total less declaration points: a total of 150 with 40 declaration
    // points gives 110.
    add[kComputerTrickPointsLine - 1] = game_score[kComputer] - points(kComputer);
    add[kHumanTrickPointsLine - 1] = game_score[kHuman] - points(kHuman);
    return add;
}

WriteResult AddGameToStatistics(const std::filesystem::path& path,
                                const DeclarationCounters& counters, const GameScores& game_score,
                                bool strongOpponent) {
    WriteResult result;
    // 1. Read the 31 numbers. A missing file is skipped; a damaged one is kept for the user to
    // see rather than signed anew.
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        result.error = "no statistics file";
        return result;
    }
    const auto values = ParseStatistics(*bytes);
    if (CheckStatisticsBytes(*bytes) != StatisticsFault::kNone || !values) {
        result.message = game::Word("Statistics file is invalid!");
        result.file = path;
        result.error = "the statistics file fails its check; it is left as it is";
        return result;
    }
    // 2, 3. Add this game.
    StatisticsValues sum = *values;
    const StatisticsValues add = GameStatistics(counters, game_score);
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] += add[i];
    }
    // 4. Rewrite the file with its new checksum.
    const long long strongGames = ParseStrongGames(*bytes) + (strongOpponent ? 1 : 0);
    result.written = WriteFileAtomically(path, FormatStatistics(sum, strongGames), &result.error);
    // Only a failed write gets the disk message; error keeps what WriteFileAtomically reported.
    if (!result.written) {
        result.message = game::Word("Error of disk writing!");
    }
    return result;
}

}  // namespace falbrin::records

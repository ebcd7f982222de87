/*
 * Writes and reads the three-line account file. FormatUserFile joins the marker, the nick and the
 * scrambled password. ParseUserFile checks the same three lines and unscrambles the third.
 * UserFilePath places the file next to the program's folder rather than inside it.
 */
#include "records/user_file.h"

#include <algorithm>
#include <array>

#include "common/scrambler.h"
#include "records/text_lines.h"

namespace falbrin::records {

namespace {

constexpr std::size_t kUserFileLines = 3;
constexpr char kPasswordStandIn = '-';

}  // namespace

std::string FormatUserFile(const UserFileAccount& account) {
    const std::array<std::string, kUserFileLines> lines{std::string(kUserFileMarker), account.nick,
                                                        Scramble(account.password)};
    return JoinLines(lines);
}

std::optional<UserFileAccount> ParseUserFile(std::string_view bytes) {
    const std::vector<std::string> lines = SplitLines(bytes, kUserFileLines);
    // These checks run before any unscrambling. Fewer than three lines, a wrong first line, or a
    // nick that is empty or longer than 12 bytes each give no account.
    if (lines.size() < kUserFileLines || lines[0] != kUserFileMarker || lines[1].empty() ||
        lines[1].size() > kAccountNickLength) {
        return std::nullopt;
    }
    std::optional<std::string> password = Unscramble(lines[2]);
    // A password that unscrambles to nothing, or to more than 12 bytes, is rejected like a failed
    // unscramble.
    if (!password || password->empty() || password->size() > kAccountPasswordLength) {
        return std::nullopt;
    }
    std::replace_if(
        password->begin(), password->end(), [](char c) { return c == ' ' || c == '#' || c == '$'; },
        kPasswordStandIn);
    return UserFileAccount{lines[1], std::move(*password)};
}

std::filesystem::path UserFilePath(const std::filesystem::path& programFolder) {
    std::filesystem::path folder = programFolder;
    if (!folder.has_filename()) {
        folder = folder.parent_path();  // "C:/Games/Falbrin/" names the folder "Falbrin"
    }
    // A folder given with or without a trailing separator ends up with the same parent, so the
    // file's location does not depend on how the path was written.
    return folder.parent_path() / std::string(kUserFileName);
}

}  // namespace falbrin::records

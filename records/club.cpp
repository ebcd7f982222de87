/*
 * Keeps a profile file's member slots and top-ten table in order. The in-memory helpers edit a
 * ProfileFile. RemoveMemberLine closes the gap left by a slot. EnterTopTen and FileMemberLine put
 * a line at the first place it ties or beats, shift the rest down and lose the last entry.
 * InsertMemberLine runs both after a game. The path functions read through ReadProfileForRewrite,
 * which refuses unreadable or failing files, and write through WriteProfile after renewing the
 * checksums.
 */
#include "records/club.h"

#include "common/atomic_file.h"
#include "records/file_bytes.h"
#include "records/fixed_fields.h"
#include "records/profile_lines.h"

namespace falbrin::records {

namespace {

/// Moves the lines first..last-1 down by one (the last one is lost) and puts line at first.
template <typename LineAt>
void InsertShifting(LineAt line_at, int first, int last, std::string line) {
    // Copies from the bottom up so that each line is moved before it is overwritten; for first=2
    // and last=5, the old 5 is lost, 4→5, 3→4, 2→3, and then the new line goes to 2.
    for (int k = last; k > first; --k) {
        line_at(k) = line_at(k - 1);
    }
    line_at(first) = std::move(line);
}

}  // namespace

bool RemoveMemberLine(ProfileFile& file, int slot) {
    if (slot < 1 || slot > kMemberSlots) {
        return false;
    }
    // Slots below the removed one move up by one, and the last slot is set to kEmptyMemberLine, so
    // the slot count never changes.
    for (int k = slot; k < kMemberSlots; ++k) {
        file.member(k) = file.member(k + 1);
    }
    file.member(kMemberSlots) = kEmptyMemberLine;
    return true;
}

int EnterTopTen(ProfileFile& file, std::string_view member_line) {
    const auto score = NumberAt(member_line, kSeriesColumn, kSeriesWidth);
    // A line without a readable series score leaves the table untouched.
    if (!score) {
        return 0;
    }
    for (int place = 1; place <= kTopTenPlaces; ++place) {
        const auto held = NumberAt(file.topTen(place), kTopTenScoreColumn, kTopTenScoreWidth);
        // A place whose score is not a number is free to take.
        if (!held || *held <= *score) {
            // Because the comparison is <=, a new score goes above an equal one already held.
            InsertShifting([&](int p) -> std::string& { return file.topTen(p); }, place,
                           kTopTenPlaces,
                           FormatTopTenLine(Columns(member_line, 1, kNameWidth), *score));
            return place;
        }
    }
    return 0;
}

int FileMemberLine(ProfileFile& file, std::string_view member_line) {
    // A line with no readable rating counts as -kRatingLimit, so it takes only a free or
    // unreadable slot, or one already at that lowest rating.
    const double rating = RatingOfLine(member_line).value_or(-kRatingLimit);
    for (int slot = 1; slot <= kMemberSlots; ++slot) {
        const std::string& held = file.member(slot);
        const auto held_rating = RatingOfLine(held);
        if (IsEmptyMemberLine(held) || !held_rating || *held_rating <= rating) {
            InsertShifting([&](int k) -> std::string& { return file.member(k); }, slot,
                           kMemberSlots, std::string(member_line));
            return slot;
        }
    }
    // Zero leaves the file unchanged.
    return 0;
}

std::string WithSeriesRestarted(std::string_view member_line) {
    std::string line(member_line);
    // A line too short to hold the series field comes back unchanged.
    if (line.size() >= kSeriesColumn - 1 + kSeriesWidth) {
        line.replace(kSeriesColumn - 1, kSeriesWidth, PadLeft("0", kSeriesWidth));
    }
    return line;
}

InsertResult InsertMemberLine(ProfileFile& file, std::string member_line, bool series_complete) {
    InsertResult result;
    // 2. The top-ten step after a completed series; the series then starts again.
    if (series_complete) {
        result.seriesScore = NumberAt(member_line, kSeriesColumn, kSeriesWidth).value_or(0);
        result.topTenPlace = EnterTopTen(file, member_line);
        // The reset comes after the top-ten entry, so the rating step files the line with a series
        // score of 0.
        member_line = WithSeriesRestarted(member_line);
    }
    // 3. The rating step.
    result.slot = FileMemberLine(file, member_line);
    return result;
}

std::optional<ProfileFile> ReadProfileForRewrite(const std::filesystem::path& path,
                                                 WriteResult& failure) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        failure.message = game::Word("Can`t find the file");
        failure.file = path;
        failure.error = "cannot read the profile file";
        return std::nullopt;
    }
    if (CheckProfileBytes(*bytes, true) != ProfileFault::kNone) {
        failure.message = game::Word("The incorrect file");
        failure.file = path;
        failure.error = "the profile file fails its check; it is left as it is";
        return std::nullopt;
    }
    return ParseProfile(*bytes);
}

WriteResult WriteProfile(const std::filesystem::path& path, ProfileFile& file) {
    WriteResult result;
    // Sums are renewed before formatting so that the written sums match the edited lines.
    RenewProfileChecksums(file);
    result.written = WriteFileAtomically(path, FormatProfile(file), &result.error);
    if (!result.written) {
        result.message = game::Word("Error of disk writing!");
    }
    return result;
}

WriteResult RemoveMember(const std::filesystem::path& path, int slot, bool allowed) {
    WriteResult result;
    if (slot < 1 || slot > kMemberSlots || !allowed) {
        // An out-of-range slot or a refusal returns an empty result without reading the file.
        return result;
    }
    auto file = ReadProfileForRewrite(path, result);
    if (!file) {
        return result;
    }
    RemoveMemberLine(*file, slot);
    return WriteProfile(path, *file);
}

InsertResult InsertMember(std::string member_line, const std::filesystem::path& path,
                          bool series_complete, bool allowed) {
    InsertResult result;
    // 1. Read the file.
    auto file = ReadProfileForRewrite(path, result.write);
    if (!file) {
        return result;
    }
    // InsertMemberLine returns a fresh result, so the status from reading is saved here and
    // restored afterwards.
    const WriteResult read_ok = result.write;
    result = InsertMemberLine(*file, std::move(member_line), series_complete);
    result.write = read_ok;
    // 4. Renew the sums and write (unless the start-up check forbade it).
    if (allowed) {
        result.write = WriteProfile(path, *file);
    }
    return result;
}

std::optional<std::string> ReadPassword(int slot, const std::filesystem::path& path) {
    if (slot < 1 || slot > kMemberSlots) {
        return std::nullopt;
    }
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    // Unlike the rewrite path, this read does not run the profile check.
    const ProfileFile file = ParseProfile(*bytes);
    return DecodePassword(Columns(file.member(slot), kPasswordColumn, kPasswordCodeWidth));
}

bool PasswordMatches(std::string_view typed, std::string_view password_code) {
    const auto stored = DecodePassword(password_code);
    // A code that fails to decode never matches; the typed text is padded with blanks to
    // kPasswordLength before comparing.
    return stored && PadRight(typed, kPasswordLength) == *stored;
}

}  // namespace falbrin::records

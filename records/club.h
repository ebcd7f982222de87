// The club of a profile file: removing a member, filing a member line by rating, entering a
// completed series into the top ten, and reading a member's password. The operations on a
// ProfileFile are pure; the operations on a path read the file, refuse to touch one that fails
// the program's check, and write the result in one step with renewed sums.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "records/profile_file.h"
#include "records/write_result.h"

namespace falbrin::records {

/// Member slots 1..5 move up from slot+1; line 5 becomes free. False (nothing changed) for
/// another slot: a new player (6), the account player (7) or a player of the online server (8).
bool RemoveMemberLine(ProfileFile& file, int slot);

/// The top-ten step: the line's series score enters at the first place whose score is less than
/// or equal to it; the places below move down and place 10 is lost. Returns the place 1..10,
/// or 0 when the score missed the top ten.
int EnterTopTen(ProfileFile& file, std::string_view member_line);

/// The rating step: the line goes to the first slot that is free or whose rating is less than or
/// equal to its own; the slots below move down and slot 5 is lost. Returns the slot 1..5, or 0
/// when every member rates higher (the player leaves the club).
int FileMemberLine(ProfileFile& file, std::string_view member_line);

/// The line with its series score set back to 0 (a new series starts).
std::string WithSeriesRestarted(std::string_view member_line);

/// What InsertMember did.
struct InsertResult {
    int slot = 0;               ///< where the line was filed, 0 when it was not
    int topTenPlace = 0;        ///< after a completed series: the place reached, 0 when missed
    long long seriesScore = 0;  ///< after a completed series: the score entered
    WriteResult write;
};

/// Both steps of filing a member after a game, on a file in memory: the top-ten step (only when
/// series_complete) with the series restarted, then the rating step.
InsertResult InsertMemberLine(ProfileFile& file, std::string member_line, bool series_complete);

/// Reads a profile file that is to be rewritten; nothing (and the reason in failure) when it is
/// missing or fails the program's check, so that a damaged file is never overwritten.
std::optional<ProfileFile> ReadProfileForRewrite(const std::filesystem::path& path,
                                                 WriteResult& failure);
/// Renews the sums and writes the file in one step; "Error of disk writing!" on failure.
WriteResult WriteProfile(const std::filesystem::path& path, ProfileFile& file);

/// Removes a member from the file (slots 1..5; other slots do not touch the file). Nothing is
/// written when allowed is false.
WriteResult RemoveMember(const std::filesystem::path& path, int slot, bool allowed);

/// Files a member line in the file (see InsertMemberLine). Nothing is written when allowed is
/// false; the result still tells where the line would have gone.
InsertResult InsertMember(std::string member_line, const std::filesystem::path& path,
                          bool series_complete, bool allowed);

/// The decoded 5-character password of a member, or nothing (no file, no member, bad code).
std::optional<std::string> ReadPassword(int slot, const std::filesystem::path& path);

/// True when a typed password matches a password code (padded with blanks to 5 characters).
bool PasswordMatches(std::string_view typed, std::string_view password_code);

}  // namespace falbrin::records

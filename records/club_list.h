// The texts of the main menu's club list: the heading, the five member buttons and the three
// top-ten panels, built from lines 1 to 8 of the profile file in use. Names that make a text too
// wide are shortened from the end and marked with "..."; the width is measured by the caller in
// the font the menu uses.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "records/profile_file.h"
#include "records/profile_lines.h"

namespace falbrin::records {

/// The club views: 1 the games of the current series and its score, 2 all games and the rating.
inline constexpr int kSeriesView = 1;
inline constexpr int kRatingView = 2;

/// A member button's text must stay narrower than this many pixels.
inline constexpr int kMemberTextLimit = 361;
/// A top-ten panel's text must stay narrower than this many pixels.
inline constexpr int kTopTenTextLimit = 251;
inline constexpr int kTopTenPanels = 3;

/// The width in pixels of a UTF-8 text in the menu's font (special font 1 at height 11).
using TextWidth = std::function<int(std::string_view utf8)>;

struct ClubList {
    std::string heading;  ///< UTF-8, interface language
    std::array<std::string, kMemberSlots> members;
    std::array<std::string, kTopTenPanels> topThree;
};

/// The heading above the club list for club view 1 (series games and score) or 2 (all games and
/// rating); any other view shows the heading of view 1. UTF-8, interface language.
std::string ClubHeading(int club_view);
/// The club view after the menu's "Mode": 1 and 2 take turns.
int NextClubView(int club_view);

/// The club list of a profile file's lines for club view 1 (series games and score) or 2 (all
/// games and rating). Texts are UTF-8.
ClubList BuildClubList(const ProfileFile& file, int club_view, const TextWidth& width);

/// The club list of a profile file; a file that cannot be read shows free lines.
ClubList LoadClubList(const std::filesystem::path& path, int club_view, const TextWidth& width);

/// The fifth member button's text while the online account is signed in: the account's nick
/// (Windows-1251), games, series score or rating laid out as a member's, shortened like a
/// member's; a rating or score wider than a member's field takes the room it needs. UTF-8.
std::string AccountMemberText(const Member& account, int club_view, const TextWidth& width);

/// The text of one member line for a club view, before shortening (Windows-1251).
std::string MemberText(std::string_view line, int club_view);

/// Shortens the name (the first 20 characters) of a Windows-1251 text until its UTF-8 form is
/// narrower than limit, removing characters from position 20 down to position 5 at most; when a
/// removed character was neither a blank nor "#", the last three remaining name characters become
/// "...". Returns the UTF-8 text.
std::string FitName(std::string_view name, std::string_view rest, int limit,
                    const TextWidth& width);

}  // namespace falbrin::records

/*
 * Turns the fixed-width lines of a profile file into the UTF-8 texts of the club list.
 * BuildClubList walks the member slots and the top-ten places. For each one it takes the name
 * columns through NameOf and the rest of the text through MemberText or the top-ten score field,
 * then passes both to FitName. FitName is the only place where a text meets the caller's width
 * function: it converts name plus rest from Windows-1251 and shortens the name until the result
 * fits. AccountMemberText reaches FitName the same way, but builds its fields from a Member's
 * values instead of a line.
 */
#include "records/club_list.h"

#include <cmath>

#include "common/cp1251.h"
#include "common/word_table.h"
#include "records/file_bytes.h"
#include "records/fixed_fields.h"
#include "records/profile_lines.h"

namespace falbrin::records {

namespace {

constexpr std::size_t kShortestName = 4;  // removing stops after position 5
constexpr std::size_t kEllipsisLength = 3;
constexpr std::size_t kSeriesGamesWidth = 3;
constexpr std::size_t kShownRatingWidth = 6;
constexpr int kShownRatingDecimals = 2;
constexpr std::string_view kWideGap = "    ";
constexpr std::string_view kNarrowGap = "  ";

/// Columns 21-30 as the list shows them: "######" for a free line, else 2 decimals.
std::string ShownRating(std::string_view line) {
    // The last character of the rating field marks a free line before any number is parsed. A line
    // marked this way shows six "#" even if its other columns would read as a rating.
    if (Columns(line, kRatingColumn + kRatingWidth - 1, 1) == "#") {
        return std::string(kShownRatingWidth, '#');
    }
    // A rating that does not parse also falls back to six "#", padded the same way as a formatted
    // value.
    const auto rating = RatingOfLine(line);
    return PadLeft(rating ? FormatCommaDecimal(*rating, kShownRatingDecimals) : "######",
                   kShownRatingWidth);
}

/// The games of the current series, right-aligned in 3; "###" for a free line.
std::string SeriesGames(std::string_view line) {
    // Reading the number before the free-line test does no harm, because both are checked in one
    // condition. A free line or an unreadable games field each yields "###".
    const auto games = NumberAt(line, kGamesColumn, kGamesWidth);
    if (IsEmptyMemberLine(line) || !games) {
        return std::string(kSeriesGamesWidth, '#');
    }
    // Only the remainder after dividing by kSeriesGames is shown, so the games field itself keeps
    // the full count.
    return PadLeft(std::to_string(*games % kSeriesGames), kSeriesGamesWidth);
}

std::string_view NameOf(std::string_view line) {
    // Columns counts from 1, so the name is the first kNameWidth characters of the line, still in
    // Windows-1251.
    return Columns(line, 1, kNameWidth);
}

}  // namespace

std::string MemberText(std::string_view line, int club_view) {
    // Only kRatingView picks the rating layout; any other value gets the series layout. In this
    // layout the games field is copied raw, while the series layout passes it through SeriesGames.
    if (club_view == kRatingView) {
        return std::string(kNarrowGap) + std::string(Columns(line, kGamesColumn, kGamesWidth)) +
               std::string(kNarrowGap) + ShownRating(line);
    }
    return std::string(kWideGap) + SeriesGames(line) + std::string(kWideGap) +
           std::string(Columns(line, kSeriesColumn, kSeriesWidth));
}

std::string FitName(std::string_view name, std::string_view rest, int limit,
                    const TextWidth& width) {
    std::string kept(name);
    bool cut_text = false;
    const auto utf8 = [&] { return FromCp1251(kept + std::string(rest)); };
    // 3. Remove characters from the end of the name while the text is too wide.
    while (width(utf8()) >= limit && kept.size() > kShortestName) {
        const char removed = kept.back();
        kept.pop_back();
        // Trailing blanks and "#" padding can be removed without a mark, but removing any other
        // character earns the dots. Example: a name ending in three blanks loses them silently; if
        // it must then also lose its final letter, its last three remaining characters become
        // "...".
        cut_text = cut_text || (removed != ' ' && removed != '#');
    }
    if (cut_text) {
        // The dots overwrite characters in place, so the name keeps the length the loop left it
        // and is not measured again. The zero start only applies to names under three characters,
        // which the loop never produces when it cuts.
        const std::size_t from = kept.size() >= kEllipsisLength ? kept.size() - kEllipsisLength : 0;
        kept.replace(from, kept.size() - from, std::string(kept.size() - from, '.'));
    }
    return utf8();
}

std::string ClubHeading(int club_view) {
    return club_view == kRatingView ? Text(" The members of club    Games   Rating ")
                                    : Text(" The members of club    Games    Score ");
}

int NextClubView(int club_view) {
    // Any value other than kRatingView, such as 0, moves to the rating view.
    return club_view == kRatingView ? kSeriesView : kRatingView;
}

ClubList BuildClubList(const ProfileFile& file, int club_view, const TextWidth& width) {
    ClubList list;
    // 1. The heading of the view.
    list.heading = ClubHeading(club_view);
    // 2, 3. The member buttons.
    for (int slot = 1; slot <= kMemberSlots; ++slot) {
        const std::string& line = file.member(slot);
        // Slots and places are numbered from 1 in the file but stored from index 0 in the arrays.
        list.members[static_cast<std::size_t>(slot - 1)] =
            FitName(NameOf(line), MemberText(line, club_view), kMemberTextLimit, width);
    }
    // 5. The top three of the top ten.
    for (int place = 1; place <= kTopTenPanels; ++place) {
        const std::string& line = file.topTen(place);
        const std::string rest = std::string(kNarrowGap) +
                                 std::string(Columns(line, kTopTenScoreColumn, kTopTenScoreWidth));
        list.topThree[static_cast<std::size_t>(place - 1)] =
            FitName(NameOf(line), rest, kTopTenTextLimit, width);
    }
    return list;
}

std::string AccountMemberText(const Member& account, int club_view, const TextWidth& width) {
    // Built from the values, not through a member line: an account's rating and series score
    // can be wider than a line's fields.
    const std::string name = PadRight(account.name.substr(0, kNameWidth), kNameWidth);
    std::string rest;
    if (club_view == kRatingView) {
        rest = std::string(kNarrowGap) + PadLeft(std::to_string(account.games), kGamesWidth) +
               std::string(kNarrowGap) +
               PadLeft(FormatCommaDecimal(account.rating, kShownRatingDecimals), kShownRatingWidth);
    } else {
        rest = std::string(kWideGap) +
               PadLeft(std::to_string(account.games % kSeriesGames), kSeriesGamesWidth) +
               std::string(kWideGap) + PadLeft(std::to_string(account.seriesScore), kSeriesWidth);
    }
    return FitName(name, rest, kMemberTextLimit, width);
}

ClubList LoadClubList(const std::filesystem::path& path, int club_view, const TextWidth& width) {
    const auto bytes = ReadFileBytes(path);
    // An unreadable file is replaced by a default ProfileFile, so the list still gets a heading
    // and a text for every slot and panel.
    return BuildClubList(bytes ? ParseProfile(*bytes) : ProfileFile{}, club_view, width);
}

}  // namespace falbrin::records

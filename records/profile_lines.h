// The lines of a profile file ("Falbrin.clb" for games against the computer, "Falbrin.net" for
// local-network games): member lines of 59 characters (name, rating, games, series score,
// password code) and top-ten lines of 26 (name, series score). Texts are Windows-1251 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace falbrin::records {

inline constexpr std::size_t kMemberLineWidth = 59;
inline constexpr std::size_t kTopTenLineWidth = 26;
inline constexpr std::size_t kNameWidth = 20;
inline constexpr std::size_t kRatingColumn = 21;
inline constexpr std::size_t kRatingWidth = 10;
inline constexpr std::size_t kGamesColumn = 31;
inline constexpr std::size_t kGamesWidth = 7;
inline constexpr std::size_t kSeriesColumn = 39;
inline constexpr std::size_t kSeriesWidth = 6;
inline constexpr std::size_t kPasswordColumn = 45;
inline constexpr std::size_t kPasswordLength = 5;
inline constexpr std::size_t kPasswordDigits = 3;  // per character
inline constexpr std::size_t kPasswordCodeWidth = kPasswordLength * kPasswordDigits;
inline constexpr std::size_t kTopTenScoreColumn = 21;
inline constexpr std::size_t kTopTenScoreWidth = 6;
/// The column whose "#" marks an empty member line.
inline constexpr std::size_t kEmptyMarkColumn = 37;
/// The column the main menu looks at before it opens the welcome window for a member.
inline constexpr std::size_t kSignInMarkColumn = 33;
/// Added to each password byte so that every byte gives three decimal digits (100..744 do).
inline constexpr int kPasswordOffset = 317;
/// The games of a series; after every 20th game the series score enters the top ten.
inline constexpr int kSeriesGames = 20;
/// Decimals of a stored rating.
inline constexpr int kRatingDecimals = 6;
/// The limits of a rating.
inline constexpr double kRatingLimit = 99.99;

/// The line of a free member slot: 37 "#", a blank, 21 "#".
inline constexpr std::string_view kEmptyMemberLine =
    "##################################### #####################";

/// One member as the line stores it.
struct Member {
    std::string name;           ///< Windows-1251, at most 20 characters (padded when written)
    double rating = 0;          ///< -99.99..99.99
    long long games = 0;        ///< games played
    long long seriesScore = 0;  ///< score of the current series of 20 games
    std::string passwordCode;   ///< 15 digits, see EncodePassword
};

/// The member line: name (20), rating (10), games (7), a blank, series score (6), password code.
std::string FormatMemberLine(const Member& member);
/// The rating field: 6 decimals with a comma, right-aligned in 10 ("  0,000000").
std::string FormatRatingField(double rating);
/// True when a member line is a free slot (its column 37 is "#").
bool IsEmptyMemberLine(std::string_view line);
/// True when the main menu opens the welcome window for this member line (column 33 is no "#").
bool CanSignIn(std::string_view member_line);
/// The rating stored in a member line, or nothing when the field is not a number.
std::optional<double> RatingOfLine(std::string_view member_line);
/// A whole-number field of a line (games, series score, top-ten score); nothing when not a number.
std::optional<long long> NumberAt(std::string_view line, std::size_t column, std::size_t width);
/// The password code: the password padded with blanks to 5 characters, each byte plus the offset
/// as three digits. Longer passwords are cut to 5.
std::string EncodePassword(std::string_view password);
/// The 5-character password of a code, or nothing when the code is not 15 digits of valid bytes.
std::optional<std::string> DecodePassword(std::string_view code);
/// The top-ten line: name (20) and series score right-aligned in 6.
std::string FormatTopTenLine(std::string_view name, long long score);
/// A rating rounded to 6 decimals and limited to -99.99..99.99.
double LimitRating(double rating);

}  // namespace falbrin::records

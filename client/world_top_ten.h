// The world top ten as the program shows it: the seven ranking views and where each one reads
// from, the three platform boards of the lower list, the board entries and top-ten entries taken
// from the web client's replies, and the ratings written with three decimals and a comma.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/web_call.h"

namespace falbrin::net {

/// The boards of the game: results sent from this program, from the other platform's version,
/// and the series of account play.
inline constexpr int kOwnBoard = kGameNumber;
inline constexpr int kOtherPlatformBoard = kGameNumber + 100;
inline constexpr int kAccountBoard = kGameNumber + 300;
/// The games chat's board.
inline constexpr int kChatBoard = 100;
/// Entries of one board read, and of the top ten.
inline constexpr int kTopTenRows = 10;

/// Where a view's rows come from.
enum class ViewSource {
    AccountRatings,  // ReadTopTen
    Board,           // ReadBoard of the view's board
    Tournament,      // ReadTourTopTen with the sort kind
    LocalComputer,   // the club file of games against the computer
    LocalNetwork,    // the club file of network games
};

struct TopTenView {
    int number;              // 1..7
    std::string_view title;  // English, shown in capitals
    ViewSource source;
    int board;  // for ViewSource::Board
};

inline constexpr int kViewCount = 7;
/// The views of the two local club files' top tens.
inline constexpr int kLocalClubView = 6;
inline constexpr int kNetworkClubView = 7;
/// The view of a number 1..7 (other numbers give view 3).
const TopTenView& ViewOf(int number);
/// The view the menu screen's world top-ten picture opens while `current` is the last view shown.
int PictureView(int current);

/// The lower list's platforms 1..3 and their boards.
inline constexpr int kPlatformCount = 3;
int PlatformBoard(int platform);

/// A rating with three decimals and "," as the separator: 12.5 -> "12,500", 7 -> "7,000".
std::string RatingText(double rating);

/// One record of a board (blank words shown as "_").
struct BoardEntry {
    long long place = 0;
    long long score = 0;
    std::string nick = "#";
    std::string country = "#";
    std::string city = "#";
    std::string sex = "#";      // R07: "M" or "W"
    std::string version = "#";  // R08
    std::string stamp = "#";    // R09
    std::string text = "#*";    // R10

    /// An entry the service did not fill.
    bool Empty() const { return nick == "#"; }
};

/// The ten entries of a ReadBoard or ReadPlayerBoard result (unfilled ones Empty()).
std::vector<BoardEntry> BoardEntries(const WebCallResult& result);

/// Who an entry of a ranking is.
struct RankedPlayer {
    std::string nick;
    std::string city;
    std::string country;
    std::string sex = "M";

    bool Empty() const { return nick.empty() || nick == "#"; }
};

/// One entry of the account ratings' top ten.
struct RatingEntry : RankedPlayer {
    double rating = 0;
};

/// The ten entries of a ReadTopTen result.
std::vector<RatingEntry> RatingEntries(const WebCallResult& result);

/// One entry of a tournament ranking.
struct TournamentEntry : RankedPlayer {
    long long score = 0;
    long long games = 0;
    long long rating = 0;

    /// The value of the kind "s" (score), "r" (rating) or "k" (games).
    long long Value(char kind) const;
};

/// The ten entries of a ReadTourTopTen result.
std::vector<TournamentEntry> TournamentEntries(const WebCallResult& result);

/// A number field of a result, or nothing when it is missing or not a number.
std::optional<long long> NumberField(const WebCallResult& result, std::string_view name);

}  // namespace falbrin::net

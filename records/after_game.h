// What happens to the player's record when the user leaves a finished game: the new rating, the
// new member line, the history entry, the club file and the top ten, in the program's order.
// The steps that belong to the screen, the speakers, the web service and the network are hooks
// that the window layer fills; the defaults do nothing and report failure.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "records/game_kind.h"
#include "records/history_lines.h"
#include "records/write_result.h"

namespace falbrin::records {

/// Slots of currentSlot beyond the five members.
inline constexpr int kNewPlayerSlot = 6;
inline constexpr int kAccountSlot = 7;
inline constexpr int kOnlineServerSlot = 8;
/// The board of this game on the account service: the game's number plus 300.
inline constexpr int kAccountBoardOffset = 300;
/// Zibs for the first place of the account board, and for places 2 to 10.
inline constexpr int kFirstPlaceBonus = 25;
inline constexpr int kTopTenBonus = 10;

/// The player's values while a game is played.
struct CurrentPlayer {
    int slot = kNewPlayerSlot;  ///< currentSlot: 1..5 a member, 6 new, 7 account, 8 online server
    std::string name;           ///< Windows-1251, 20 characters
    std::string passwordCode;   ///< 15 digits
    long long games = 1;        ///< including the running game
    double rating = 0;          ///< at the start of the game
    long long seriesScore = 0;  ///< at the start of the game
};

/// The values of a new player, and of a member read from the line of its slot.
CurrentPlayer NewPlayer(std::string_view name, std::string_view password);
/// The values of a member line when a game starts (its games count raised by one).
std::optional<CurrentPlayer> MemberPlayer(std::string_view member_line, int slot);

/// The running average of result / 20 over all games, rounded to 6 decimals and limited to
/// -99.99..99.99.
double NewRating(long long games_including_this, double old_rating, long long result);

/// The member line after a game (series score = old one plus the result).
std::string MemberLineAfterGame(const CurrentPlayer& player, double rating, long long result);

/// Bonus Zibs for a place on the account board.
int AccountBoardBonus(int place);

/// What the end-of-game window shows after a completed series.
struct SeriesEnd {
    int place = 0;        ///< top-ten place (local club) or board place (account), 0 none
    long long score = 0;  ///< the series score
    int bonusZibs = 0;    ///< account board bonus (0 when none or not granted)
};

/// The steps of the end of a game that are not the player's record.
class AfterGameHooks {
  public:
    virtual ~AfterGameHooks() = default;
    /// 1. Restores the menu background after a recorded deal (only when recording is on).
    virtual void RestoreMenuAfterRecording() {}
    /// 1. Hides the table's controls.
    virtual void HideTable() {}
    /// 2. Shows or hides the "Please, wait..." plate.
    virtual void ShowWaitPlate(bool /*shown*/) {}
    /// 2. Posts the end of an account game to the account service.
    virtual void PostAccountGameEnd() {}
    /// 3. The account service's rating after an account game.
    virtual std::optional<double> AccountRating() { return std::nullopt; }
    /// 5. The player's new score and rating on the tournament service.
    virtual std::optional<std::pair<long long, double>> OnlineServerScore() { return std::nullopt; }
    /// 6. Posts the usage counters of the game.
    virtual void PostGameCounters(GameKind /*kind*/, long long /*result*/) {}
    /// 7. Plays a named sound.
    virtual void PlaySound(std::string_view /*name*/) {}
    /// Shows an error message box (UTF-8 text).
    virtual void ShowError(const std::string& /*text*/) {}
    /// 9. Closes the network connection (server or client).
    virtual void CloseNetworkConnection() {}
    /// 10, 11. Opens the end-of-game window.
    virtual void ShowEndOfGame(const SeriesEnd& /*end*/) {}
    /// 10. Opens the world top-ten writer with a series score and no place yet.
    virtual void ShowWorldTopTenWriter(long long /*score*/) {}
    /// 11. True when the account game completed the account's series of 20 games.
    virtual bool AccountSeriesComplete() { return false; }
    /// 11. The account's series score to post.
    virtual long long AccountSeriesScore() { return 0; }
    /// 11. Posts the series score to the account board; the place, or nothing on failure.
    virtual std::optional<int> PostBoardRecord(long long /*score*/) { return std::nullopt; }
    /// 11. Adds Zibs to the account; false on failure.
    virtual bool AddZibs(int /*zibs*/) { return false; }
    /// 11. Reads the account's balance again.
    virtual void ReadZibs() {}
    /// 11. Asks a Yes/No question (UTF-8 text); true for Yes.
    virtual bool AskYesNo(const std::string& /*text*/) { return false; }
    /// 12. Returns an account in the playing state to the signed-in state.
    virtual void EndAccountPlay() {}
    /// 13. Music, menu screen, main timer, menu commands, help context.
    virtual void ReturnToMenu() {}
};

/// Where and how the record is written.
struct AfterGameSetup {
    GameKind kind = GameKind::kComputer;
    std::filesystem::path programFolder;
    std::filesystem::path profilePath;  ///< "Falbrin.clb" or "Falbrin.net" in use
    /// The history's players text; empty: the player's name.
    std::string historyPlayers;
    HistoryStamp stamp;
    bool mayRewriteProfiles = true;  ///< false after the start-up check forbade it
    bool saveGamesAsGif = false;
    bool strongOpponent = false;  ///< the game was against the strong computer player
};

/// What UpdateAfterGame did.
struct AfterGameResult {
    long long result = 0;    ///< the result filed (for the online server: the score change)
    double rating = 0;       ///< the rating filed
    std::string memberLine;  ///< the line built in step 4
    bool seriesComplete = false;
    int slot = 0;  ///< where the line was filed, 0 when not filed
    int topTenPlace = 0;
};

/// Files a finished game: the human's result in points (own final points minus the opponent's).
AfterGameResult UpdateAfterGame(long long result, const CurrentPlayer& player,
                                const AfterGameSetup& setup, AfterGameHooks& hooks);

/// What ChangeMemberName did.
struct ChangeNameResult {
    int slot = 0;  ///< the member's slot after filing again (it may move among equal ratings)
    WriteResult write;
};

/// Gives a member of the club file a new name and password code and files the line again. For
/// a new player (slot 6) the file is not touched and the slot stays.
ChangeNameResult ChangeMemberName(const std::filesystem::path& club_path, int slot,
                                  std::string_view new_name, std::string_view new_password_code,
                                  bool allowed);

/// "Your name and/or the password were successfully changed!", a line break, "New name: " and
/// the name (UTF-8), in the interface language.
std::string NameChangedMessage(std::string_view new_name_utf8);

}  // namespace falbrin::records

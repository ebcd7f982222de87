// The figures of the running game that the game information window ("General score") and the
// balloon of the table's game counter show: the player's number of games, the round within the
// series of 20, the score at the start, now and in all, and the rating at the start and as it
// would be if the game ended now. A club game (against the computer or over the local network)
// takes them from the player's record, an account game and a game against the online server
// partly from the services. Also the pictures that tell the account state and the kind of game.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/deal_state.h"
#include "game/word.h"
#include "records/after_game.h"
#include "records/game_kind.h"

namespace falbrin::records {

/// The size of a set of games in a network, account or online-server game.
inline constexpr int kGamesInSet = 1;
inline constexpr int kGameInfoLines = 7;

/// What is known of the running game.
struct GameInfoFacts {
    GameKind kind = GameKind::kComputer;
    long long games = 1;              ///< the player's games, the running one included
    long long seriesAtStart = 0;      ///< the series score when the game started
    long long currentScore = 0;       ///< the human's game total minus the opponent's
    double ratingAtStart = 0;         ///< the player's rating when the game started
    long long accountCycleGames = 0;  ///< account game: games of the account's current cycle
    double accountRating = 0;         ///< account game: the account's rating
    long long serverScore = 0;        ///< online server: the player's score there
    double serverRating = 0;          ///< online server: the player's rating there
};

/// The state of the online account that the lamp shows.
enum class AccountState { kSignedOut, kSignedIn, kPlaying };

/// What the program knows of the running game beside the deal record: the player's values, the
/// kind of game, and what the services told of an account or online-server game.
struct RunningGame {
    CurrentPlayer player;  ///< name, slot, rating at the start of the game
    GameKind kind = GameKind::kComputer;
    AccountState account = AccountState::kSignedOut;
    bool networkClient = false;       ///< this copy is the client of a network game
    long long accountCycleGames = 0;  ///< account game: games of the account's current cycle
    double accountRating = 0;         ///< account game: the account's rating
    long long serverScore = 0;        ///< online server: the player's score there
    double serverRating = 0;          ///< online server: the player's rating there
};

/// The figures of the running game from the deal record (the game's number, the series score at
/// its start and both game totals) and what else is known of it.
GameInfoFacts FactsOf(const RunningGame& game, const game::DealState& deal);

/// One line of the window: a label and its value (UTF-8, interface language).
struct GameInfoLine {
    std::string label;
    std::string value;
};

/// The number of a game within its series of 20: games modulo 20, with 20 in place of 0.
long long RoundInCycle(long long games);

/// The seven lines of the game information window.
std::array<GameInfoLine, kGameInfoLines> GameInfoLines(const GameInfoFacts& facts);

/// The window's caption: "Player", ":  " and the name without its trailing blanks.
std::string GameInfoCaption(std::string_view player_name_utf8);

/// A balloon hint: a title and lines of text.
struct BalloonText {
    std::string title;
    std::vector<std::string> lines;
};

/// The balloon of the table's game counter; nothing on the client side of a network game.
std::optional<BalloonText> GameCounterBalloon(const GameInfoFacts& facts, bool network_client);

/// The lamp picture of an account state: red, yellow or green.
std::string_view AccountLampPicture(AccountState state);
/// The hint of the menu's account icon for an account state (the word table's key).
game::WordKey AccountLampHint(AccountState state);
/// The picture that shows the kind of game.
std::string_view GameKindPicture(GameKind kind);

}  // namespace falbrin::records

/*
 * Builds the texts of the game information window and the counter balloon from GameInfoFacts,
 * which FactsOf gathers from the running game and the deal record. For a club game, the current
 * rating comes from NewRating, fed with the game count, the starting rating and the current score.
 * Account and online-server games show the service's rating as a whole number and "?" as the
 * current one. The round comes from the player's game count in a club game and from the account's
 * cycle in an account game; the online server has no round. The picture functions map enum values
 * to picture names.
 */
#include "records/game_info.h"

#include <cmath>

#include "common/word_table.h"
#include "game/word.h"
#include "records/after_game.h"
#include "records/fixed_fields.h"
#include "records/passport.h"
#include "records/profile_lines.h"

namespace falbrin::records {

namespace {

/// A rating as the club shows it: 2 decimals with a comma, right-aligned in 6 characters.
constexpr int kShownRatingDecimals = 2;
constexpr std::size_t kShownRatingWidth = 6;
constexpr std::string_view kUnknown = "?";
constexpr std::string_view kNoRound = "-";
constexpr std::string_view kOutOf = " / ";

// For example 12.5 gives " 12,50", and 1523.456 gives "1523,46", which is seven characters and is
// kept whole because PadLeft never cuts.
std::string ClubRating(double rating) {
    return PadLeft(FormatCommaDecimal(rating, kShownRatingDecimals), kShownRatingWidth);
}

std::string WholeRating(double rating) {
    // nearbyint rounds in the current rounding mode, which by default is to nearest with ties to
    // even, so 1500.5 shows as 1500.
    return std::to_string(static_cast<long long>(std::nearbyint(rating)));
}

/// The round within the series: the club's count, the account's cycle, none on the server.
std::optional<long long> Round(const GameInfoFacts& facts) {
    switch (facts.kind) {
        case GameKind::kAccount:
            // The cycle count is one less than the round shown: a count of 0 gives round 1.
            return facts.accountCycleGames + 1;
        case GameKind::kOnlineServer:
            return std::nullopt;
        case GameKind::kComputer:
        case GameKind::kNetwork:
            break;
    }
    return RoundInCycle(facts.games);
}

std::string Labelled(game::WordKey label, const std::string& value) {
    return Text(label.english) + " " + value;
}

}  // namespace

GameInfoFacts FactsOf(const RunningGame& game, const game::DealState& deal) {
    GameInfoFacts facts;
    facts.kind = game.kind;
    facts.games = deal.GameNumber;
    facts.seriesAtStart = deal.ScoreAtStart;
    // Both totals are widened before the subtraction, so the difference is taken in long long.
    facts.currentScore =
        static_cast<long long>(deal.GameScore[game::kHuman]) - deal.GameScore[game::kOpponent];
    facts.ratingAtStart = game.player.rating;
    facts.accountCycleGames = game.accountCycleGames;
    facts.accountRating = game.accountRating;
    facts.serverScore = game.serverScore;
    facts.serverRating = game.serverRating;
    return facts;
}

long long RoundInCycle(long long games) {
    const long long round = games % kSeriesGames;
    return round == 0 ? kSeriesGames : round;
}

std::array<GameInfoLine, kGameInfoLines> GameInfoLines(const GameInfoFacts& facts) {
    const auto round = Round(facts);
    // On the online server the server's score takes the place of the series score at the start, so
    // the general score is that score plus the running game's.
    const long long initial =
        facts.kind == GameKind::kOnlineServer ? facts.serverScore : facts.seriesAtStart;
    std::string initial_rating;
    std::string current_rating;
    switch (facts.kind) {
        case GameKind::kAccount:
            initial_rating = WholeRating(facts.accountRating);
            current_rating = kUnknown;
            break;
        case GameKind::kOnlineServer:
            initial_rating = WholeRating(facts.serverRating);
            current_rating = kUnknown;
            break;
        case GameKind::kComputer:
        case GameKind::kNetwork:
            initial_rating = ClubRating(facts.ratingAtStart);
            // The current rating is what NewRating gives for the current score, using the game
            // count that includes the running game.
            current_rating =
                ClubRating(NewRating(facts.games, facts.ratingAtStart, facts.currentScore));
            break;
    }
    // The labels are translated at each call through Text, so they follow the interface language
    // in force at that moment.
    return {{
        {Text("General number of game:"), std::to_string(facts.games)},
        {Text("Number of round in a current cycle:"),
         round ? std::to_string(*round) : std::string(kNoRound)},
        {Text("The initial score:"), std::to_string(initial)},
        {Text("The current score:"), std::to_string(facts.currentScore)},
        {Text("The general score:"), std::to_string(initial + facts.currentScore)},
        {Text("The initial rating:"), initial_rating},
        {Text("The current rating:"), current_rating},
    }};
}

std::string GameInfoCaption(std::string_view player_name_utf8) {
    return Text("Player") + ":  " + std::string(TrimRight(player_name_utf8));
}

std::optional<BalloonText> GameCounterBalloon(const GameInfoFacts& facts, bool network_client) {
    if (network_client) {
        return std::nullopt;
    }
    // The title with an empty list of lines; the lines below are added in order.
    BalloonText balloon{Text("Current game"), {}};
    balloon.lines.push_back(
        Labelled(game::Word("General number of game:"), std::to_string(facts.games)));
    // The online server has no round, so its balloon leaves this line out.
    if (const auto round = Round(facts)) {
        balloon.lines.push_back(
            Labelled(game::Word("Number of round in a current cycle:"),
                     std::to_string(*round) + std::string(kOutOf) + std::to_string(kSeriesGames)));
    }
    // Only a game against the computer leaves out the session line. Network, account and
    // online-server games show "1 / 1".
    if (facts.kind != GameKind::kComputer) {
        // A set holds one game, so the running game is always its first.
        balloon.lines.push_back(Labelled(
            game::Word("Number of round in a current session:"),
            std::to_string(kGamesInSet) + std::string(kOutOf) + std::to_string(kGamesInSet)));
    }
    return balloon;
}

std::string_view AccountLampPicture(AccountState state) {
    switch (state) {
        case AccountState::kSignedIn:
            // Signed in is yellow and playing is green; signed out, and any value outside the
            // enum, fall through to red.
            return LampPicture(Lamp::Yellow);
        case AccountState::kPlaying:
            return LampPicture(Lamp::Green);
        case AccountState::kSignedOut:
            break;
    }
    return LampPicture(Lamp::Red);
}

game::WordKey AccountLampHint(AccountState state) {
    switch (state) {
        case AccountState::kSignedIn:
            return game::Word("You are logged in to your account!");
        case AccountState::kPlaying:
            return game::Word("There is a game on the rating!");
        case AccountState::kSignedOut:
            break;
    }
    return game::Word("You are not logged in to your account!");
}

// Any kind other than the three named ones, the computer included, shows the computer picture.
std::string_view GameKindPicture(GameKind kind) {
    switch (kind) {
        case GameKind::kAccount:
            return "GKindAccount";
        case GameKind::kOnlineServer:
            return "GKindTourney";
        case GameKind::kNetwork:
            return "GKindNet";
        case GameKind::kComputer:
            break;
    }
    return "GKindComputer";
}

}  // namespace falbrin::records

/*
 * Builds the records posted at a game's start and end from the record read from the service, and
 * sends them through the Account. Both builders get the sum of results back from the stored rating
 * and game count, then divide again. The end assumes the read record already counts this game as
 * the advance loss. The board post and the bonus claim leave the Account's state untouched.
 */
#include "client/account_game.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "records/profile_lines.h"

namespace falbrin::net {

namespace {

constexpr double kPerGame = 20.0;  // one twentieth of a point per game played
constexpr int kPostTries = 3;
constexpr std::array<std::chrono::seconds, 2> kRetryWaits{std::chrono::seconds(2),
                                                          std::chrono::seconds(3)};

/// The sum of the results behind a rating over n games.
double ResultSum(double rating, int n) {
    // Inverts R = sum / n + n / 20: a rating of 50 over 4 games gives (50 - 0.2) * 4 = 199.2; with
    // n = 0 the sum is 0.
    return (rating - n / kPerGame) * n;
}

}  // namespace

TZibGame AdvanceLossRecord(const TZibGame& read) {
    TZibGame record = read;
    const int n = read.Kon;
    record.Kon = n + 1;
    // A first game (Kon 0, rating 0) posts Kon 1 and -1000 / 1 + 1 / 20 = -999.95.
    record.Rating = (ResultSum(read.Rating, n) - kAdvanceLoss) / (n + 1) + (n + 1) / kPerGame;
    // The series is left as it stands: the end of the game reads this record back and counts
    // the series on from it.
    return record;
}

FinishedRecord FinishedGameRecord(const TZibGame& read, int result, int seriesScore) {
    FinishedRecord finished{read, false};
    TZibGame& record = finished.record;
    // Kon already includes this game from the advance post; the max keeps a record with Kon 0 from
    // dividing by zero.
    const int n = std::max(read.Kon, 1);
    // Adding kAdvanceLoss back cancels the advance: from -999.95 over 1 game the sum is -1000, so
    // a result of 30 gives 30 / 1 + 0.05 = 30.05.
    record.Rating = (ResultSum(read.Rating, n) + kAdvanceLoss + result) / n + n / kPerGame;
    if (read.KonL + 1 >= records::kSeriesGames) {
        finished.seriesComplete = true;
        record.Best = std::max(read.Best, seriesScore);
        record.Sessions = read.Sessions + 1;
        record.KonL = 0;
        record.Score = 0;
    } else {
        record.KonL = read.KonL + 1;
        record.Score = seriesScore;
    }
    return finished;
}

bool StartAccountGame(Account& account, const RetryPause& pause) {
    if (!account.ReadGame()) {
        return false;
    }
    const TZibGame advance = AdvanceLossRecord(account.Game());
    for (int attempt = 0; attempt < kPostTries; ++attempt) {
        if (account.PostGame(advance)) {
            return true;
        }
        // A failed first try waits 2 s and a failed second try 3 s; the last failure gets no wait
        // before false is returned.
        pause(attempt < static_cast<int>(kRetryWaits.size())
                  ? std::optional(kRetryWaits[static_cast<std::size_t>(attempt)])
                  : std::nullopt);
    }
    return false;
}

FinishOutcome FinishAccountGame(Account& account, int result, int seriesScore) {
    FinishOutcome outcome;
    const std::optional<TZibGame> read = account.ReadGameRecord();
    if (!read) {
        return outcome;
    }
    const FinishedRecord finished = FinishedGameRecord(*read, result, seriesScore);
    if (!account.PostGame(finished.record)) {
        return outcome;
    }
    outcome.posted = true;
    outcome.seriesComplete = finished.seriesComplete;
    // Refreshes the account's copy; a failure here does not undo posted.
    account.ReadGame();
    return outcome;
}

std::optional<int> PostSeriesToBoard(Account& account, long long score, int gameNumber) {
    const TZibUser& user = account.User();
    const WebCallResult posted =
        account.Client()
            .Call({WebOperation::PostBoardRecord,
                   {{"gid", std::to_string(kAccountBoardBase + gameNumber)},
                    {"nick", user.Nick},
                    {"city", user.City},
                    {"country", user.Country1},
                    {"score", std::to_string(score)},
                    {"R7", std::string(1, user.Sex)},
                    {"R9", "#"},
                    {"R10", "#"}}})
            .result;
    if (!posted.success) {
        return std::nullopt;
    }
    int place = 0;
    // A reply that is no number leaves place at 0.
    std::from_chars(posted.result.data(), posted.result.data() + posted.result.size(), place);
    return place;
}

bool ClaimSeriesBonus(Account& account, int zibs) {
    return account.Client()
        .Call(
            {WebOperation::AddZibs, {{"nick", account.User().Nick}, {"R04", std::to_string(zibs)}}})
        .result.success;
}

}  // namespace falbrin::net

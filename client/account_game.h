// Account games: the account's rating for this game lives on the web service and changes in two
// steps. At the start a copy of the record is posted that counts the game as a loss of 1000
// (retried twice after 2 and 3 seconds), so a game abandoned after this point stays lost; at the
// end the record is read again and the real result replaces the loss. The rating is the average
// result per game plus one twentieth per game played: R = sum / n + n / 20. When a series of 20
// games ends, its score goes to the account board (300 + the game number) and a place in the top
// ten earns Zibs (25 for the first place, 10 for the others).
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "client/account.h"

namespace falbrin::net {

inline constexpr int kAdvanceLoss = 1000;
inline constexpr int kAccountBoardBase = 300;

/// The record posted at the start: one more game, counted as a loss of 1000.
TZibGame AdvanceLossRecord(const TZibGame& read);

struct FinishedRecord {
    TZibGame record;
    bool seriesComplete = false;
};

/// The record posted at the end: the advance loss in `read` replaced by the result, and the
/// series counted on (`seriesScore` is the series score after the game).
FinishedRecord FinishedGameRecord(const TZibGame& read, int result, int seriesScore);

/// What the start of an account game does between tries: the caller plays its sound and waits
/// (2 s after the first failure, 3 s after the second; the last failure gets the sound alone).
using RetryPause = std::function<void(std::optional<std::chrono::seconds> wait)>;

/// The start of an account game: reads the record and posts the advance loss, with the retries.
/// True when the game may start; the account keeps the record it read.
bool StartAccountGame(Account& account, const RetryPause& pause);

struct FinishOutcome {
    bool posted = false;
    bool seriesComplete = false;
};

/// The end of an account game with the human's result and the series score after it: the
/// record read and the real result posted, the account's copy read again. Not posted: the caller
/// asks whether to repeat.
FinishOutcome FinishAccountGame(Account& account, int result, int seriesScore);

/// A completed series' score posted to the account board (300 + the game number); its place,
/// or nothing when the post failed.
std::optional<int> PostSeriesToBoard(Account& account, long long score,
                                     int gameNumber = kGameNumber);

/// Claims the Zibs a place earned (records::AccountBoardBonus); false when the claim failed.
bool ClaimSeriesBonus(Account& account, int zibs);

}  // namespace falbrin::net

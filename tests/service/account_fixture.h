// Accounts for the tests that drive the program's account against the real service: a sample
// account, and Zibs won the only way the service pays them out (a completed series of account
// games posted in first place on the account board, its prize claimed).
#pragma once

#include <string>

#include "client/account.h"
#include "client/account_game.h"

namespace falbrin::service {

/// An account with a password of "secret1", a city in Tver, Russia, and an address.
inline net::TZibUser SampleAccount(const std::string& nick) {
    net::TZibUser user;
    user.Nick = nick;
    user.Pw = "secret1";
    user.City = "Tver";
    user.Country1 = "1-001";
    user.Country2 = "Russia";
    user.Sex = 'W';
    user.EMail = "player@example.org";
    user.DateR = "13.12.2026";
    return user;
}

/// Gives a sample account (password "secret1") 25 Zibs the way the program wins them: signed in,
/// it plays account games until its series of 20 is complete with a series score of 900, posts
/// that score to board 338 (a first place on an empty board) and claims the prize. True when all
/// of that went through.
inline bool WinSeriesPrize(net::WebClient& client, const std::string& nick) {
    constexpr int kSeriesScore = 900;
    constexpr int kResult = 45;
    net::Account account(client);
    if (!account.SignIn(nick, "secret1") || !account.ReadGame()) {
        return false;
    }
    int series = account.Game().Score;
    const int games = 20 - account.Game().KonL;
    for (int game = 1; game <= games; ++game) {
        if (!net::StartAccountGame(account, [](auto) {})) {
            return false;
        }
        // The last game brings the series to its score.
        const int result = game < games ? kResult : kSeriesScore - series;
        series += result;
        if (!net::FinishAccountGame(account, result, series).posted) {
            return false;
        }
    }
    const net::WebCallResult posted = client
                                          .Call({net::WebOperation::PostBoardRecord,
                                                 {{"gid", "338"},
                                                  {"nick", nick},
                                                  {"city", "Tver"},
                                                  {"country", "1-001"},
                                                  {"score", std::to_string(kSeriesScore)},
                                                  {"R7", "W"},
                                                  {"R9", "#"},
                                                  {"R10", "#"}}})
                                          .result;
    return posted.result == "1" && net::ClaimSeriesBonus(account, 25);
}

}  // namespace falbrin::service

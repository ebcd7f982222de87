// Accounts for the tests that drive the program's account against the real service: a sample
// account, and Zibs won the only way the service pays them out (a completed series of account
// games in first place on the account board, its prize claimed).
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
/// it plays account games until its series of 20 is complete, posts the series score to the
/// account board (300 + the game number) in first place and claims the prize. True when all of
/// that went through.
inline bool WinSeriesPrize(net::WebClient& client, const std::string& nick) {
    constexpr int kResult = 45;
    net::Account account(client);
    if (!account.SignIn(nick, "secret1") || !account.ReadGame()) {
        return false;
    }
    long long series = account.Game().Score;
    for (int game = 0; game < 20; ++game) {
        if (!net::StartAccountGame(account, [](auto) {})) {
            return false;
        }
        series += kResult;
        const net::FinishOutcome finished =
            net::FinishAccountGame(account, kResult, static_cast<int>(series));
        if (!finished.posted) {
            return false;
        }
        if (finished.seriesComplete) {
            return net::PostSeriesToBoard(account, series) == 1 &&
                   net::ClaimSeriesBonus(account, 25);
        }
    }
    return false;
}

}  // namespace falbrin::service

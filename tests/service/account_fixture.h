// Accounts for the tests that drive the program's account against the real service: a sample
// account, and Zibs won the only way the service pays them out (a first place of a series on the
// account board, its prize claimed).
#pragma once

#include <string>

#include "client/account.h"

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

/// Gives the account 25 Zibs: a series score of 900 posted to board 338 (a first place on an
/// empty board) and the prize claimed. True when both went through.
inline bool WinSeriesPrize(net::WebClient& client, const std::string& nick) {
    const net::WebCallResult posted = client
                                          .Call({net::WebOperation::PostBoardRecord,
                                                 {{"gid", "338"},
                                                  {"nick", nick},
                                                  {"city", "Tver"},
                                                  {"country", "1-001"},
                                                  {"score", "900"},
                                                  {"R7", "W"},
                                                  {"R9", "#"},
                                                  {"R10", "#"}}})
                                          .result;
    return posted.result == "1" &&
           client.Call({net::WebOperation::AddZibs, {{"nick", nick}, {"R04", "25"}}})
               .result.success;
}

}  // namespace falbrin::service

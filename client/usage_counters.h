// The usage counters the program posts to the web service: the twelve counters of a finished
// game, as named values for PostGameCounters, and the ten values of the world statistics
// window taken from a ReadUsageCounters result.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "client/web_call.h"

namespace falbrin::net {

/// The kinds of game the counters tell apart.
enum class CountedGame { Computer, Account, OnlineTable, Network };

struct FinishedGame {
    CountedGame kind = CountedGame::Computer;
    long long gameNumber = 1;    // the player's game counter, this game included
    long long result = 0;        // the human's points
    bool networkServer = false;  // this copy served the local-network game
    int onlineSeat = 0;          // the seat at an online table
};

/// R1..R12 of PostGameCounters.
std::array<long long, 12> GameCounters(const FinishedGame& game);

/// The call of PostGameCounters for a finished game.
WebCallInput GameCountersCall(const FinishedGame& game);

/// The call of PostDealCounters with what one game against the computer added to the
/// statistics file (lines 1 to 31; counters 32 to 40 are 0).
WebCallInput DealCountersCall(const std::array<long long, 31>& gameValues);
/// The 31 world-wide sums of ReadDealCounters; nothing when the read failed.
std::optional<std::array<long long, 31>> WorldDealCounters(const WebCallResult& result);

/// The ten values of the world statistics window, in its order: starts, unique starts, likes,
/// last like, games with the computer, series with the computer, won points, lost points,
/// network games, online games (Windows-1251 texts).
std::array<std::string, 10> WorldStatisticsValues(const WebCallResult& result);

}  // namespace falbrin::net

// What the deal flow hands over when a game starts and ends: the current player's standing
// (name, games played, series score), the finished game for the statistics, and the human's
// result for the player's record and history. The records layer implements it; tests and
// falbrin-cli use GameRecordsRecorder.
#pragma once

#include <string>
#include <vector>

#include "game/deal_state.h"

namespace falbrin::game {

/// The current player as his record knows him.
struct PlayerStanding {
    std::string name;
    int gamesPlayed = 0;
    int seriesScore = 0;
};

/// A finished game for the statistics.
struct FinishedGame {
    Numbered<DeclarationCounterRow, 2> counters;
    Numbered<std::int32_t, 2> gameScore;
    Numbered<std::int32_t, 2> dealPoints;
};

class GameRecords {
  public:
    virtual ~GameRecords() = default;
    /// The current player's name, count of games and series score.
    virtual PlayerStanding CurrentPlayer() = 0;
    /// Adds a finished game against the computer to the statistics.
    virtual void AddGameToStatistics(const FinishedGame& game) = 0;
    /// Records the human's result and brings the program back to the menu.
    virtual void UpdateAfterGame(int result) = 0;
    /// Opens the tournament window after a game on the online table.
    virtual void OpenTournament() = 0;
};

/// Records without files: a fixed player, and a list of what was handed over.
class GameRecordsRecorder : public GameRecords {
  public:
    PlayerStanding player{"Player", 0, 0};
    std::vector<FinishedGame> statistics;
    std::vector<int> results;
    int tournamentOpened = 0;

    PlayerStanding CurrentPlayer() override { return player; }
    void AddGameToStatistics(const FinishedGame& game) override { statistics.push_back(game); }
    void UpdateAfterGame(int result) override { results.push_back(result); }
    void OpenTournament() override { ++tournamentOpened; }
};

}  // namespace falbrin::game

// What the deal flow hands over to the main window's records: who is playing when a game starts,
// a finished game against the computer for the statistics, and the human's result for the club,
// the history and the top ten (records/after_game.h files it; the window shows the steps).
#pragma once

#include "app/form1.h"
#include "game/game_records.h"

namespace falbrin {

class TForm1::WindowRecords : public game::GameRecords {
  public:
    explicit WindowRecords(TForm1& form) : form_(form) {}

    game::PlayerStanding CurrentPlayer() override;
    void AddGameToStatistics(const game::FinishedGame& game) override;
    void UpdateAfterGame(int result) override;
    /// After a tournament game the lobby opens again.
    void OpenTournament() override;

  private:
    TForm1& form_;
};

}  // namespace falbrin

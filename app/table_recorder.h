// The main window's deal recorder: it keeps the texts of both hands that the deal flow records
// once the stock is empty (for the F12 hand dump) and records the deal as pictures on the table
// when the player's setting asks for it.
#pragma once

#include <string>

#include "app/table_view.h"
#include "common/settings.h"
#include "game/deal_recorder.h"

namespace falbrin::app {

class TableRecorder : public game::DealRecorder {
  public:
    TableRecorder(TableView& view, const Settings& settings) : view_(view), settings_(settings) {}

    void RecordHandDump(std::string_view player1, std::string_view player2) override;
    void StartGameRecording() override;
    void FinishGameRecording() override;

    /// The hands last recorded (empty before the stock of the first deal ran out).
    const std::string& Player1Hand() const { return player1_; }
    const std::string& Player2Hand() const { return player2_; }

  private:
    TableView& view_;
    const Settings& settings_;
    std::string player1_;
    std::string player2_;
};

}  // namespace falbrin::app

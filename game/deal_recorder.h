// The seam between the rules and what is kept of a deal while it is played: the texts of both
// hands for the hand dump once the stock is empty, and the picture recording of the deal from
// its start to its end. The main window keeps them; tests and falbrin-cli write the calls down.
#pragma once

#include <string_view>

namespace falbrin::game {

class DealRecorder {
  public:
    virtual ~DealRecorder() = default;
    /// Keeps the texts of both hands for the hand dump (slots 1..8, Windows-1251 codes).
    virtual void RecordHandDump(std::string_view player1, std::string_view player2) = 0;
    /// Starts the picture recording of a deal (when the player's setting asks for it).
    virtual void StartGameRecording() = 0;
    /// Finishes and saves the picture recording of a deal.
    virtual void FinishGameRecording() = 0;
};

}  // namespace falbrin::game

// The three seams of the rules (screen, network peer, deal recorder) in one object that shows,
// sends and keeps nothing: every call returns at once and, while logging is on, is written down
// as one line of text, in the order the rules made them. Tests read the log to check what the
// rules did to the screen, the speakers and the peer; falbrin-cli reads the sounds; self-play
// turns logging off. The screen's switches are a field the test sets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/deal_recorder.h"
#include "game/network_peer.h"
#include "game/table_screen.h"

namespace falbrin::game {

class PresentationRecorder : public TableScreen, public NetworkPeer, public DealRecorder {
  public:
    explicit PresentationRecorder(bool keepLog = true) : keepLog_(keepLog) {}

    /// The switches Switches() answers with: sounds and flights on, no salutes.
    ScreenSwitches switches;

    ScreenSwitches Switches() const override { return switches; }

    void PrepareTable() override;
    void ShowNetworkChat() override;
    void DrawHand(int player, const Hand& hand, bool faceUp) override;
    void DrawStock(CardCode trumpCard, Suit trumpSuit, int stockNext) override;
    void DrawTableCard(Place where, CardCode card) override;
    void EraseTrickArea(int position) override;
    void FlyCard(CardCode card, Place from, Place to) override;
    void DrawScoreBoard(int player, const ScoreBoard& board) override;
    void DrawNamePlate(int player, WordKey word, std::string_view text, char colour) override;
    void DrawDealCounter(int dealNumber) override;
    void SetDealCounterHint(int gameNumber, int gamesInSeries) override;
    void ShowWaitingForServer() override;
    void ShowButton(TableButton button, const ButtonState& state) override;
    void ShowCaption(const Caption& caption) override;
    void PlaySound(std::string_view name, bool waitForEnd) override;
    void PlayClickSalute() override;
    void SpeakCard(CardCode card) override;
    void Pause(int milliseconds) override;
    void SetComputerTimer(bool running) override;
    void SendGameMessage(const GameMessage& message) override;
    void SendDeal(const Pile<kCardsInPack>& pack, bool sevenExchangeBonus, bool shortGame) override;
    void RestartMoveClock(int player) override;
    void StopMoveClocks() override;
    void RecordHandDump(std::string_view player1, std::string_view player2) override;
    void StartGameRecording() override;
    void FinishGameRecording() override;

    /// Every call so far, one line each ("PlaySound WHodsDo wait").
    const std::vector<std::string>& log() const { return log_; }
    /// The calls whose line starts with the prefix.
    std::vector<std::string> Calls(std::string_view prefix) const;
    /// Forgets the log.
    void ClearLog() { log_.clear(); }
    /// The sounds played since the last call, in order; kept even with logging off.
    std::vector<std::string> TakeSounds();

  private:
    void Write(std::string line);

    bool keepLog_;
    std::vector<std::string> log_;
    std::vector<std::string> sounds_;
};

/// The ASCII text of a place as the log writes it ("hand2:5", "stock", "trick1", "table3",
/// "off-top", "off-bottom").
std::string PlaceText(Place p);

}  // namespace falbrin::game

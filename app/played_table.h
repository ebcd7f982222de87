// The table screen the deal flow draws on: every call becomes a step of the table's step player,
// in the order the flow makes them, and returns at once. Draws are steps that show at once;
// flights, pauses, sounds played to their end and click salutes are steps that take time, and
// the steps behind them wait for their end. The flow therefore runs each action to its end at
// once and the table shows it afterwards, at the pace the player sets. What a call refers to
// (a hand, a text) is copied into its step.
#pragma once

#include "app/table_view.h"
#include "game/table_screen.h"

namespace falbrin::app {

class PlayedTable : public game::TableScreen {
  public:
    explicit PlayedTable(TableView& view) : view_(view) {}

    game::ScreenSwitches Switches() const override { return view_.Switches(); }
    void PrepareTable() override;
    void ShowNetworkChat() override;
    void DrawHand(int player, const game::Hand& hand, bool faceUp) override;
    void DrawStock(game::CardCode trumpCard, game::Suit trumpSuit, int stockNext) override;
    void DrawTableCard(game::Place where, game::CardCode card) override;
    void EraseTrickArea(int position) override;
    void FlyCard(game::CardCode card, game::Place from, game::Place to) override;
    void DrawScoreBoard(int player, const game::ScoreBoard& board) override;
    void DrawNamePlate(int player, game::WordKey word, std::string_view text, char colour) override;
    void DrawDealCounter(int dealNumber) override;
    void SetDealCounterHint(int gameNumber, int gamesInSeries) override;
    void ShowWaitingForServer() override;
    void ShowButton(game::TableButton button, const game::ButtonState& state) override;
    void ShowCaption(const game::Caption& caption) override;
    void PlaySound(std::string_view name, bool waitForEnd) override;
    void PlayClickSalute() override;
    void SpeakCard(game::CardCode card) override;
    void Pause(int milliseconds) override;
    void SetComputerTimer(bool running) override;

  private:
    TableView& view_;
};

}  // namespace falbrin::app

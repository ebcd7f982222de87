/*
 * Queues each of the deal flow's table calls as a step on the view's step player instead of
 * drawing at once. Instant drawing goes in through Show as a closure; anything that takes time
 * goes in through Play and receives a Done callback, which is handed on to the view so the step
 * player knows when to go on. Each closure captures this and copies of its arguments, so this
 * object and its view must still exist when a queued step runs; only Switches is answered
 * directly.
 */
#include "app/played_table.h"

#include <string>

namespace falbrin::app {

using Done = table::StepPlayer::Done;

void PlayedTable::PrepareTable() {
    view_.Steps().Show([this] { view_.PrepareTable(); });
}

void PlayedTable::ShowNetworkChat() {
    view_.Steps().Show([this] { view_.ShowNetworkChat(); });
}

void PlayedTable::DrawHand(int player, const game::Hand& hand, bool faceUp) {
    // The hand is captured by value, so the flow may change its own hand before this step runs.
    view_.Steps().Show([this, player, hand, faceUp] { view_.DrawHand(player, hand, faceUp); });
}

void PlayedTable::DrawStock(game::CardCode trumpCard, game::Suit trumpSuit, int stockNext) {
    view_.Steps().Show([this, trumpCard, trumpSuit, stockNext] {
        view_.DrawStock(trumpCard, trumpSuit, stockNext);
    });
}

void PlayedTable::DrawTableCard(game::Place where, game::CardCode card) {
    view_.Steps().Show([this, where, card] { view_.DrawTableCard(where, card); });
}

void PlayedTable::EraseTrickArea(int position) {
    view_.Steps().Show([this, position] { view_.EraseTrickArea(position); });
}

void PlayedTable::FlyCard(game::CardCode card, game::Place from, game::Place to) {
    // The view receives the step's Done callback, so steps queued after this wait until that
    // callback is called.
    view_.Steps().Play([this, card, from, to](Done done) { view_.FlyCard(card, from, to, done); });
}

void PlayedTable::DrawScoreBoard(int player, const game::ScoreBoard& board) {
    view_.Steps().Show([this, player, board] { view_.DrawScoreBoard(player, board); });
}

void PlayedTable::DrawNamePlate(int player, game::WordKey word, std::string_view text,
                                char colour) {
    // The word keys are the rules' own literals; the text is copied.
    view_.Steps().Show([this, player, word, text = std::string(text), colour] {
        view_.DrawNamePlate(player, word, text, colour);
    });
}

void PlayedTable::DrawDealCounter(int dealNumber) {
    view_.Steps().Show([this, dealNumber] { view_.DrawDealCounter(dealNumber); });
}

void PlayedTable::SetDealCounterHint(int gameNumber, int gamesInSeries) {
    view_.Steps().Show(
        [this, gameNumber, gamesInSeries] { view_.SetDealCounterHint(gameNumber, gamesInSeries); });
}

void PlayedTable::ShowWaitingForServer() {
    view_.Steps().Show([this] { view_.ShowWaitingForServer(); });
}

void PlayedTable::ShowButton(game::TableButton button, const game::ButtonState& state) {
    view_.Steps().Show([this, button, state] { view_.ShowButton(button, state); });
}

void PlayedTable::ShowCaption(const game::Caption& caption) {
    view_.Steps().Show([this, caption] { view_.ShowCaption(caption); });
}

void PlayedTable::PlaySound(std::string_view name, bool waitForEnd) {
    // An awaited sound is a Play step so the table holds still until it ends; otherwise the sound
    // starts in an instant step with a do-nothing callback and the next step follows at once.
    if (waitForEnd) {
        view_.Steps().Play(
            [this, name = std::string(name)](Done done) { view_.PlaySound(name, done); });
    } else {
        view_.Steps().Show([this, name = std::string(name)] { view_.PlaySound(name, [] {}); });
    }
}

void PlayedTable::PlayClickSalute() {
    view_.Steps().Play([this](Done done) { view_.PlayClickSalute(done); });
}

void PlayedTable::SpeakCard(game::CardCode card) {
    view_.Steps().Show([this, card] { view_.SpeakCard(card); });
}

void PlayedTable::Pause(int milliseconds) {
    // The flow returns immediately; the delay happens when the step player reaches this step.
    view_.Steps().Play([this, milliseconds](Done done) { view_.Pause(milliseconds, done); });
}

void PlayedTable::SetComputerTimer(bool running) {
    view_.Steps().Show([this, running] { view_.SetComputerTimer(running); });
}

}  // namespace falbrin::app

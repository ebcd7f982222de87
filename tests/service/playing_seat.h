// A seat at a tournament table as the program plays it, for tests of the game server: the
// program's own seat driver over its own deal flow, taking random legal steps (the buttons the
// table enables, the cards it lets the player click). What it writes collects in `outbox`; what
// the server sends is handed to Receive. Tests move the bytes over a real connection or straight
// to a referee.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "client/online_table_driver.h"
#include "game/deal_flow.h"
#include "game/presentation_recorder.h"
#include "game/random_policy.h"

namespace falbrin::service {

class PlayingSeat final : public net::OnlineTableOwner {
  public:
    PlayingSeat(int seat, std::uint32_t seed) : driver_(seat, "Seat", *this), rng_(seed) {
        driver_.Attach(flow_);
        view_.switches.flyingCards = false;
    }

    /// The connection is up: the join record goes into the outbox.
    void Join() {
        driver_.Open();
        driver_.SocketConnected();
    }
    void Receive(std::string_view bytes) { driver_.Receive(bytes); }
    void ConnectionClosed() { driver_.ConnectionClosed(); }

    /// One random step the table lets this seat take now; false when there is none.
    bool Step() {
        std::vector<int> choices;
        const game::GameContext& g = flow_.table();
        if (g.mainButton.enabled) {
            choices.push_back(-1);
        }
        if (g.secondButton.enabled && !flow_.deal().gameIsOver) {
            choices.push_back(-2);  // "Exit to menu" is left alone
        }
        for (int p = 1; p <= game::kHandSlots; ++p) {
            if (flow_.CardIsClickable(p)) {
                choices.push_back(p);
            }
        }
        if (choices.empty() || driver_.state() != net::RelayState::Joined) {
            return false;
        }
        const int choice = choices[rng_() % choices.size()];
        if (choice == -1) {
            flow_.MainButton();
        } else if (choice == -2) {
            flow_.SecondButton();
        } else {
            flow_.ClickOwnCard(choice);
        }
        driver_.AfterOwnAction();
        return true;
    }

    /// The records written and not yet taken.
    std::string TakeOutbox() { return std::exchange(outbox_, {}); }

    net::OnlineTableDriver& driver() { return driver_; }
    const game::DealState& deal() const { return flow_.deal(); }
    game::DealFlow& flow() { return flow_; }
    std::optional<net::OnlineEnd> end() const { return end_; }
    /// The game's two totals from this side before the final difference, once it reached its
    /// target.
    std::optional<std::pair<int, int>> totals() const { return totals_; }

    // net::OnlineTableOwner
    void Write(std::string_view bytes) override { outbox_.append(bytes); }
    void CloseConnection() override { closed_ = true; }
    void GameOver(net::OnlineEnd end, const std::optional<net::EndNotice>&) override { end_ = end; }
    void GameEnded(int, int own, int other) override { totals_ = {own, other}; }
    bool closed() const { return closed_; }

  private:
    game::PresentationRecorder view_{false};
    game::GameRecordsRecorder records_;
    game::SeededRandom random_{1};
    game::RandomPolicy unused_{1};
    net::OnlineTableDriver driver_;
    game::DealFlow flow_{view_, driver_, view_, records_, random_, unused_};
    std::mt19937 rng_;
    std::string outbox_;
    bool closed_ = false;
    std::optional<net::OnlineEnd> end_;
    std::optional<std::pair<int, int>> totals_;
};

}  // namespace falbrin::service

// The flow of a deal: setting a deal up (StartDeal), what the two table buttons and a click on
// the own hand do in each state, the computer's move on the main timer's tick, and the
// messages a network peer receives for the human's actions. The main window's handlers only
// find the position and forward here (Button7Click → MainButton, Button8Click → SecondButton,
// ImageCards2MouseUp → ClickOwnCard, Timer1Timer → ComputerTick); the protocol layer replays
// the peer's actions with OpponentAction.
//
// The flow keeps the blocking style the rules rely on: a flight, a pause or a sound played to its
// end returns only when it is over. An event that arrives while one of them runs (a click that
// the screen delivers during a flight, a peer's message) is not handled inside the running
// action: it waits in a queue and is handled, in arrival order, once that action is over.
#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "game/game_context.h"
#include "game/game_records.h"
#include "game/move_policy.h"
#include "game/random_source.h"

namespace falbrin::game {

/// What a click on the own hand did.
enum class ClickResult {
    Ignored,  // not the time for it, or no card there
    Refused,  // "WWrongs": the card may not be played or laid now
    Played,
    Laid,
    Spoken,  // right button: the card's name was spoken
    Queued,  // it came while another action ran: it is handled once that is over
};

enum class MouseButton { Left, Right };

class DealFlow {
  public:
    /// The flow shows through the screen, sends to the peer, keeps the deal's records through
    /// the recorder, files games through the records, shuffles with the random source and asks
    /// the opponent policy for player 1's moves against the computer.
    DealFlow(TableScreen& view, NetworkPeer& peer, DealRecorder& recorder, GameRecords& records,
             RandomSource& random, MovePolicy& opponent);
    /// The same with one object that is all three seams (the recorder of tests and falbrin-cli).
    template <typename AllSeams>
    requires std::derived_from<AllSeams, TableScreen> && std::derived_from<AllSeams, NetworkPeer> &&
        std::derived_from<AllSeams, DealRecorder>
        DealFlow(AllSeams& all, GameRecords& records, RandomSource& random, MovePolicy& opponent)
        : DealFlow(all, all, all, records, random, opponent) {}

    /// The table: deal record, settings, names, buttons.
    GameContext& table() { return g_; }
    const DealState& deal() const { return g_.deal; }
    /// Whether the main timer runs (it lets the computer move).
    bool computerTimerRunning() const { return timerRunning_; }

    /// The next deal that this copy makes uses this pack instead of a shuffle.
    void SetNextPack(const Pile<kCardsInPack>& pack) { nextPack_ = pack; }
    /// Starts a game with these rules: its first deal.
    void StartGame(const RulesSettings& rules);
    /// Sets up and shows a deal; continuing is false for the first deal of a game.
    void StartDeal(bool continuing);
    /// Takes over a deal made by the other copy (network client, online seats) and starts it;
    /// ownCardsFirst: pack cards 1..8 are the human's hand.
    void ReceiveDeal(const Pile<kCardsInPack>& pack, bool ownCardsFirst, bool continuing);
    /// The main button (Button7). Returns false when it is disabled (true when queued).
    bool MainButton();
    /// The second button (Button8). Returns false when it is disabled (true when queued).
    bool SecondButton();
    /// A click on the human's hand position (ImageCards2MouseUp).
    ClickResult ClickOwnCard(int position, MouseButton button = MouseButton::Left);
    /// The main timer's tick: the computer moves when player 1 is to move. Returns true when a
    /// card was played. A tick that comes while another action runs is dropped: the timer
    /// ticks again.
    bool ComputerTick();
    /// A step of the opponent's move that the peer sent (its move messages), applied as the
    /// computer's steps are; a Play step plays the card.
    void OpponentAction(const PlayerAction& action);
    /// Switches the forecast (the expected deal points in the caption) on or off; networked
    /// games have none. Returns whether it is on.
    bool ToggleForecast();
    /// The human's name on the table changes (he took another name during the game).
    void RenameHuman(const std::string& name);
    /// The deal is abandoned: the table goes back to the menu.
    void AbandonDeal();
    /// Player 1's move as the main timer makes it when player 1 is to move (the policy's
    /// steps, then PlayCard), whether or not the timer runs. Returns the position played, 0
    /// when nothing was played (also while another action runs).
    int ComputerMove();
    /// Collects the trick (the main button in TrickComplete, or the peer's "xslt").
    void CollectTrick();
    /// The driving copy opened play (its "To Begin"): play starts here too, and when this side
    /// moves first its buttons offer what its hand allows.
    void PeerOpensPlay(bool ownMoveFirst);
    /// The driving copy showed the final result (online seat 1's "xend"): this side shows it too.
    void PeerFinishesGame();
    /// The game ends before its target (the opponent left, a move clock ran out, the connection
    /// was lost): only "Exit to menu" is left.
    void InterruptGame();
    /// True while an action runs (a flight, a pause): what arrives now waits for its end.
    bool busy() const { return running_; }
    /// True when a left click on the position would play or lay its card (the hand-point
    /// cursor).
    bool CardIsClickable(int position) const;

  private:
    // Runs the event now, or queues it when another action is running; the queue is worked off
    // after the action that was running. Returns whether the event ran now.
    bool RunOrQueue(std::function<void()> event);
    // A button press through the queue: the press's own answer, true when queued.
    bool RunPress(bool (DealFlow::*press)());
    void DoStartDeal(bool continuing);
    void DoReceiveDeal(const Pile<kCardsInPack>& pack, bool ownCardsFirst, bool continuing);
    bool DoMainButton();
    bool DoSecondButton();
    ClickResult DoClickOwnCard(int position, MouseButton button);
    int DoComputerMove();
    // A press of an enabled button starts with the click salute; a disabled one does nothing.
    bool Press(const ButtonState& button);
    void PressToBegin();
    void EndLayout();
    void CollectAndRecordDump();
    void StartMoveClock();

    GameContext g_;
    GameRecords& records_;
    RandomSource& random_;
    MovePolicy& opponent_;
    std::optional<Pile<kCardsInPack>> nextPack_;
    bool dealReceived_ = false;
    bool timerRunning_ = false;
    bool running_ = false;
    std::deque<std::function<void()>> pending_;
};

}  // namespace falbrin::game

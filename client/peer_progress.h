// What the drivers of a network table (the local-network game's and the online table's) share
// between receiving an action and telling their owner: when received actions may be handled,
// replaying a received action on the deal flow as player 1's, noticing when a deal or a game on
// the table has ended so that each end is reported once, and what their owners hear of it.
#pragma once

#include <optional>

#include "game/deal_flow.h"
#include "wire/protocol_guard.h"
#include "wire/protocol_reader.h"
#include "wire/received_move.h"

namespace falbrin::net {

/// When a driver may handle what it received: not while its owner holds it (a card flying, a
/// pause the owner runs itself) and not inside another handling (a read that arrives while an
/// action is being applied waits behind it).
class HandlingGate {
  public:
    void Hold() { ++holds_; }
    void Release() {
        if (holds_ > 0) {
            --holds_;
        }
    }
    bool held() const { return holds_ > 0; }
    /// Runs the handling unless one is running already.
    template <typename Handling>
    void Run(Handling&& handling) {
        if (running_) {
            return;
        }
        struct Running {
            bool& flag;
            explicit Running(bool& f) : flag(f) { flag = true; }
            ~Running() { flag = false; }
        } running(running_);
        handling();
    }

  private:
    int holds_ = 0;
    bool running_ = false;
};

/// What the owner of either driver hears about the received actions and the table; every
/// method may be left as it is.
class TableOwner {
  public:
    virtual ~TableOwner() = default;
    /// A received action is about to be applied to the table (it passed the guard).
    virtual void Applying(const Action& action) { (void)action; }
    /// A received action was ignored: a move while no deal runs, a position outside the hand.
    virtual void Ignored(const Action& action, ReceivedVerdict why) {
        (void)action;
        (void)why;
    }
    /// A deal ended: its number and its points from this side (own = player 2's).
    virtual void DealEnded(int dealNumber, int own, int other) {
        (void)dealNumber;
        (void)own;
        (void)other;
    }
    /// A game reached its target: the games ended so far, and the two game scores from this
    /// side before the final difference is taken.
    virtual void GameEnded(int gameNumber, int own, int other) {
        (void)gameNumber;
        (void)own;
        (void)other;
    }
};

/// A deal that ended on the table, from this side (own = player 2's points).
struct DealEnd {
    int dealNumber = 0;
    int own = 0;
    int other = 0;
    /// The deal ended the game: the two game scores before the final difference is taken.
    bool gameOver = false;
    int gameOwn = 0;
    int gameOther = 0;
};

/// Reports each end of a deal once, and counts the games that reached their target.
class DealProgress {
  public:
    /// A new game or connection: nothing is pending (the games counted stay).
    void Reset() { reported_ = true; }
    /// Looks at the table after an action: the deal that has just ended, if one has.
    std::optional<DealEnd> Note(const game::DealState& s);
    /// Looks at the table and tells the owner of a deal that ended and of a game that ended
    /// with it.
    void Report(const game::DealState& s, TableOwner& owner);
    /// Games that reached their target so far.
    int gamesEnded() const { return gamesEnded_; }

  private:
    bool reported_ = true;  // the end of the deal on the table was reported
    int gamesEnded_ = 0;
};

}  // namespace falbrin::net

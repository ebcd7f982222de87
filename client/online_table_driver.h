// One seat at a table of the online tournament, without sockets or windows: the main window and
// falbrin-cli's house player each own one, feed it what the game server's connection reports
// (connected, each read, closed) and the ticks of their one-second clock timer, and hear back
// what to write and what to show. Between the two it
//  - joins the table ("connect" and the seat digit once the connection is up) and frames every
//    message it sends as a 20-character record with the seat digit;
//  - reads the server's records through the bounded stream (a record or deal split across reads
//    is put together; a record without a seat digit is ignored; a flood drops the connection);
//  - takes each deal over with both rule options on and the seat's own hand (seat 1 holds pack
//    cards 1..8), replays the opponent's moves through the deal flow after protocol_guard's
//    check, and runs the move clock (26 seconds; restarted where the rules say, see below);
//  - ends the game when the opponent leaves ("a"), the opponent's time is up ("T"), the own time
//    is up ("TOut" goes out) or the connection is lost, and when the game is finished ("xend"
//    from seat 1, which then sends "o" with both results).
// Seat 1 plays the part the local-network server plays (its table drives the deal: "To Begin",
// "Ok" after a trick, "Next Round" as "bnext", "To sum up of game"); the deal flow does that when
// its kind is OnlineSeat1.
//
// The move clock restarts at 26 seconds, the other one cleared, when play opens and after a trick
// is collected (the side to move), when the own player leads a trick (the opponent), when seat 2
// answers a trick (the opponent: seat 1 collects), when the opponent leads (own), when the
// opponent answers and the own seat is 1 (own: seat 1 collects), at the end of a deal on seat 1
// (own), and when a deal arrives (seat 1's clock).
//
// Received records are handled one at a time, in arrival order, never inside another action (as
// in lan_driver.h): Hold/Resume around what the owner runs itself, AfterOwnAction after each of
// the own player's actions. A lost connection is reported after everything that arrived before
// it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/move_clock.h"
#include "client/peer_progress.h"
#include "game/deal_flow.h"
#include "game/network_peer.h"
#include "game/word.h"
#include "wire/protocol_guard.h"
#include "wire/protocol_stream.h"

namespace falbrin {
class WordTable;
}

namespace falbrin::net {

/// Idle: no connection; Connecting: the connection is being opened, the join record not yet
/// sent; Joined: the seat is at the table; Finished: the game ended, the opponent left or a
/// clock ran out (a later "a" or "T" record is ignored).
enum class RelayState : std::uint8_t { Idle, Connecting, Joined, Finished };

/// How a game at the online table ended.
enum class OnlineEnd : std::uint8_t {
    Finished,        // the last deal reached the target and seat 1 showed the result
    OpponentLeft,    // the server's "a": "Player NAME interrupted the game!" / "You won!"
    OpponentTimeUp,  // the server's "T": "Player NAME time is up!" / "You won!"
    OwnTimeUp,       // the own clock ran out: "Your time is up!" / "You lose!"
    ConnectionLost,  // the game server went away: "Lost connection with the server!"
};

/// The notice shown when a game ends before its target: a first line made of an optional lead
/// word, the opponent's name and a text, and an optional second line.
struct EndNotice {
    /// "Player" (its word-table variant in leadVariant), or empty.
    game::WordKey lead;
    int leadVariant = 0;
    std::string name;  // the opponent's name (UTF-8) when there is a lead word
    game::WordKey text;
    game::WordKey second;  // "You won!", "You lose!" or empty
    friend bool operator==(const EndNotice&, const EndNotice&) = default;
};

/// The notice of an end (nothing for a finished game).
std::optional<EndNotice> NoticeFor(OnlineEnd end, const std::string& opponentName);
/// The notice's lines in a language of the word table.
std::vector<std::string> NoticeLines(const EndNotice& notice, const WordTable& words, int language);

/// What a seat at the online table must do and show; every method but Write may be left as it is.
class OnlineTableOwner : public TableOwner {
  public:
    /// One record (or several) to write to the game server's connection.
    virtual void Write(std::string_view bytes) = 0;
    /// The driver is done with the connection ("a", "T", the own time-out, a dropped server):
    /// the owner closes it. Nothing more is read from it.
    virtual void CloseConnection() {}
    /// A named sound: a chat line ("WToMenK"), the opponent left or the own time ran out
    /// ("WWrongs"), the opponent's time ran out ("WKoGutX"), the own clock ticking ("STimerA",
    /// "STimerB").
    virtual void PlaySound(std::string_view name) { (void)name; }
    /// The two move clocks changed: what each shows (nothing: cleared).
    virtual void ShowMoveClocks(std::optional<int> own, std::optional<int> opponent) {
        (void)own;
        (void)opponent;
    }
    /// The one-second clock timer is to run or stop (Tick does nothing while it is stopped).
    virtual void ClockTimer(bool running) { (void)running; }
    /// A chat line arrived (UTF-8, control characters as "?") from seat 1 or 2 (0: unknown),
    /// which chooses its colour.
    virtual void ChatLine(const std::string& text, int seat) {
        (void)text;
        (void)seat;
    }
    /// Chat input is to be enabled (a game is on) or disabled (it ended).
    virtual void ChatInput(bool enabled) { (void)enabled; }
    /// The first deal since joining arrived: the game starts (the tournament window closes,
    /// the player slot of the online table is used). Called before the deal is laid out.
    virtual void GameStarting() {}
    /// The game at the table is over: finished, or ended early with a notice to show ("Attention"
    /// and its lines). The table already shows only "Exit to menu" when it ended early. Also
    /// called, with ConnectionLost and no notice, when the connection goes before the first deal:
    /// there was no game, the seat is lost ("Server connection error!" is the lobby's).
    virtual void GameOver(OnlineEnd end, const std::optional<EndNotice>& notice) {
        (void)end;
        (void)notice;
    }
    /// The server sent what no game server sends (a read beyond the cap, too many records
    /// waiting, a run of unknown bytes, a deal that is not the double pack): reported before the
    /// lost connection that follows.
    virtual void Dropped(DropReason reason) { (void)reason; }
};

class OnlineTableDriver final : public game::NetworkPeer {
  public:
    /// seat: 1 or 2; ownName: the player's name (UTF-8).
    OnlineTableDriver(int seat, std::string ownName, OnlineTableOwner& owner,
                      PeerStream::Limits limits = {});

    /// The deal flow of this seat's table; it must send through this driver. Set before Open.
    void Attach(game::DealFlow& flow) { flow_ = &flow; }

    int seat() const { return seat_; }
    RelayState state() const { return state_; }
    const MoveClock& clock() const { return clock_; }
    const std::string& ownName() const { return ownName_; }
    const std::string& opponentName() const { return opponentName_; }
    /// The opponent's name (the window reads it from the service at each deal); it is shown on
    /// the table and in the notices.
    void SetOpponentName(std::string name);
    /// A game is on the table and not over.
    bool gameRunning() const;
    /// Games at this table that reached their target since the driver was made.
    int gamesEnded() const { return progress_.gamesEnded(); }
    /// How the last game ended, once it has.
    std::optional<OnlineEnd> lastEnd() const { return lastEnd_; }

    /// The connection is being opened: Connecting. The rules' kind of the table is set from the
    /// seat, both rule options on.
    void Open();
    /// The connection is up and ready to write: the join record goes out, Joined.
    void SocketConnected();
    /// One read of the connection.
    void Receive(std::string_view bytes);
    /// The connection closed or failed. During a game that is not over: "Lost connection with
    /// the server!" (after what arrived before it).
    void ConnectionClosed();
    /// One second of the clock timer. Lost while the table is held or busy.
    void Tick();
    /// The player leaves the seat: "disA" goes out and nothing more is read; the owner closes
    /// the connection.
    void LeaveSeat();
    /// The owner closed the connection (leaving the table after a game): nothing more is read
    /// or reported; Idle.
    void Close();

    /// Sends a chat line.
    void SendChat(std::string_view text);

    /// Handling waits until Resume (as many Resumes as Holds).
    void Hold() { gate_.Hold(); }
    void Resume();
    /// To call after each of the own player's actions on the flow: handles what waited while the
    /// flow was busy and reports a deal or game that just ended.
    void AfterOwnAction();

    // game::NetworkPeer: what the flow tells the other seat, framed as records.
    void SendGameMessage(const game::GameMessage& message) override;
    void SendDeal(const game::Pile<game::kCardsInPack>&, bool, bool) override {}
    void RestartMoveClock(int player) override;
    void StopMoveClocks() override;

  private:
    void WriteRecord(std::string_view message);
    void Pump();
    // The server closed or was dropped: the end, told after everything before it.
    void ServerEnded();
    void Handle(const Action& action);
    void TakeDeal(const DealMessage& deal);
    void ApplyMove(const Action& action);
    void RestartClock(ClockSide side);
    void RestartSideToMove();
    void ShowClocks();
    // The game ends before its target: the table offers only "Exit to menu".
    void EndEarly(OnlineEnd end, bool closeConnection);
    void NoteProgress();
    void SetNames();

    int seat_;
    std::string ownName_;
    std::string opponentName_;
    OnlineTableOwner& owner_;
    PeerStream stream_;
    game::DealFlow* flow_ = nullptr;
    RelayState state_ = RelayState::Idle;
    MoveClock clock_;
    DealProgress progress_;
    HandlingGate gate_;
    bool connectionOpen_ = false;  // records may be written
    bool reading_ = false;         // reads are taken
    bool awaitingFirstDeal_ = false;
    bool serverGone_ = false;
    std::optional<OnlineEnd> lastEnd_;
};

}  // namespace falbrin::net

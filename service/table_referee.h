// The referee of one tournament table. The game server made the deal, so it can follow the game:
// it keeps both seats' tables, each a deal flow of the rules in game/ exactly as that seat's
// program runs it (seat 1 driving the deal), and takes every move record a seat sends as that
// seat's own action on its own table. A move is legal when the seat's table, given that action
// (a click on the hand position, the button that makes the message), tells its peer exactly the
// message the seat sent; a legal move is then replayed on the other seat's table as the
// opponent's, as the other program will. So both tables stay in step with the two programs, the
// referee knows whose turn it is, and at the end it has the game's result from the rules
// themselves rather than from what a seat claims.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/pile.h"
#include "wire/table_record.h"

namespace falbrin::service {

/// What a seat's record is to the game at the table.
enum class MoveVerdict : std::uint8_t {
    Relay,         // a legal move: it goes to the other seat
    DealNext,      // seat 1's "Next Round" at the end of a deal: the server deals
    GameFinished,  // seat 1's "xend" after the last deal: relayed; the result is FinalResult()
    Illegal,       // no move this seat may make now (or no move at all): the seat forfeits
};

/// The margin a forfeit gives the winner at least, when the totals so far give less.
inline constexpr int kForfeitMargin = 100;

class TableReferee {
  public:
    TableReferee();
    ~TableReferee();
    TableReferee(const TableReferee&) = delete;
    TableReferee& operator=(const TableReferee&) = delete;

    /// A new game with this first deal (both seats' tables start afresh).
    void StartGame(const game::Pile<game::kCardsInPack>& pack);
    /// The next deal of the game, after DealNext.
    void NextDeal(const game::Pile<game::kCardsInPack>& pack);
    /// A move message (a record's text) from seat 1 or 2.
    MoveVerdict Move(int seat, std::string_view message);

    /// A game was started and is neither finished nor ended by an illegal move.
    bool GameOn() const { return started_ && !over_; }
    /// The seat that the game waits for: the side to move, or seat 1 for the table's buttons.
    int SeatToAct() const;
    /// The result of a finished game as the rules give it (seat 1's, seat 2's).
    std::optional<net::TableResult> FinalResult() const { return result_; }
    /// The result when `loser` forfeits: the game scores of the finished deals, the winner ahead
    /// by at least kForfeitMargin.
    net::TableResult ForfeitResult(int loser) const;

  private:
    struct SeatTable;
    bool PerformOwn(SeatTable& own, std::string_view message);

    std::array<std::unique_ptr<SeatTable>, 2> tables_;
    bool started_ = false;
    bool over_ = false;
    std::optional<net::TableResult> result_;
};

}  // namespace falbrin::service

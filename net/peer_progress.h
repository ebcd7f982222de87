// What the drivers of a network table (the local-network game's and the online table's) share
// between receiving an action and telling their owner: replaying a received action on the deal
// flow as player 1's, and noticing when a deal or a game on the table has ended so that each end
// is reported once.
#pragma once

#include <optional>

#include "game/deal_flow.h"
#include "net/protocol_reader.h"

namespace falbrin::net {

/// Replays a received move on the table as the opponent's (it passed protocol_guard's check).
/// Chat, deals and the online server's own records are the driver's; they do nothing here.
void ApplyReceived(game::DealFlow& flow, const Action& action);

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

/// Reports each end of a deal once.
class DealProgress {
  public:
    /// A new game or connection: nothing is pending.
    void Reset() { reported_ = true; }
    /// Looks at the table after an action: the deal that has just ended, if one has.
    std::optional<DealEnd> Note(const game::DealState& s);

  private:
    bool reported_ = true;  // the end of the deal on the table was reported
};

}  // namespace falbrin::net

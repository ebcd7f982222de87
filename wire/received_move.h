// Replaying a move that the other copy sent on this copy's table, as player 1's: the one mapping
// from a received action to the deal flow, shared by the drivers of both network tables and by
// the game server's referee.
#pragma once

#include "game/deal_flow.h"
#include "wire/protocol_reader.h"

namespace falbrin::net {

/// Replays a received move on the table as the opponent's (it passed protocol_guard's check).
/// Chat, deals and the online server's own records are the driver's; they do nothing here.
void ApplyReceived(game::DealFlow& flow, const Action& action);

}  // namespace falbrin::net

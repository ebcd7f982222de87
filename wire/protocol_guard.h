// The one check a received action gets before it is applied: nothing received is checked for
// legality or turn (both copies run the same rules on the same data and stay in step), but a
// move while no deal is being played, or a hand position outside the opponent's hand, would make
// the rules read outside the hand, so such an action is ignored.
//
// The check runs against the table as it is when the action is about to be applied, not when the
// bytes arrived: one read can carry several moves, and each changes the hand the next is checked
// against (a card laid out leaves the hand, the last trick collected ends the deal); actions also
// wait while a card flies. So the reader only reports what arrived and the owner asks here, one
// action at a time.
#pragma once

#include <cstdint>

#include "game/deal_state.h"
#include "wire/protocol_reader.h"

namespace falbrin::net {

enum class ReceivedVerdict : std::uint8_t {
    Apply,
    IgnoreNoDeal,       // a move message while no deal is being played
    IgnoreBadPosition,  // a hand position that holds none of the opponent's cards
};

/// True while a deal is being played: dealt (the table does not wait for the first deal) and
/// between the opening of the deal and its last trick.
bool DealRunning(const game::DealState& s, bool awaitingFirstDeal);

/// Whether a received action may be applied to the table now. Actions that are not moves (chat,
/// handshakes, deals) are always applied; "xend" needs a game on the table, not a running deal.
ReceivedVerdict CheckReceived(const Action& action, const game::DealState& s,
                              bool awaitingFirstDeal);

}  // namespace falbrin::net

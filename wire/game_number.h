// This card game's number among its maker's games. It names the game wherever the game meets
// others of the family: the handshake of a local-network game, the web service's requests and
// boards, and the marker byte of the player's files.
#pragma once

namespace falbrin::net {

/// This card game's number among its maker's games.
inline constexpr int kGameNumber = 38;

}  // namespace falbrin::net

// The roles and link states of a local-network game: which side of the connection this copy is,
// and how far the handshake has come. The reader of received bytes and the session of the
// handshake both read them.
#pragma once

#include <cstdint>

namespace falbrin::net {

/// Which side of a local-network game this copy is: None in every other game.
enum class NetRole : std::uint8_t { None, Server, Client };

/// Idle: no socket open; Waiting: socket opened, handshake not yet done; Connected: handshake
/// done.
enum class LanLinkState : std::uint8_t { Idle, Waiting, Connected };

}  // namespace falbrin::net

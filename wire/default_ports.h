// The ports the companion service listens on when nobody chooses others: its HTTP routes, and the
// first of the game server's ten table ports (table t listens on the first port + t - 1). The
// program's built-in addresses point at the service on this machine on these ports.
#pragma once

namespace falbrin::net {

/// The companion service's HTTP port.
inline constexpr int kDefaultServicePort = 25680;
/// The game server's first table port.
inline constexpr int kDefaultTablesPort = 25690;

}  // namespace falbrin::net

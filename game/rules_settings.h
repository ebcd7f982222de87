// The few settings the rules and the deal flow read, handed in by the table's owner (the main
// window takes them from the settings record, falbrin-cli from its command line or script). The
// screen's own switches (sounds, flights, click salutes) are the screen's: see table_screen.h.
#pragma once

#include <cstdint>

namespace falbrin::game {

/// Who sits opposite the human, and which copy drives the deal in a network game.
enum class GameKind : std::uint8_t {
    AgainstComputer,
    NetworkServer,
    NetworkClient,
    OnlineSeat1,  // online table, seat 1 (acts as the server)
    OnlineSeat2,  // online table, seat 2 (acts as the client)
};

struct RulesSettings {
    bool sevenExchangeBonus = false;  // "10 points for replacement of seven"
    bool shortGame = false;           // "Short Falbrin": the game ends at 500
    GameKind kind = GameKind::AgainstComputer;
};

/// True for a game on the online table.
constexpr bool IsOnline(GameKind k) {
    return k == GameKind::OnlineSeat1 || k == GameKind::OnlineSeat2;
}
/// True for a local-network or online game (a peer receives the human's actions).
constexpr bool IsNetworked(GameKind k) {
    return k != GameKind::AgainstComputer;
}
/// True for a local-network game.
constexpr bool IsLocalNetwork(GameKind k) {
    return k == GameKind::NetworkServer || k == GameKind::NetworkClient;
}
/// True on the copy that drives the deal: against the computer, the server, online seat 1.
constexpr bool DrivesDeal(GameKind k) {
    return k == GameKind::AgainstComputer || k == GameKind::NetworkServer ||
           k == GameKind::OnlineSeat1;
}

}  // namespace falbrin::game

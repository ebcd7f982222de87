// The text form of a final-phase position, one per line, as `falbrin-cli endgame` reads it:
//   <trump h|d|c|s> <mover 1|2> <led card or --> <mover's cards> <other's cards>
//   <mover's total> <other's total>
// with the cards of a hand written together in ASCII codes ("Th8d7hQh", "--" for no card).
// Reading checks that the position can occur in the final phase and sorts both hands for the
// trump, so that hand positions are those the table shows.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "game/endgame.h"

namespace falbrin::game {

/// Largest deal total a position may give.
inline constexpr int kMaxEndgameTotal = 999999;
/// Most cards a hand holds in the final phase.
inline constexpr int kMaxEndgameCards = 8;

/// A position with the player who moves (1 or 2).
struct EndgameLine {
    EndgamePosition position;
    int moverPlayer = 1;
};

/// Reads one line; the reason in plain words when it is malformed.
std::variant<EndgameLine, std::string> ParseEndgameLine(std::string_view line);

/// Writes a position in the form that ParseEndgameLine reads.
std::string FormatEndgameLine(const EndgameLine& line);

/// The cards of a hand written together ("7hQhTh8d"), "--" for an empty hand.
std::string HandToAscii(const Hand& hand);

}  // namespace falbrin::game

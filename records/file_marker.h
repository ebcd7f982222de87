// The marker byte the game puts into the profile and history files: the game's number
// (wire/game_number.h) plus 100, so that a file of another game of the same
// family is not taken for one of ours.
#pragma once

#include "wire/game_number.h"

namespace falbrin::records {

/// The byte that marks a profile file and a history terminator line as this game's (138).
inline constexpr char kFileMarkerByte = static_cast<char>(net::kGameNumber + 100);

}  // namespace falbrin::records

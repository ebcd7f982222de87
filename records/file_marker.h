// The game's number in code shared with its maker's other games, and the marker byte it puts into
// the profile and history files: the number plus 100, so that a file of another game of the same
// family is not taken for one of ours.
#pragma once

namespace falbrin::records {

/// This card game's number among its maker's games.
inline constexpr int kGameId = 38;
/// The byte that marks a profile file and a history terminator line as this game's (138).
inline constexpr char kFileMarkerByte = static_cast<char>(kGameId + 100);

}  // namespace falbrin::records

// How card pictures are named: suit part, rank part, then the style and size parts. Sixes are
// included because the picture cache has places for them.
#pragma once

#include "game/card.h"

#include <QString>

#include <array>

namespace falbrin::art {

/// The ranks that card pictures exist for, sixes to aces.
enum class PictureRank { Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };
inline constexpr std::array<PictureRank, 9> kPictureRanks{
    PictureRank::Six,  PictureRank::Seven, PictureRank::Eight, PictureRank::Nine, PictureRank::Ten,
    PictureRank::Jack, PictureRank::Queen, PictureRank::King,  PictureRank::Ace};

/// Suit part of a face name: "Ch", "Bu", "Kr", "Pi".
QString SuitPart(game::Suit suit);
/// Rank part of a face name: "06".."10", "2J", "3Q", "4K", "5A".
QString RankPart(PictureRank rank);
/// Name of a face without style and size parts, e.g. "Kr3Q".
QString FaceName(PictureRank rank, game::Suit suit);
/// Name of a suit symbol without style and size parts: "Cher", "Bubi", "Kres", "Piki".
QString SuitSymbolName(game::Suit suit);

}  // namespace falbrin::art

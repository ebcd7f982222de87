#include "resources/generators/artlib/card_names.h"

namespace falbrin::art {
namespace {

constexpr std::array<const char*, 4> kSuitParts{"Ch", "Bu", "Kr", "Pi"};
constexpr std::array<const char*, 4> kSuitSymbols{"Cher", "Bubi", "Kres", "Piki"};
constexpr std::array<const char*, 9> kRankParts{"06", "07", "08", "09", "10",
                                                "2J", "3Q", "4K", "5A"};

}  // namespace

QString SuitPart(game::Suit suit) {
    return QString::fromLatin1(kSuitParts[static_cast<int>(suit)]);
}

QString RankPart(PictureRank rank) {
    return QString::fromLatin1(kRankParts[static_cast<int>(rank)]);
}

QString FaceName(PictureRank rank, game::Suit suit) {
    return SuitPart(suit) + RankPart(rank);
}

QString SuitSymbolName(game::Suit suit) {
    return QString::fromLatin1(kSuitSymbols[static_cast<int>(suit)]);
}

}  // namespace falbrin::art

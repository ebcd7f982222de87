/*
 * Maps between face cache slots and cards. The slot is computed directly from rank and suit, and
 * the reverse split divides by four. A card code is matched by trying every rank and suit pair.
 */
#include "table/face_slots.h"

#include <cstddef>

namespace falbrin::table {

namespace {

constexpr int kSuitsPerRank = 4;
// The rank byte of the sixes, which this game's pack does not hold.
constexpr unsigned char kSixByte = '6';

game::Rank GameRankOf(PictureRank rank) {
    switch (rank) {
        case PictureRank::Seven:
            return game::Rank::Seven;
        case PictureRank::Eight:
            return game::Rank::Eight;
        case PictureRank::Nine:
            return game::Rank::Nine;
        case PictureRank::Ten:
            return game::Rank::Ten;
        case PictureRank::Jack:
            return game::Rank::Jack;
        case PictureRank::Queen:
            return game::Rank::Queen;
        case PictureRank::King:
            return game::Rank::King;
        default:
            return game::Rank::Ace;
    }
}

// Sixes have no game rank, so their code is built from the '6' byte and the suit byte table.
game::CardCode CodeOf(PictureRank rank, game::Suit suit) {
    if (rank == PictureRank::Six) {
        return {kSixByte, game::bytes::kSuit[static_cast<std::size_t>(suit)]};
    }
    return game::MakeCard(GameRankOf(rank), suit);
}

}  // namespace

// Rank index 1 with suit index 0 gives 4 + 0 + 1 = 5, the seven of hearts.
int FaceSlot(PictureRank rank, game::Suit suit) {
    return kSuitsPerRank * static_cast<int>(rank) + static_cast<int>(suit) + 1;
}

int FaceSlot(game::CardCode code) {
    for (const PictureRank rank : kPictureRanks) {
        for (const game::Suit suit : game::kSuitOrder) {
            if (CodeOf(rank, suit) == code) {
                return FaceSlot(rank, suit);
            }
        }
    }
    // No pair matched, as for the empty code "##".
    return 0;
}

// Inverse of FaceSlot for slots 1..36: slot 36 gives rank 35 / 4 = 8 and suit 35 % 4 = 3.
PictureRank SlotRank(int slot) {
    return static_cast<PictureRank>((slot - 1) / kSuitsPerRank);
}

game::Suit SlotSuit(int slot) {
    return static_cast<game::Suit>((slot - 1) % kSuitsPerRank);
}

}  // namespace falbrin::table

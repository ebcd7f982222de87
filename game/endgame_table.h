// The transposition table of the fast endgame search: what is known of a node (both hands, the
// led card, the side to move), stored relative to the points still to be won so that a result
// holds whatever the totals were when the node was reached.
//
// Nodes are keyed in a closed-up form: the seven, eight and nine count no points, so only their
// order matters, and the low ranks that nobody holds any more (in either hand or on the table)
// are squeezed out before a node is looked up. Positions that differ only in which low cards
// are gone then share one entry.
#pragma once

#include <cstdint>
#include <vector>

#include "game/card_set.h"

namespace falbrin::game {

/// Led-card code of a leading node.
inline constexpr int kNoLedCard = -1;

/// A node in closed-up form, and the mapping of its cards to and from that form.
struct EndgameNodeKey {
    std::uint64_t mover = 0;
    std::uint64_t other = 0;
    int led = kNoLedCard;
    std::uint32_t lowRanks = 0;  // low ranks still held or led, bits 0..2 of each suit's byte

    /// The closed-up index of a card of this node.
    int Close(int card) const;
    /// The card of this node that a closed-up index stands for.
    int Open(int closed) const;
};

/// The key of a node: the mover's and the other side's cards and the led card (or kNoLedCard).
EndgameNodeKey MakeNodeKey(CardSet mover, CardSet other, int led);

class EndgameTable {
  public:
    /// What is known of a node: the mover's gain lies in lower..upper; best is the card that
    /// was best or cut off last time (-1 when none).
    struct Known {
        int lower = 0;
        int upper = 0;
        int best = -1;
    };

    /// A table of 2^bits entries.
    explicit EndgameTable(int bits);

    /// Forgets every entry (in constant time).
    void Clear();

    /// What is known of a node whose gain lies in 0..remaining.
    Known Find(const EndgameNodeKey& key, int remaining) const;

    /// Records a search of a node in the window alpha..beta that returned value, with the card
    /// that gave it.
    void Record(const EndgameNodeKey& key, int remaining, int value, int alpha, int beta, int best);

  private:
    // One entry in 16 bytes, four to a cache line, so that the table of 2^17 entries (2 MiB)
    // fits the second-level cache. The two hands are kept without loss in three card masks: at
    // most two copies of a card are in play, so a card is held once by the mover, once by the
    // other side, once by each, or twice by one of them; the first copies of each side and the
    // cards held twice tell these apart. The rest packs into one word: the led card and the
    // best card as closed-up index + 1 (0 for none), both bounds (a gain is at most 250), and
    // the generation of Clear, which wraps after kGenerations.
    struct Entry {
        std::uint32_t moverOnce = 0;
        std::uint32_t otherOnce = 0;
        std::uint32_t twice = 0;
        std::uint32_t packed = 0;  // generation 4 | best 6 | led 6 | upper 8 | lower 8 bits
    };
    static_assert(sizeof(Entry) == 16);

    struct Fields {
        int lower = 0;
        int upper = 0;
        int led = kNoLedCard;
        int best = -1;
        std::uint32_t generation = 0;
    };
    static std::uint32_t Pack(const Fields& f);
    static Fields Unpack(std::uint32_t packed);

    std::size_t Slot(const EndgameNodeKey& key) const;
    bool Holds(const Entry& entry, const EndgameNodeKey& key) const;

    std::vector<Entry> entries_;
    int bits_;
    std::uint32_t generation_ = 1;
};

}  // namespace falbrin::game

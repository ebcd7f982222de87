/*
 * Turns two hands and a led card into a closed-up key, and stores search bounds under that key in
 * a table of fixed size with one slot per key. MakeNodeKey squeezes the absent low ranks out of
 * both halves of each hand key and maps the led card through Close. The table hashes the key to a
 * slot, checks the slot with Holds, and then reads or narrows the stored bounds. Card indices are
 * stored closed up and handed back through Open, so a hint fits every node that shares the entry.
 */
#include "game/endgame_table.h"

#include <algorithm>
#include <array>
#include <bit>

namespace falbrin::game {

namespace {

// Bits 0..2 of each of the four suit bytes, which are the places of the low ranks in a card mask.
constexpr std::uint32_t kLowBitsOfEverySuit = 0x07070707;

// Bit fields of an entry's packed word.
constexpr int kBoundBits = 8;
constexpr int kCardBits = 6;
constexpr std::uint32_t kBoundMask = (1u << kBoundBits) - 1;
constexpr std::uint32_t kCardMask = (1u << kCardBits) - 1;
constexpr int kUpperShift = kBoundBits;
constexpr int kLedShift = 2 * kBoundBits;
constexpr int kBestShift = kLedShift + kCardBits;
// The fields below take 8+8+6+6 bits, so the generation starts at bit 28 and gets 4 bits, and
// kGenerations comes to 15.
constexpr int kGenerationShift = kBestShift + kCardBits;
// Generations 1..15 tell the searches apart; 0 marks an entry never written.
constexpr std::uint32_t kGenerations = (1u << (32 - kGenerationShift)) - 1;

// Low gives the first copies of a hand key and High the second copies; an entry keeps them as
// moverOnce/otherOnce and twice.
std::uint32_t Low(std::uint64_t key) {
    return static_cast<std::uint32_t>(key);
}
std::uint32_t High(std::uint64_t key) {
    return static_cast<std::uint32_t>(key >> kKeyHalfBits);
}

// kCloseUp[present][held]: the held low ranks moved down over the ranks missing from present.
constexpr auto kCloseUp = [] {
    std::array<std::array<std::uint8_t, 8>, 8> table{};
    for (std::uint32_t present = 0; present < 8; ++present) {
        for (std::uint32_t held = 0; held < 8; ++held) {
            std::uint32_t out = 0;
            int next = 0;
            for (int r = 0; r < kLowRankCount; ++r) {
                if (present >> r & 1) {
                    // For present 0b101 and held 0b100, rank 0 maps to bit 0 (not held) and rank 2
                    // to bit 1, giving 0b010; held bits of absent ranks are dropped.
                    out |= (held >> r & 1) << next;
                    ++next;
                }
            }
            table[present][held] = static_cast<std::uint8_t>(out);
        }
    }
    return table;
}();

// True when the present low ranks already stand at the bottom (none, 7, 7-8 or 7-8-9).
bool ClosedUp(std::uint32_t present) {
    // Adding 1 carries through all the bits only when present has the form 2^k-1: 3 & 4 is 0, but
    // 5 & 6 is 4, so 5 (seven and nine, no eight) must be closed up.
    return (present & (present + 1)) == 0;
}

std::uint32_t CloseUpWord(std::uint32_t word, int shift, std::uint32_t present) {
    // Only the low-rank bits at shift are replaced; the suit's other ranks and the other suits
    // stay as they were.
    const std::uint32_t low = word >> shift & kLowRankBits;
    return (word & ~(kLowRankBits << shift)) | std::uint32_t{kCloseUp[present][low]} << shift;
}

std::uint64_t CloseUpKey(std::uint64_t key, int shift, std::uint32_t present) {
    // Both halves use the same present mask, so the first and second copies of a card stay paired.
    const std::uint32_t once = CloseUpWord(static_cast<std::uint32_t>(key), shift, present);
    const std::uint32_t twice =
        CloseUpWord(static_cast<std::uint32_t>(key >> kKeyHalfBits), shift, present);
    return once | std::uint64_t{twice} << kKeyHalfBits;
}

std::uint32_t PresentLowRanks(std::uint32_t lowRanks, int suit) {
    return lowRanks >> (kRanksPerSuit * suit) & kLowRankBits;
}

}  // namespace

EndgameNodeKey MakeNodeKey(CardSet mover, CardSet other, int led) {
    EndgameNodeKey key;
    const std::uint32_t ledBit = led >= 0 ? 1u << led : 0;
    // A low rank counts as present when either side holds it or it lies led, so the led card keeps
    // a place after closing up.
    key.lowRanks = (mover.distinct() | other.distinct() | ledBit) & kLowBitsOfEverySuit;
    key.mover = mover.key();
    key.other = other.key();
    key.led = led;
    for (int s = 0; s < kSuitCount; ++s) {
        const std::uint32_t present = PresentLowRanks(key.lowRanks, s);
        if (ClosedUp(present)) {
            continue;
        }
        const int shift = kRanksPerSuit * s;
        key.mover = CloseUpKey(key.mover, shift, present);
        key.other = CloseUpKey(key.other, shift, present);
    }
    if (led >= 0) {
        // This runs after lowRanks is set, because Close reads it.
        key.led = key.Close(led);
    }
    return key;
}

int EndgameNodeKey::Close(int card) const {
    const int rank = card % kRanksPerSuit;
    if (rank >= kLowRankCount) {
        return card;
    }
    const std::uint32_t present = PresentLowRanks(lowRanks, card / kRanksPerSuit);
    // The closed rank is the number of present low ranks below the card: with present 0b110, rank
    // 2 becomes 1.
    return card - rank + CountBits(present & ((1u << rank) - 1));
}

int EndgameNodeKey::Open(int closed) const {
    const int rank = closed % kRanksPerSuit;
    if (rank >= kLowRankCount) {
        return closed;
    }
    std::uint32_t present = PresentLowRanks(lowRanks, closed / kRanksPerSuit);
    // This inverts Close: for present 0b110 and closed rank 1, one drop leaves 0b100, whose lowest
    // bit gives rank 2, so the index must stand for a present card.
    for (int k = 0; k < rank; ++k) {
        present &= present - 1;  // drop the lowest present rank
    }
    return closed - rank + std::countr_zero(present);
}

EndgameTable::EndgameTable(int bits) : entries_(std::size_t{1} << bits), bits_(bits) {}

void EndgameTable::Clear() {
    // Entries from older generations fail Holds, so bumping the counter empties the table. Past 15
    // the 4-bit field would overflow, so the entries are reset to generation 0, which no search
    // uses, and counting restarts at 1.
    if (++generation_ > kGenerations) {
        std::fill(entries_.begin(), entries_.end(), Entry{});
        generation_ = 1;
    }
}

std::uint32_t EndgameTable::Pack(const Fields& f) {
    // Led and best are stored plus one so that -1 packs as 0; a closed index must stay below 63 to
    // fit in six bits.
    return static_cast<std::uint32_t>(f.lower) |
           static_cast<std::uint32_t>(f.upper) << kUpperShift |
           static_cast<std::uint32_t>(f.led + 1) << kLedShift |
           static_cast<std::uint32_t>(f.best + 1) << kBestShift | f.generation << kGenerationShift;
}

EndgameTable::Fields EndgameTable::Unpack(std::uint32_t packed) {
    return Fields{
        static_cast<int>(packed & kBoundMask), static_cast<int>(packed >> kUpperShift & kBoundMask),
        static_cast<int>(packed >> kLedShift & kCardMask) - 1,
        static_cast<int>(packed >> kBestShift & kCardMask) - 1, packed >> kGenerationShift};
}

std::size_t EndgameTable::Slot(const EndgameNodeKey& key) const {
    std::uint64_t h = key.mover * 0x9E3779B97F4A7C15ull;
    h ^= (key.other + static_cast<std::uint64_t>(key.led + 2)) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    // The slot is the top bits_ bits of the mixed hash.
    return static_cast<std::size_t>(h >> (64 - bits_));
}

bool EndgameTable::Holds(const Entry& entry, const EndgameNodeKey& key) const {
    const Fields f = Unpack(entry.packed);
    // A hit needs the current generation, both first-copy halves, the merged second copies and the
    // led code to match.
    return f.generation == generation_ && entry.moverOnce == Low(key.mover) &&
           entry.otherOnce == Low(key.other) &&
           entry.twice == (High(key.mover) | High(key.other)) && f.led == key.led;
}

EndgameTable::Known EndgameTable::Find(const EndgameNodeKey& key, int remaining) const {
    const Entry& entry = entries_[Slot(key)];
    if (!Holds(entry, key)) {
        // A miss knows nothing: the whole range 0..remaining and no hint.
        return Known{0, remaining, -1};
    }
    const Fields f = Unpack(entry.packed);
    // The hint is opened against this node's lowRanks, so it names a card of this node.
    return Known{f.lower, f.upper, f.best < 0 ? -1 : key.Open(f.best)};
}

void EndgameTable::Record(const EndgameNodeKey& key, int remaining, int value, int alpha, int beta,
                          int best) {
    Entry& entry = entries_[Slot(key)];
    Fields f;
    if (Holds(entry, key)) {
        f = Unpack(entry.packed);
    } else {
        entry.moverOnce = Low(key.mover);
        entry.otherOnce = Low(key.other);
        entry.twice = High(key.mover) | High(key.other);
        f = Fields{0, remaining, key.led, -1, generation_};
    }
    // A value at or below the window is an upper bound, at or above it a lower bound, and
    // inside it exact.
    if (value < beta) {
        // In the window 10..20, value 15 sets both bounds to 15, value 20 only raises lower, and
        // value 10 only lowers upper.
        f.upper = std::min(f.upper, value);
    }
    if (value > alpha) {
        f.lower = std::max(f.lower, value);
    }
    // A search that failed low found no good card; the earlier hint stays.
    if (best >= 0 && (value > alpha || f.best < 0)) {
        // The hint is stored closed up so that it stays valid for every node that shares the
        // entry.
        f.best = key.Close(best);
    }
    entry.packed = Pack(f);
}

}  // namespace falbrin::game

// CardSet: a hand of the double pack as a compact set of the 32 different cards, each held zero,
// one or two times. The fast endgame search works on these: adding and removing a card, finding
// the cards of a suit and adding up card points are a few bit operations, and a whole hand packs
// into one 64-bit key for the transposition table.
#pragma once

#include <array>
#include <cstdint>

#include "game/card.h"
#include "game/hand.h"

namespace falbrin::game {

/// Different cards of the pack (each is there twice).
inline constexpr int kDistinctCards = 32;
/// Ranks in a suit; a suit's cards take one byte of a set's bits.
inline constexpr int kRanksPerSuit = 8;
/// The low cards (seven, eight, nine) are bits 0..2 of a suit's byte; they count no points.
inline constexpr int kLowRankCount = 3;
inline constexpr std::uint32_t kLowRankBits = 0b111;
/// Different values of one suit's byte.
inline constexpr int kSuitByteValues = 256;
/// Bits of one half of a set's key.
inline constexpr int kKeyHalfBits = 32;

/// Index 0..31 of a different card: suit place in SuitOrder times eight plus rank value - 1.
constexpr int CardIndex(Rank rank, Suit suit) {
    return static_cast<int>(suit) * kRanksPerSuit + static_cast<int>(rank) - 1;
}
constexpr Suit SuitOfIndex(int index) {
    return static_cast<Suit>(index / kRanksPerSuit);
}
/// Rank value 1..8 of a card index.
constexpr int RankValueOfIndex(int index) {
    return index % kRanksPerSuit + 1;
}

/// Card points of every card index.
inline const std::array<int, kDistinctCards> kIndexPoints = [] {
    std::array<int, kDistinctCards> points{};
    for (int i = 0; i < kDistinctCards; ++i) {
        points[i] = PointsOfRank(static_cast<Rank>(RankValueOfIndex(i)));
    }
    return points;
}();

/// Card points of the ranks set in one suit's byte (bit r = rank value r + 1).
inline const std::array<std::uint8_t, kSuitByteValues> kSuitBytePoints = [] {
    std::array<std::uint8_t, kSuitByteValues> points{};
    for (int byte = 0; byte < kSuitByteValues; ++byte) {
        int sum = 0;
        for (int r = 0; r < kRanksPerSuit; ++r) {
            sum += (byte >> r & 1) ? kIndexPoints[r] : 0;
        }
        points[byte] = static_cast<std::uint8_t>(sum);
    }
    return points;
}();

/// Number of set bits, written out so that it stays a few instructions on processors and
/// compiler settings without a population-count instruction.
constexpr int CountBits(std::uint32_t bits) {
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((bits * 0x01010101u) >> 24);
}

/// The index of a card code; -1 for an empty or unknown code.
int CardIndexOf(CardCode card);
/// The card code of an index 0..31.
CardCode CardOfIndex(int index);

class CardSet {
  public:
    static constexpr std::uint32_t kSuitBits = 0xFF;

    /// The cards of a hand's slots 1..9.
    static CardSet Of(const Hand& hand);

    /// Adds one copy (at most two are held).
    void add(int index) {
        const std::uint32_t bit = 1u << index;
        if (once_ & bit) {
            twice_ |= bit;
        } else {
            once_ |= bit;
        }
    }
    /// Removes one copy of a held card.
    void remove(int index) {
        const std::uint32_t bit = 1u << index;
        if (twice_ & bit) {
            twice_ &= ~bit;
        } else {
            once_ &= ~bit;
        }
    }
    /// Copies held of a card: 0, 1 or 2.
    int count(int index) const { return (once_ >> index & 1) + (twice_ >> index & 1); }
    /// Number of cards held.
    int size() const { return CountBits(once_) + CountBits(twice_); }
    bool empty() const { return once_ == 0; }
    /// The different cards held, one bit per card index.
    std::uint32_t distinct() const { return once_; }
    /// The different cards held of one suit, one bit per card index.
    std::uint32_t suitCards(Suit suit) const {
        return once_ & (kSuitBits << (static_cast<int>(suit) * kRanksPerSuit));
    }
    /// Card points of all cards held, copies counted.
    int points() const {
        int sum = 0;
        for (std::size_t s = 0; s < kSuitOrder.size(); ++s) {
            const int shift = kRanksPerSuit * static_cast<int>(s);
            sum += kSuitBytePoints[once_ >> shift & kSuitBits] +
                   kSuitBytePoints[twice_ >> shift & kSuitBits];
        }
        return sum;
    }
    /// The whole set as one key: first copies in the low half, second copies in the high half.
    std::uint64_t key() const { return once_ | std::uint64_t{twice_} << kKeyHalfBits; }
    friend bool operator==(CardSet, CardSet) = default;

  private:
    std::uint32_t once_ = 0;   // cards held at least once
    std::uint32_t twice_ = 0;  // cards held twice
};

}  // namespace falbrin::game

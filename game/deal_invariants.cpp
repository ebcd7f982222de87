/*
 * Checks that a deal's cards add up: every card in the hands, the undrawn stock, a resolved
 * trick's lead card, the table slots and the played pile is counted by rank and suit. It returns a
 * message for the first rule that fails (hand counts, total, copies per card), or nullopt when all
 * hold.
 */
#include "game/deal_invariants.h"

#include <array>

namespace falbrin::game {

namespace {}  // namespace

std::optional<std::string> FindBrokenInvariant(const DealState& s) {
    // Copies by rank value (1..8) and suit.
    std::array<std::array<int, 4>, 9> copies{};
    int total = 0;
    const auto count = [&](CardCode c) {
        if (IsCard(c)) {
            ++copies[static_cast<std::size_t>(RankValue(c))][static_cast<std::size_t>(*SuitOf(c))];
            ++total;
        }
    };
    for (int p = 1; p <= 2; ++p) {
        for (const CardCode& c : s.HandCards[p]) {
            count(c);
        }
        // Each hand's stored count must equal its filled slots, checked per player before the
        // totals.
        if (s.HandCount[p] != s.HandCards[p].filled()) {
            return "hand count of player " + std::to_string(p) + " is " +
                   std::to_string(s.HandCount[p]) + " for " +
                   std::to_string(s.HandCards[p].filled()) + " cards";
        }
    }
    // Only pack positions from StockNext onward are still in the stock; a StockNext past the
    // pack's end counts none.
    for (int k = s.StockNext; k <= kCardsInPack; ++k) {
        count(s.PackOrder[k]);
    }
    // A resolved trick's cards already stand in the played pile.
    if (s.TrickSlotNext == 2) {
        count(s.TrickCards[1]);
    }
    for (const CardCode& c : s.TableSlots) {
        count(c);
    }
    for (const CardCode& c : s.PlayedPile) {
        count(c);
    }
    if (total != kCardsInPack) {
        return std::to_string(total) + " cards in the deal instead of 64";
    }
    // Every rank value and suit needs exactly kCopiesInPack copies; the first one that differs is
    // named.
    for (int rank = 1; rank <= 8; ++rank) {
        for (Suit suit : kSuitOrder) {
            const int n = copies[static_cast<std::size_t>(rank)][static_cast<std::size_t>(suit)];
            if (n != kCopiesInPack) {
                return ToAscii(MakeCard(static_cast<Rank>(rank), suit)) + " stands " +
                       std::to_string(n) + " times";
            }
        }
    }
    return std::nullopt;
}

}  // namespace falbrin::game

// Pile: an ordered list of card slots numbered from 1, "##" in empty slots. Hands, the pack, the
// played cards, the trick, the table slots and the revealed cards are all piles.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

#include "game/card.h"

namespace falbrin::game {

template <int N>
class Pile {
  public:
    static constexpr int kSize = N;

    /// The slot at a 1-based position.
    CardCode& operator[](int position) {
        assert(position >= 1 && position <= N);
        return slots_[static_cast<std::size_t>(position - 1)];
    }
    const CardCode& operator[](int position) const {
        assert(position >= 1 && position <= N);
        return slots_[static_cast<std::size_t>(position - 1)];
    }

    /// Empties every slot.
    void clear() { slots_.fill(kNoCard); }

    /// Number of slots holding a card.
    int filled() const {
        int n = 0;
        for (const CardCode& c : slots_) {
            n += c.empty() ? 0 : 1;
        }
        return n;
    }

    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }

    friend bool operator==(const Pile&, const Pile&) = default;

  private:
    std::array<CardCode, N> slots_{};
};

}  // namespace falbrin::game

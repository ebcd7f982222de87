#include "game/player_knowledge.h"

#include <algorithm>

#include "game/random_source.h"

namespace falbrin::game {

namespace {

constexpr std::uint64_t kFnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001B3ull;
// Declared-set elements that name a combination (1..19) fit one word.
constexpr int kElementWordBits = 32;

class Fingerprint {
  public:
    void Add(std::uint64_t value) {
        for (int b = 0; b < 8; ++b) {
            hash_ = (hash_ ^ (value >> (8 * b) & 0xFF)) * kFnvPrime;
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = kFnvOffset;
};

std::uint32_t ElementWord(const DeclaredElements& declared) {
    std::uint32_t word = 0;
    for (int e = 0; e < kElementWordBits; ++e) {
        word |= declared.test(static_cast<std::size_t>(e)) ? 1u << e : 0;
    }
    return word;
}

// Takes one copy of a card out of a set when the set holds it; false when it did not.
bool TakeOut(CardSet& set, int card) {
    if (card < 0 || set.count(card) == 0) {
        return false;
    }
    set.remove(card);
    return true;
}

}  // namespace

PlayerKnowledge KnowledgeOf(const DealState& s, int player,
                            const Pile<kRevealedSlots>& shownByOther) {
    PlayerKnowledge k;
    const int other = OtherPlayer(player);
    k.player = player;
    k.trump = s.TrumpSuit;
    k.hand = s.HandCards[player];
    k.own = CardSet::Of(k.hand);
    k.otherCount = s.HandCount[other];
    k.ownPoints = s.DealPoints[player];
    k.otherPoints = s.DealPoints[other];
    k.ownDeclared = ElementWord(s.DeclaredSet[player]);
    k.otherDeclared = ElementWord(s.DeclaredSet[other]);
    const bool otherLed = s.TrickSlotNext == 2 && s.TrickLeader == other;
    k.led = otherLed ? CardIndexOf(s.TrickCards[1]) : -1;
    if (StockPhase(s)) {
        k.trumpCard = CardIndexOf(TrumpCard(s));
        k.stockHidden = kTrumpCardNumber - s.StockNext;
    }

    // The unseen cards: the whole pack less the own hand, the played cards, the led card, the
    // trump card and the other side's shown cards.
    for (int c = 0; c < kDistinctCards; ++c) {
        for (int n = 0; n < kCopiesInPack; ++n) {
            k.unseen.add(c);
        }
    }
    for (const CardCode& c : k.hand) {
        TakeOut(k.unseen, CardIndexOf(c));
    }
    for (const CardCode& c : s.PlayedPile) {
        TakeOut(k.unseen, CardIndexOf(c));
    }
    TakeOut(k.unseen, k.led);
    TakeOut(k.unseen, k.trumpCard);
    // A shown card that the other side has just led is on the table, no longer in its hand;
    // the list drops it only once the trick is over.
    bool ledSkipped = k.led < 0;
    for (const CardCode& c : shownByOther) {
        const int card = CardIndexOf(c);
        if (!ledSkipped && card == k.led) {
            ledSkipped = true;
            continue;
        }
        if (k.otherKnown.size() < k.otherCount && TakeOut(k.unseen, card)) {
            k.otherKnown.add(card);
        }
    }

    Fingerprint f;
    f.Add(static_cast<std::uint64_t>(player));
    f.Add(static_cast<std::uint64_t>(k.trump));
    for (const CardCode& c : k.hand) {
        f.Add(static_cast<std::uint64_t>(CardIndexOf(c) + 1));
    }
    for (const CardCode& c : s.PlayedPile) {
        f.Add(static_cast<std::uint64_t>(CardIndexOf(c) + 1));
    }
    f.Add(k.otherKnown.key());
    f.Add(static_cast<std::uint64_t>(k.otherCount));
    f.Add(static_cast<std::uint64_t>(k.stockHidden));
    f.Add(static_cast<std::uint64_t>(k.trumpCard + 1));
    f.Add(static_cast<std::uint64_t>(k.led + 1));
    f.Add(static_cast<std::uint64_t>(k.ownPoints));
    f.Add(static_cast<std::uint64_t>(k.otherPoints));
    f.Add(k.ownDeclared | std::uint64_t{k.otherDeclared} << kElementWordBits);
    k.fingerprint = f.value();
    return k;
}

HiddenDeal DrawHiddenDeal(const PlayerKnowledge& k, std::mt19937_64& engine) {
    std::vector<int> pool;
    pool.reserve(static_cast<std::size_t>(k.unseen.size()));
    for (int c = 0; c < kDistinctCards; ++c) {
        for (int n = 0; n < k.unseen.count(c); ++n) {
            pool.push_back(c);
        }
    }
    // A partial Fisher-Yates shuffle: the first cards drawn fill the other hand, the next ones
    // the stock.
    const int hidden = std::max(0, k.otherCount - k.otherKnown.size());
    const int wanted = std::min<int>(hidden + k.stockHidden, static_cast<int>(pool.size()));
    for (int i = 0; i < wanted; ++i) {
        const int j = i + UniformBelow(engine, static_cast<int>(pool.size()) - i);
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(j)]);
    }
    HiddenDeal deal;
    deal.other = k.otherKnown;
    int next = 0;
    for (; next < std::min(hidden, wanted); ++next) {
        deal.other.add(pool[static_cast<std::size_t>(next)]);
    }
    deal.stock.assign(pool.begin() + next, pool.begin() + wanted);
    if (k.trumpCard >= 0) {
        deal.stock.push_back(k.trumpCard);
    }
    return deal;
}

}  // namespace falbrin::game

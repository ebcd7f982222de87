#include "game/computer_lead.h"

#include <array>
#include <span>

#include "game/give_up.h"

namespace falbrin::game {

namespace {

constexpr int kHighestLowValue = static_cast<int>(Rank::Nine);     // sevens, eights, nines
constexpr int kHighestMiddleValue = static_cast<int>(Rank::King);  // up to the king
constexpr int kLastLevelBeforeAll = 3;  // levels 1..3 come before level 4
constexpr int kFallbackPosition = 1;

// Plain jacks are given up hearts, clubs, spades, diamonds: the jack of diamonds last, for the
// Falbrin. The other ranks follow SuitOrder.
constexpr std::array<Suit, 4> kJackOrder{Suit::Hearts, Suit::Clubs, Suit::Spades, Suit::Diamonds};
// The plain cards given up before the low trumps, and the ones given up after them.
constexpr std::array<Rank, 3> kCourtRanks{Rank::Jack, Rank::Queen, Rank::King};
constexpr std::array<Rank, 2> kTenAndAce{Rank::Ten, Rank::Ace};

// The position of the first card that matches: lowest rank value, then suit in SuitOrder, then
// position. 0 when none matches.
template <typename Match>
int FirstMatching(const Hand& hand, Match match) {
    const auto order = [](CardCode c) {
        return RankValue(c) * kSuitCount + static_cast<int>(*SuitOf(c));
    };
    int best = 0;
    for (int p = 1; p <= kCountedSlots; ++p) {
        const CardCode c = hand[p];
        if (IsCard(c) && match(c) && (best == 0 || order(c) < order(hand[best]))) {
            best = p;
        }
    }
    return best;
}

// The first card of these ranks, each tried in the suit order given (plain suits only, or the
// trump suit only), that the computer may give up at the level. 0 when none.
int FirstGivenUp(const ComputerSide& side, std::span<const Rank> ranks, bool trumps, int level) {
    for (const Rank r : ranks) {
        const std::array<Suit, 4>& suits = r == Rank::Jack ? kJackOrder : kSuitOrder;
        for (const Suit x : suits) {
            if ((x == side.trump()) != trumps || !CanGiveUp(side, r, x, level)) {
                continue;
            }
            if (const int p = FirstPosition(side.hand(), MakeCard(r, x))) {
                return p;
            }
        }
    }
    return 0;
}

}  // namespace

int LeadListCard(const ComputerSide& side) {
    const Hand& hand = side.hand();
    const Suit trump = side.trump();
    const auto plain = [&](CardCode c) { return SuitOf(c) != trump; };
    const auto low = [](CardCode c) { return RankValue(c) <= kHighestLowValue; };
    const auto middle = [](CardCode c) {
        return RankValue(c) > kHighestLowValue && RankValue(c) <= kHighestMiddleValue;
    };
    const auto high = [](CardCode c) { return RankValue(c) > kHighestMiddleValue; };
    // 1. The first plain seven, eight or nine.
    if (const int p = FirstMatching(hand, [&](CardCode c) { return plain(c) && low(c); })) {
        return p;
    }
    // 2. The coming trick takes the last two stock cards: the first plain jack, queen or king;
    //    else the first trump up to the king; else the first plain ten or ace; else the first
    //    trump ten or ace.
    if (side.deal.StockNext == kLastDeclaringStock) {
        if (const int p = FirstMatching(hand, [&](CardCode c) { return plain(c) && middle(c); })) {
            return p;
        }
        if (const int p = FirstMatching(hand, [&](CardCode c) { return !plain(c) && !high(c); })) {
            return p;
        }
        if (const int p = FirstMatching(hand, [&](CardCode c) { return plain(c) && high(c); })) {
            return p;
        }
        if (const int p = FirstMatching(hand, [&](CardCode c) { return !plain(c) && high(c); })) {
            return p;
        }
    }
    // 3. A plain jack, else a plain queen, else a plain king that may be given up, at levels
    //    1 to 3.
    for (int v = kFirstGiveUpLevel; v <= kLastLevelBeforeAll; ++v) {
        if (const int p = FirstGivenUp(side, kCourtRanks, false, v)) {
            return p;
        }
    }
    // 4. The first seven, eight or nine of trumps.
    if (const int p = FirstMatching(hand, [&](CardCode c) { return !plain(c) && low(c); })) {
        return p;
    }
    // 5. A plain ten, else a plain ace that may be given up, at levels 1 to 3.
    for (int v = kFirstGiveUpLevel; v <= kLastLevelBeforeAll; ++v) {
        if (const int p = FirstGivenUp(side, kTenAndAce, false, v)) {
            return p;
        }
    }
    // 6. The jack, queen, king, ten or ace of trumps that may be given up, at levels 1 to 3.
    for (int v = kFirstGiveUpLevel; v <= kLastLevelBeforeAll; ++v) {
        if (const int p = FirstGivenUp(side, kHonours, true, v)) {
            return p;
        }
    }
    // 7. At level 4: a plain jack, queen, king, ten or ace.
    if (const int p = FirstGivenUp(side, kHonours, false, kLastGiveUpLevel)) {
        return p;
    }
    // 8. At level 4: the jack, queen, king, ten or ace of trumps.
    if (const int p = FirstGivenUp(side, kHonours, true, kLastGiveUpLevel)) {
        return p;
    }
    // 9. Position 1.
    return kFallbackPosition;
}

}  // namespace falbrin::game

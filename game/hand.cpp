/*
 * Hand rules that read only the cards in a hand's slots: ordering them for display, locating and
 * counting cards, and judging the answers in a trick. SortHand takes its suit order from
 * DisplayPlace. The counting queries build on CopiesHeld, which looks at slots 1..8, while the
 * holding queries scan all nine slots.
 */
#include "game/hand.h"

#include <algorithm>
#include <vector>

namespace falbrin::game {

namespace {

// Suit order of a hand by trump suit (indexed by trump), giving each suit's place.
constexpr Suit kOrderByTrump[4][4] = {
    /* hearts   */ {Suit::Clubs, Suit::Diamonds, Suit::Spades, Suit::Hearts},
    /* diamonds */ {Suit::Clubs, Suit::Hearts, Suit::Spades, Suit::Diamonds},
    /* clubs    */ {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs},
    /* spades   */ {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades},
};

}  // namespace

int DisplayPlace(Suit suit, std::optional<Suit> trump) {
    // No trump picks the spades row, and the place is the suit's index in that row: with hearts
    // trump, clubs is 0 and hearts 3.
    const auto& order = kOrderByTrump[static_cast<int>(trump.value_or(Suit::Spades))];
    return static_cast<int>(std::find(std::begin(order), std::end(order), suit) -
                            std::begin(order));
}

int SortHand(Hand& hand, std::optional<Suit> trump) {
    std::vector<CardCode> cards;
    for (const CardCode& c : hand) {
        // Empty slots are skipped, so the sorted cards close up without gaps.
        if (IsCard(c)) {
            cards.push_back(c);
        }
    }
    std::stable_sort(cards.begin(), cards.end(), [&](CardCode a, CardCode b) {
        const int pa = DisplayPlace(*SuitOf(a), trump);
        const int pb = DisplayPlace(*SuitOf(b), trump);
        return pa != pb ? pa < pb : RankValue(a) < RankValue(b);
    });
    // Every slot is emptied before the sorted cards refill slots 1..n.
    hand.clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        hand[static_cast<int>(i) + 1] = cards[i];
    }
    return static_cast<int>(cards.size());
}

bool HoldsSuit(const Hand& hand, Suit suit) {
    return std::any_of(hand.begin(), hand.end(), [&](CardCode c) { return SuitOf(c) == suit; });
}

int PositionOf(const Hand& hand, CardCode card) {
    // Scanning down from slot 9 returns the last match; an empty card never matches.
    for (int p = kHandSlots; p >= 1; --p) {
        if (hand[p] == card && !card.empty()) {
            return p;
        }
    }
    return 0;
}

bool HoldsCard(const Hand& hand, CardCode card) {
    return PositionOf(hand, card) != 0;
}

int CopiesHeld(const Hand& hand, CardCode card) {
    int n = 0;
    for (int p = 1; p <= kCountedSlots; ++p) {
        // A non-card never counts, even if empty slots match it.
        n += hand[p] == card && IsCard(card) ? 1 : 0;
    }
    return n;
}

int SuitsHeldOfRank(const Hand& hand, Rank rank) {
    int n = 0;
    for (Suit s : kSuitOrder) {
        n += CopiesHeld(hand, MakeCard(rank, s)) > 0 ? 1 : 0;
    }
    return n;
}

int HonoursHeldOfSuit(const Hand& hand, Suit suit) {
    int n = 0;
    for (Rank r : kHonours) {
        n += CopiesHeld(hand, MakeCard(r, suit)) > 0 ? 1 : 0;
    }
    return n;
}

bool IsLegalAnswer(const Hand& hand, CardCode led, CardCode answer, Suit trump) {
    const auto ledSuit = SuitOf(led);
    const auto answerSuit = SuitOf(answer);
    // With nothing led, or when the answer follows suit, the answer is legal. With hearts led and
    // spades trump, a hand without hearts but holding a spade may not answer a club.
    if (!ledSuit || answerSuit == ledSuit) {
        return true;
    }
    if (HoldsSuit(hand, *ledSuit)) {
        return false;
    }
    return !(HoldsSuit(hand, trump) && answerSuit != trump);
}

bool AnswerWins(CardCode led, CardCode answer, Suit trump) {
    const auto ledSuit = SuitOf(led);
    const auto answerSuit = SuitOf(answer);
    if (ledSuit == answerSuit) {
        // The comparison is strict, so an equal rank value leaves the trick with the led card.
        return RankValue(answer) > RankValue(led);
    }
    if (ledSuit == trump) {
        // Against a trump lead, an answer off suit never wins; a higher trump is handled above.
        return false;
    }
    // A plain lead answered off suit is won only by a trump.
    return answerSuit == trump;
}

}  // namespace falbrin::game

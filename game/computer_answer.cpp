#include "game/computer_answer.h"

#include <array>

#include "game/computer_lead.h"
#include "game/declarations.h"
#include "game/give_up.h"

namespace falbrin::game {

namespace {

// A card of the led suit that a rule plays when the led card's rank value is below `below`:
// either one the computer may give up at the level, or (level 0) any one it holds.
struct LedSuitStep {
    Rank rank;
    int level;  // 0: it is enough to hold the card
    int below;  // the led card's rank value must be below this
};

constexpr int kAnyLedValue = 9;  // above every rank value
constexpr int kJustHeld = 0;

// 1. Win a plain lead at level 1 with the highest card that beats it.
constexpr std::array<LedSuitStep, 7> kWinAtLevelOne{{
    {Rank::Ace, 1, 8},
    {Rank::Ten, 1, 7},
    {Rank::King, 1, 6},
    {Rank::Queen, 1, 5},
    {Rank::Jack, 1, 4},
    {Rank::Nine, kJustHeld, 3},
    {Rank::Eight, kJustHeld, 2},
}};
// 2. Else the ten or the ace at level 2 when it beats the led card; else either at level 3.
constexpr std::array<LedSuitStep, 4> kTenOrAce{{
    {Rank::Ten, 2, 7},
    {Rank::Ace, 2, 8},
    {Rank::Ten, 3, kAnyLedValue},
    {Rank::Ace, 3, kAnyLedValue},
}};
// The low trumps that take a trick, cheapest first.
constexpr std::array<Rank, 3> kLowTrumps{Rank::Seven, Rank::Eight, Rank::Nine};
// Levels at which rule 3 gives up a trump honour, and rule 4 a card of the led suit.
constexpr std::array<int, 2> kTrumpingLevels{1, 2};
constexpr std::array<int, 2> kFightingLevels{2, 3};

// The first position of a held card of the rank and suit; 0 when none.
int Held(const ComputerSide& side, Rank r, Suit x) {
    return FirstPosition(side.hand(), MakeCard(r, x));
}

// The first step whose card the computer may play on a led card of rank value d.
template <std::size_t N>
int FirstStep(const ComputerSide& side, const std::array<LedSuitStep, N>& steps, Suit led, int d) {
    for (const LedSuitStep& step : steps) {
        if (d >= step.below) {
            continue;
        }
        if (step.level != kJustHeld && !CanGiveUp(side, step.rank, led, step.level)) {
            continue;
        }
        if (const int p = Held(side, step.rank, led)) {
            return p;
        }
    }
    return 0;
}

// The first of the seven, eight and nine of trumps held.
int LowTrump(const ComputerSide& side) {
    for (const Rank r : kLowTrumps) {
        if (const int p = Held(side, r, side.trump())) {
            return p;
        }
    }
    return 0;
}

// The first of jack, queen, king, ten and ace of the suit, higher than `above`, that the
// computer may give up at the level.
int HonourGivenUp(const ComputerSide& side, Suit x, int above, int level) {
    for (const Rank r : kHonours) {
        if (static_cast<int>(r) > above && CanGiveUp(side, r, x, level)) {
            if (const int p = Held(side, r, x)) {
                return p;
            }
        }
    }
    return 0;
}

}  // namespace

int AnswerInStockPhase(const ComputerSide& side) {
    const CardCode led = side.deal.TrickCards[1];
    const auto ledSuit = SuitOf(led);
    if (!ledSuit) {
        return LeadListCard(side);  // nothing to answer
    }
    const int d = RankValue(led);
    const bool plain = *ledSuit != side.trump();
    if (plain) {
        // 1. A card of the led suit that beats it, given up at level 1.
        if (const int p = FirstStep(side, kWinAtLevelOne, *ledSuit, d)) {
            return p;
        }
        // 2. The ten or the ace of the led suit at level 2, then at level 3.
        if (const int p = FirstStep(side, kTenOrAce, *ledSuit, d)) {
            return p;
        }
    }
    // 3. A led plain ten or ace is trumped: a low trump, else a trump honour it may give up.
    const Rank ledRank = *RankOf(led);
    if (plain && (ledRank == Rank::Ten || ledRank == Rank::Ace)) {
        if (const int p = LowTrump(side)) {
            return p;
        }
        for (const int v : kTrumpingLevels) {
            if (const int p = HonourGivenUp(side, side.trump(), 0, v)) {
                return p;
            }
        }
    }
    // 4. With something to declare the computer wants the lead: a low trump on a plain card,
    //    else a card of the led suit that beats it, given up at level 2, then 3.
    if (FindDeclarationsFor(side.deal, side.player).declarable) {
        if (plain) {
            if (const int p = LowTrump(side)) {
                return p;
            }
        }
        for (const int v : kFightingLevels) {
            if (const int p = HonourGivenUp(side, *ledSuit, d, v)) {
                return p;
            }
        }
    }
    // 5. The lead list gives a card away.
    return LeadListCard(side);
}

}  // namespace falbrin::game

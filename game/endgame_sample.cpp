#include "game/endgame_sample.h"

#include <utility>
#include <vector>

#include "game/endgame_position.h"

namespace falbrin::game {

namespace {

// Points a declaration may have brought before the final phase (marriages, quints and the
// like), with a blank chance of none.
constexpr int kDeclarationPoints[] = {0, 0, 0, 20, 20, 40, 40, 60, 80, 100};
// Declarations a player makes in a deal at most in these samples.
constexpr int kMaxDeclarations = 3;

int Uniform(RandomSource& random, int low, int high) {
    return low + random.Below(high - low + 1);
}

}  // namespace

EndgamePosition DealEndgamePosition(RandomSource& random, int cards, bool answering) {
    std::vector<CardCode> pack;
    for (int number = 1; number <= kCardsInPack; ++number) {
        pack.push_back(PackCard(number));
    }
    for (std::size_t k = pack.size() - 1; k > 0; --k) {
        std::swap(pack[k], pack[static_cast<std::size_t>(random.Below(static_cast<int>(k) + 1))]);
    }

    EndgamePosition p;
    p.trump = static_cast<Suit>(random.Below(static_cast<int>(kSuitOrder.size())));
    // 1. The hands and the led card come off the top of the shuffled pack.
    std::size_t next = 0;
    for (int i = 1; i <= cards; ++i) {
        p.mover[i] = pack[next++];
    }
    const int otherCards = answering ? cards - 1 : cards;
    for (int i = 1; i <= otherCards; ++i) {
        p.other[i] = pack[next++];
    }
    if (answering) {
        p.led = pack[next++];
    }
    SortHand(p.mover, p.trump);
    SortHand(p.other, p.trump);

    // 2. The rest of the pack went in tricks of two: each trick to one side at random.
    for (std::size_t k = next; k + 1 < pack.size(); k += 2) {
        const int points = CardPoints(pack[k]) + CardPoints(pack[k + 1]);
        (Uniform(random, 0, 1) ? p.moverTotal : p.otherTotal) += points;
    }
    // 3. A few declarations on each side.
    for (int* total : {&p.moverTotal, &p.otherTotal}) {
        const int count = Uniform(random, 0, kMaxDeclarations);
        for (int d = 0; d < count; ++d) {
            *total += kDeclarationPoints[Uniform(random, 0, std::size(kDeclarationPoints) - 1)];
        }
    }
    return p;
}

std::vector<EndgamePosition> DealFullEndgameSet(std::uint64_t seed, int count) {
    SeededRandom random(seed);
    std::vector<EndgamePosition> positions;
    for (int k = 0; k < count; ++k) {
        const bool answering = k % 2 == 1;
        positions.push_back(DealEndgamePosition(random, kMaxEndgameCards, answering));
    }
    return positions;
}

std::uint64_t NodeSignature(const std::vector<std::uint64_t>& nodes) {
    constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    constexpr int kBytes = 8;
    std::uint64_t h = kOffsetBasis;
    for (const std::uint64_t n : nodes) {
        for (int b = 0; b < kBytes; ++b) {
            h = (h ^ ((n >> (8 * b)) & 0xFF)) * kPrime;
        }
    }
    return h;
}

}  // namespace falbrin::game

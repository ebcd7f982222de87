/*
 * Turns the offer of combinations the computer can start into at most one declared-set element,
 * chosen by a fixed priority list. A single Falbrin may wait for the double while the stock is
 * young. The file also decides the trump-seven exchange and expands an element back into the cards
 * to lay. Suit-wise elements are a base plus a 1-based place in kSuitOrder.
 */
#include "game/computer_declaring.h"

namespace falbrin::game {

namespace {

constexpr std::array<Rank, 4> kFourRanks{Rank::Jack, Rank::Queen, Rank::King, Rank::Ace};

}  // namespace

bool WaitsForDoubleFalbrin(const ComputerSide& side) {
    const Hand& hand = side.hand();
    // Holding both copies of one Falbrin card while no copy of the other card has been seen keeps
    // the double possible.
    const bool queens = CopiesHeld(hand, kFalbrinQueen) == kCopiesInPack &&
                        SeenCopies(side.seen, kFalbrinJack) == 0;
    const bool jacks = CopiesHeld(hand, kFalbrinJack) == kCopiesInPack &&
                       SeenCopies(side.seen, kFalbrinQueen) == 0;
    // The wait ends once StockNext reaches kDoubleFalbrinWaitStock, so at 57 it still waits and at
    // 58 it declares.
    return (queens || jacks) && side.deal.StockNext < kDoubleFalbrinWaitStock;
}

int PickDeclaration(const ComputerSide& side, const DeclarationOffer& offer) {
    const auto can = [&](int e) { return offer.kinds.test(static_cast<std::size_t>(e)); };
    const int t = SuitPlace(side.trump());
    // The suit-wise element of the last suit, scanned in SuitOrder, that can be started.
    const auto lastFound = [&](int base) {
        int found = 0;
        for (int i = 1; i <= kSuitCount; ++i) {
            // There is no early exit, so the last suit place that can be started wins; with places
            // 1 and 3 offered, found ends as base + 3, and 0 means none.
            found = can(base + i) ? base + i : found;
        }
        return found;
    };
    // 1. Double Falbrin.
    if (can(element::kDoubleFalbrin)) {
        return element::kDoubleFalbrin;
    }
    // 2. Quint major in trumps.
    if (can(element::kQuintBase + t)) {
        return element::kQuintBase + t;
    }
    // 3. Any quint major, the last found.
    if (const int quint = lastFound(element::kQuintBase)) {
        return quint;
    }
    // 4. Four aces. 5. Four kings.
    for (int four : {element::kFourAces, element::kFourKings}) {
        if (can(four)) {
            return four;
        }
    }
    // 6. Double marriage in trumps.
    if (can(element::kDoubleMarriageBase + t)) {
        return element::kDoubleMarriageBase + t;
    }
    // 7. Four queens. 8. Four jacks.
    for (int four : {element::kFourQueens, element::kFourJacks}) {
        if (can(four)) {
            return four;
        }
    }
    // 9. Falbrin, unless the computer waits for the double.
    if (can(element::kFalbrin) && !WaitsForDoubleFalbrin(side)) {
        return element::kFalbrin;
    }
    // 10. Any double marriage, the last found.
    if (const int doubleMarriage = lastFound(element::kDoubleMarriageBase)) {
        return doubleMarriage;
    }
    // 11. Marriage in trumps.
    if (can(element::kMarriageBase + t)) {
        return element::kMarriageBase + t;
    }
    // 12. Any marriage, the last found.
    if (const int marriage = lastFound(element::kMarriageBase)) {
        return marriage;
    }
    // 13. The trump sevens (element 1 stands for them once no marriage can be started).
    if (can(element::kTrumpSevens)) {
        return element::kTrumpSevens;
    }
    return 0;
}

bool WantsExchange(const ComputerSide& side, bool sevenExchangeBonus) {
    // A missing trump card yields no rank and counts as a seven, which turns the exchange down.
    const CardCode trumpCard = TrumpCard(side.deal);
    const Rank turned = RankOf(trumpCard).value_or(Rank::Seven);
    const bool lowCard = turned == Rank::Eight || turned == Rank::Nine;
    // The exchange needs a held trump seven and a turned card that is no seven; an eight or nine
    // is taken only with the bonus, so a turned nine without it gives false.
    return CopiesHeld(side.hand(), TrumpSeven(side.deal)) > 0 && turned != Rank::Seven &&
           (sevenExchangeBonus || !lowCard);
}

std::vector<CardCode> CombinationCards(int e, Suit trump) {
    const auto suitOf = [](int base, int code) {
        // Places are 1-based: e = base + 1 maps to kSuitOrder[0].
        return kSuitOrder[static_cast<std::size_t>(code - base - 1)];
    };
    if (e == element::kTrumpSevens) {
        return {MakeCard(Rank::Seven, trump), MakeCard(Rank::Seven, trump)};
    }
    if (e > element::kMarriageBase && e <= element::kMarriageBase + kSuitCount) {
        const Suit x = suitOf(element::kMarriageBase, e);
        return {MakeCard(Rank::Queen, x), MakeCard(Rank::King, x)};
    }
    if (e > element::kDoubleMarriageBase && e <= element::kDoubleMarriageBase + kSuitCount) {
        const Suit x = suitOf(element::kDoubleMarriageBase, e);
        const CardCode q = MakeCard(Rank::Queen, x);
        const CardCode k = MakeCard(Rank::King, x);
        return {q, k, q, k};
    }
    if (e == element::kFalbrin) {
        return {kFalbrinJack, kFalbrinQueen};
    }
    if (e == element::kDoubleFalbrin) {
        return {kFalbrinJack, kFalbrinQueen, kFalbrinJack, kFalbrinQueen};
    }
    if (e >= element::kFourJacks && e <= element::kFourAces) {
        // A card of each suit, laid in SuitOrder.
        const Rank r = kFourRanks[static_cast<std::size_t>(e - element::kFourJacks)];
        std::vector<CardCode> cards;
        for (Suit x : kSuitOrder) {
            cards.push_back(MakeCard(r, x));
        }
        return cards;
    }
    if (e > element::kQuintBase && e <= element::kQuintBase + kSuitCount) {
        const Suit x = suitOf(element::kQuintBase, e);
        std::vector<CardCode> cards;
        for (Rank r : kHonours) {
            cards.push_back(MakeCard(r, x));
        }
        return cards;
    }
    // An empty list makes ComputerMove::Next skip laying and declaring and go on to its card.
    return {};
}

}  // namespace falbrin::game

#include "game/give_up.h"

#include "game/declarations.h"

namespace falbrin::game {

namespace {

// From this level on every card passes the partner tests but the two Falbrin cards.
constexpr int kWillingLevel = 3;

// The element of four of a kind of a rank; 0 for the ranks that make none (the ten).
int FourElement(Rank rank) {
    switch (rank) {
        case Rank::Jack:
            return element::kFourJacks;
        case Rank::Queen:
            return element::kFourQueens;
        case Rank::King:
            return element::kFourKings;
        case Rank::Ace:
            return element::kFourAces;
        default:
            return 0;
    }
}

// The Falbrin pair: the jack of diamonds and the queen of spades keep each other while the
// Falbrin may still be made. "One partner seen" means at least one copy of it.
bool FalbrinPartnerPasses(const ComputerSide& side, CardCode card, int copies, int level) {
    const CardCode partner = card == kFalbrinJack ? kFalbrinQueen : kFalbrinJack;
    const int seen = SeenCopies(side.seen, partner);
    const bool declared =
        side.Declared(element::kFalbrin) || side.Declared(element::kDoubleFalbrin);
    return (level >= kFirstGiveUpLevel && copies == 1 && (declared || seen >= 2)) ||
           (copies == 2 && (declared || seen >= 1)) ||
           (level >= kWillingLevel && (declared || seen >= 1)) ||
           (level == kLastGiveUpLevel && (declared || seen == 0));
}

// The marriage pair: a queen keeps the king of its suit and the other way round.
bool MarriagePartnerPasses(const ComputerSide& side, Rank rank, Suit suit, int copies, int level) {
    const int i = SuitPlace(suit);
    const CardCode partner = MakeCard(rank == Rank::Queen ? Rank::King : Rank::Queen, suit);
    const int seen = SeenCopies(side.seen, partner);
    const bool married = side.Declared(element::kMarriageBase + i) ||
                         side.Declared(element::kDoubleMarriageBase + i);
    return level >= kWillingLevel ||
           (copies == 1 && level >= kFirstGiveUpLevel && (married || seen >= 2)) ||
           (copies == 2 && (married || seen >= 1));
}

}  // namespace

bool CanGiveUp(const ComputerSide& side, Rank rank, Suit suit, int level) {
    const Hand& hand = side.hand();
    const CardCode card = MakeCard(rank, suit);
    const int i = SuitPlace(suit);
    // 1. Only a card the computer holds (slots 1..9) can be given up.
    if (!HoldsCard(hand, card)) {
        return false;
    }
    const int copies = CopiesHeld(hand, card);
    const bool bothHeld = copies == 2;
    // The ten has no partner, and nothing keeps it once its quint is declared.
    if (rank == Rank::Ten && side.Declared(element::kQuintBase + i)) {
        return true;
    }
    // 2. The partner tests: the Falbrin pair, then the marriage pair (the queen of spades must
    //    pass both).
    if ((card == kFalbrinJack || card == kFalbrinQueen) &&
        !FalbrinPartnerPasses(side, card, copies, level)) {
        return false;
    }
    if ((rank == Rank::Queen || rank == Rank::King) &&
        !MarriagePartnerPasses(side, rank, suit, copies, level)) {
        return false;
    }
    // 3. Four-of-a-kind guard: while four of the rank may still be made (no suit has both
    //    copies gone) and the rank is held in at least `level` suits, keep a single copy.
    const int four = FourElement(rank);
    if (four != 0 && !side.Declared(four) && SuitsHeldOfRank(hand, rank) >= level &&
        !BothCopiesSeenOfRank(side.seen, rank) && !bothHeld) {
        return false;
    }
    // 4. Quint guard: while the quint of the suit may still be made and at least `level` of its
    //    ranks are held, keep a single copy.
    if (!side.Declared(element::kQuintBase + i) && HonoursHeldOfSuit(hand, suit) >= level &&
        !BothCopiesSeenInSuit(side.seen, suit) && !bothHeld) {
        return false;
    }
    // 5. Nothing keeps it.
    return true;
}

}  // namespace falbrin::game

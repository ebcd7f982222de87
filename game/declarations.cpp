#include "game/declarations.h"

#include <array>

namespace falbrin::game {

namespace {

constexpr int kTrumpSevensPoints = 20;
constexpr int kMarriagePoints = 20;
constexpr int kTrumpMarriagePoints = 40;
constexpr int kDoubleMarriagePoints = 40;
constexpr int kTrumpDoubleMarriagePoints = 80;
constexpr int kFalbrinPoints = 40;
constexpr int kDoubleFalbrinPoints = 500;
constexpr int kQuintPoints = 100;
constexpr int kTrumpQuintPoints = 250;

// Four of a kind by rank: element, points, counter, name.
struct FourKind {
    Rank rank;
    Combination combination;
};
const std::array<FourKind, 4> kFours{{
    {Rank::Jack, {element::kFourJacks, 40, 8, Word("Four Jacks")}},
    {Rank::Queen, {element::kFourQueens, 60, 9, Word("Four Queens")}},
    {Rank::King, {element::kFourKings, 80, 10, Word("Four Kings")}},
    {Rank::Ace, {element::kFourAces, 100, 11, Word("Four Aces")}},
}};

// The tests of FindDeclarations over one hand and layout; each adds to the offer.
class Finder {
  public:
    Finder(const Hand& hand, const Pile<kTableSlotCount>& table, const DeclaredElements& declared,
           Suit trump)
        : hand_(hand), table_(table), declared_(declared), trump_(trump) {}

    DeclarationOffer Run() {
        TrumpSevens();
        for (Suit x : kSuitOrder) {
            Marriages(x);
        }
        Falbrin();
        for (const FourKind& f : kFours) {
            FourOfAKind(f.rank, f.combination.element);
        }
        for (Suit x : kSuitOrder) {
            Quint(x);
        }
        return offer_;
    }

  private:
    int Held(CardCode c) const { return CopiesHeld(hand_, c); }
    bool Empty(int slot) const { return table_[slot].empty(); }
    bool Is(int slot, CardCode c) const { return table_[slot] == c; }
    bool Declared(int e) const { return declared_.test(static_cast<std::size_t>(e)); }
    void Offer(CardCode c) {
        for (int p = 1; p <= kCountedSlots; ++p) {
            if (hand_[p] == c) {
                offer_.positions.set(static_cast<std::size_t>(p));
            }
        }
    }
    void Declarable() { offer_.declarable = true; }
    void Available(int e) { offer_.kinds.set(static_cast<std::size_t>(e)); }
    void Complete() { offer_.complete = true; }

    // 1. The two sevens of trumps.
    void TrumpSevens() {
        const CardCode seven = MakeCard(Rank::Seven, trump_);
        const int s = Held(seven);
        if (s == 2 && Empty(1) && !Declared(element::kTrumpSevens)) {
            Declarable();
            Offer(seven);
            Available(element::kTrumpSevens);
        }
        if (s == 1 && Is(1, seven)) {
            Declarable();
            Offer(seven);
        }
        if (Is(1, seven) && Is(2, seven)) {
            Complete();
        }
    }

    // 2. Marriage and double marriage of a suit, always laid queen first. Starting one also
    //    marks element 1 ("a marriage can be started").
    void Marriages(Suit x) {
        const int i = SuitPlace(x);
        const bool started = Pair(MakeCard(Rank::Queen, x), MakeCard(Rank::King, x),
                                  element::kMarriageBase + i, element::kDoubleMarriageBase + i);
        if (started) {
            Available(element::kTrumpSevens);
        }
    }

    // 3. Falbrin and double Falbrin, always started with the jack of diamonds.
    void Falbrin() {
        Pair(kFalbrinJack, kFalbrinQueen, element::kFalbrin, element::kDoubleFalbrin);
    }

    // A pair combination laid first card, second card (and again for the double), with the
    // elements of the single and the double. Returns true when it can be started.
    bool Pair(CardCode first, CardCode second, int single, int twice) {
        const int f = Held(first);
        const int s = Held(second);
        const bool eitherDeclared = Declared(single) || Declared(twice);
        const bool pairLaid = Is(1, first) && Is(2, second);
        const bool starts = f > 0 && s > 0 && Empty(1) && !eitherDeclared;
        if (starts) {
            Declarable();
            Offer(first);
            Available(f == 2 && s == 2 ? twice : single);
        }
        // The first card may also have been laid for another combination (a queen of four
        // queens): a pair already declared in this deal must not be opened that way.
        if (s > 0 && Is(1, first) && Empty(2) && !eitherDeclared) {
            Declarable();
            Offer(second);
        }
        if (f == 1 && s == 1 && pairLaid && Empty(3)) {
            Complete();
            Declarable();
            Offer(first);
        }
        if ((f == 0 || s == 0) && pairLaid && Empty(3)) {
            Complete();
        }
        if (s == 1 && pairLaid && Is(3, first) && Empty(4)) {
            Declarable();
            Offer(second);
        }
        if (pairLaid && Is(3, first) && Is(4, second)) {
            Complete();
        }
        return starts;
    }

    // 4. Four of a kind: one card of each suit, in any order.
    void FourOfAKind(Rank r, int e) {
        if (Declared(e)) {
            return;
        }
        // Which suits of the rank lie on the first `laid` slots (all of them of rank r).
        int laid = 0;
        std::array<bool, 4> onTable{};
        bool distinct = true;
        while (laid < 4 && !Empty(laid + 1) && RankOf(table_[laid + 1]) == r) {
            const int place = SuitPlace(*SuitOf(table_[laid + 1])) - 1;
            distinct = distinct && !onTable[static_cast<std::size_t>(place)];
            onTable[static_cast<std::size_t>(place)] = true;
            ++laid;
        }
        if (laid == 4) {
            if (Empty(5)) {
                Complete();
            }
            return;
        }
        if (laid < 4 && !Empty(laid + 1)) {
            return;  // another card follows: not this layout
        }
        if (!distinct) {
            return;
        }
        // The suits still missing must all be held.
        for (Suit s : kSuitOrder) {
            if (!onTable[static_cast<std::size_t>(SuitPlace(s) - 1)] && Held(MakeCard(r, s)) == 0) {
                return;
            }
        }
        Declarable();
        for (Suit s : kSuitOrder) {
            if (!onTable[static_cast<std::size_t>(SuitPlace(s) - 1)]) {
                Offer(MakeCard(r, s));
            }
        }
        if (laid == 0) {
            Available(e);
        }
    }

    // 5. Quint major of a suit: jack, queen, king, ten, ace, laid in that order.
    void Quint(Suit x) {
        const int e = element::kQuintBase + SuitPlace(x);
        if (Declared(e)) {
            return;
        }
        // The first `laid` honours of the suit lie on the table in order.
        int laid = 0;
        while (laid < 5 && Is(laid + 1, MakeCard(kHonours[static_cast<std::size_t>(laid)], x))) {
            ++laid;
        }
        if (laid == 5) {
            Complete();
            return;
        }
        if (!Empty(laid + 1)) {
            return;
        }
        for (int h = laid; h < 5; ++h) {
            if (Held(MakeCard(kHonours[static_cast<std::size_t>(h)], x)) == 0) {
                return;
            }
        }
        // Only the start and the second card make the layout count as declarable.
        if (laid <= 1) {
            Declarable();
        }
        Offer(MakeCard(kHonours[static_cast<std::size_t>(laid)], x));
        if (laid == 0) {
            Available(e);
        }
    }

    const Hand& hand_;
    const Pile<kTableSlotCount>& table_;
    const DeclaredElements& declared_;
    Suit trump_;
    DeclarationOffer offer_;
};

}  // namespace

int SuitPlace(Suit suit) {
    return static_cast<int>(suit) + 1;
}

DeclarationOffer FindDeclarations(const Hand& hand, const Pile<kTableSlotCount>& table,
                                  const DeclaredElements& declared, Suit trump) {
    return Finder(hand, table, declared, trump).Run();
}

DeclarationOffer FindDeclarationsFor(const DealState& s, int player) {
    return FindDeclarations(s.HandCards[player], s.TableSlots, s.DeclaredSet[player], s.TrumpSuit);
}

std::optional<Combination> MatchLayout(const Pile<kTableSlotCount>& t, Suit trump) {
    const auto rank = [&](int slot) { return RankOf(t[slot]); };
    const auto suit = SuitOf(t[1]);
    if (!suit) {
        return std::nullopt;
    }
    const int i = SuitPlace(*suit);
    const bool inTrumps = *suit == trump;
    // 1. The seven of trumps first: the trump sevens.
    if (t[1] == MakeCard(Rank::Seven, trump)) {
        return Combination{element::kTrumpSevens, kTrumpSevensPoints, 1, Word("Trump sevens")};
    }
    // 2. Queen, king: a marriage of the queen's suit.
    if (rank(1) == Rank::Queen && rank(2) == Rank::King && t[3].empty()) {
        return Combination{element::kMarriageBase + i,
                           inTrumps ? kTrumpMarriagePoints : kMarriagePoints, inTrumps ? 3 : 2,
                           Word("Marriage")};
    }
    // 3. Queen, king, queen, king: a double marriage.
    if (rank(1) == Rank::Queen && rank(2) == Rank::King && rank(3) == Rank::Queen &&
        rank(4) == Rank::King && t[5].empty()) {
        return Combination{element::kDoubleMarriageBase + i,
                           inTrumps ? kTrumpDoubleMarriagePoints : kDoubleMarriagePoints,
                           inTrumps ? 5 : 4, Word("Double Marriage")};
    }
    // 4. and 5. The jack of diamonds and the queen of spades, once or twice.
    if (t[1] == kFalbrinJack && t[2] == kFalbrinQueen && t[3].empty()) {
        return Combination{element::kFalbrin, kFalbrinPoints, 6, Word("Falbrin")};
    }
    if (t[1] == kFalbrinJack && t[2] == kFalbrinQueen && t[3] == kFalbrinJack) {
        return Combination{element::kDoubleFalbrin, kDoubleFalbrinPoints, 7,
                           Word("Double Falbrin")};
    }
    // 6. Four cards of one rank.
    for (const FourKind& f : kFours) {
        if (rank(1) == f.rank && rank(2) == f.rank && rank(3) == f.rank && rank(4) == f.rank) {
            return f.combination;
        }
    }
    // 7. Jack, queen, king, ten, ace: a quint major of the jack's suit.
    if (rank(1) == Rank::Jack && rank(2) == Rank::Queen && rank(3) == Rank::King &&
        rank(4) == Rank::Ten && rank(5) == Rank::Ace) {
        return Combination{element::kQuintBase + i, inTrumps ? kTrumpQuintPoints : kQuintPoints,
                           inTrumps ? 13 : 12, Word("Quint Major")};
    }
    return std::nullopt;
}

}  // namespace falbrin::game

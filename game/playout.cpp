/*
 * Scores a drawn world by playing the deal out. While stock remains, a quick rule picks the cards,
 * and before each lead the leader declares its best undeclared combination and exchanges the seven
 * of trumps. FindBestCombination serves both that declaring and the quick rule's price on winning
 * the lead. The final phase goes on by the quick rule or, given an endgame searcher, an open
 * answer is tried exhaustively and the rest is split by the searcher's lead gain. Hands, the stock
 * and its next index, leader, led card, points and declared masks are the state each step updates.
 */
#include "game/playout.h"

#include <bit>
#include <utility>

namespace falbrin::game {

namespace {

constexpr int kTrumpSevensPoints = 20;
constexpr int kMarriagePoints = 20;
constexpr int kDoubleMarriagePoints = 40;
constexpr int kTrumpFactor = 2;  // a marriage or double marriage in trumps counts twice
constexpr int kFalbrinPoints = 40;
constexpr int kDoubleFalbrinPoints = 500;
constexpr int kQuintPoints = 100;
constexpr int kTrumpQuintPoints = 250;
constexpr int kSevenExchangePoints = 10;
constexpr std::array<int, 4> kFourPoints{40, 60, 80, 100};  // jacks, queens, kings, aces
constexpr std::array<Rank, 4> kFourRanks{Rank::Jack, Rank::Queen, Rank::King, Rank::Ace};
// Bits of a declared mask: trump sevens 1, marriages 2..5 and double marriages 6..9 by suit place,
// Falbrin 10, double Falbrin 11, fours 12..15, quints 16..19.
constexpr int kElementTrumpSevens = 1;
constexpr int kElementMarriageBase = 1;  // + suit place 1..4
constexpr int kElementDoubleMarriageBase = 5;
constexpr int kElementFalbrin = 10;
constexpr int kElementDoubleFalbrin = 11;
constexpr int kElementFourBase = 12;  // jacks, queens, kings, aces
constexpr int kElementQuintBase = 15;
// The honours of a quint, jack to ace, as one suit's byte.
constexpr std::uint32_t kHonourBits = 0b11111000;

constexpr int Index(Rank r, Suit s) {
    return CardIndex(r, s);
}
constexpr int kFalbrinJackIndex = Index(Rank::Jack, Suit::Diamonds);
constexpr int kFalbrinQueenIndex = Index(Rank::Queen, Suit::Spades);

bool Declared(std::uint32_t declared, int element) {
    return (declared >> element & 1) != 0;
}

// Only a strictly higher score replaces the best, so a tie keeps the combination considered first:
// trump sevens (20) stay ahead of a plain marriage (20).
void Consider(BestCombination& best, int element, int points) {
    if (points > best.points) {
        best = BestCombination{element, points};
    }
}

}  // namespace

// Finds the single highest-scoring combination whose element bit is still clear; DeclareBeforeLead
// sets that bit, so the next call offers the next combination.
BestCombination FindBestCombination(CardSet hand, std::uint32_t declared, Suit trump) {
    BestCombination best;
    if (hand.count(Index(Rank::Seven, trump)) == kCopiesInPack &&
        !Declared(declared, kElementTrumpSevens)) {
        Consider(best, kElementTrumpSevens, kTrumpSevensPoints);
    }
    for (int s = 0; s < kSuitCount; ++s) {
        const Suit x = static_cast<Suit>(s);
        const int place = s + 1;
        const int factor = x == trump ? kTrumpFactor : 1;
        const int q = hand.count(Index(Rank::Queen, x));
        const int k = hand.count(Index(Rank::King, x));
        // Either marriage element of a suit blocks both; the double needs every copy of queen and
        // king, giving 80 or 40 in trumps and 40 or 20 elsewhere.
        if (q > 0 && k > 0 && !Declared(declared, kElementMarriageBase + place) &&
            !Declared(declared, kElementDoubleMarriageBase + place)) {
            if (q == kCopiesInPack && k == kCopiesInPack) {
                Consider(best, kElementDoubleMarriageBase + place, kDoubleMarriagePoints * factor);
            } else {
                Consider(best, kElementMarriageBase + place, kMarriagePoints * factor);
            }
        }
        // Brings the suit's presence bits down to the low byte; a quint needs all five honour
        // bits, at least one each of jack to ace, and scores 250 in trumps, 100 elsewhere.
        const std::uint32_t suitByte = hand.suitCards(x) >> (kRanksPerSuit * s);
        if ((suitByte & kHonourBits) == kHonourBits &&
            !Declared(declared, kElementQuintBase + place)) {
            Consider(best, kElementQuintBase + place,
                     x == trump ? kTrumpQuintPoints : kQuintPoints);
        }
    }
    const int j = hand.count(kFalbrinJackIndex);
    const int q = hand.count(kFalbrinQueenIndex);
    // Either Falbrin element blocks both; every copy of both cards scores 500, otherwise 40.
    if (j > 0 && q > 0 && !Declared(declared, kElementFalbrin) &&
        !Declared(declared, kElementDoubleFalbrin)) {
        if (j == kCopiesInPack && q == kCopiesInPack) {
            Consider(best, kElementDoubleFalbrin, kDoubleFalbrinPoints);
        } else {
            Consider(best, kElementFalbrin, kFalbrinPoints);
        }
    }
    for (std::size_t r = 0; r < kFourRanks.size(); ++r) {
        const int element = kElementFourBase + static_cast<int>(r);
        bool all = !Declared(declared, element);
        for (int s = 0; s < kSuitCount && all; ++s) {
            all = hand.count(Index(kFourRanks[r], static_cast<Suit>(s))) > 0;
        }
        if (all) {
            Consider(best, element, kFourPoints[r]);
        }
    }
    return best;
}

Playout::Playout(Suit trump, CardSet side0, CardSet side1, std::vector<int> stock, int leader,
                 std::uint32_t declared0, std::uint32_t declared1, bool exchangeBonus)
    : trump_(trump),
      hands_{side0, side1},
      stock_(std::move(stock)),
      leader_(leader),
      declared_{declared0, declared1},
      exchangeBonus_(exchangeBonus) {}

// Within a suit the higher index wins, so the other copy of the led card loses to it; across suits
// only a trump on a plain lead wins.
bool Playout::Wins(int led, int answer) const {
    const Suit ledSuit = SuitOfIndex(led);
    const Suit answerSuit = SuitOfIndex(answer);
    if (ledSuit == answerSuit) {
        return answer > led;
    }
    return ledSuit != trump_ && answerSuit == trump_;
}

void Playout::DeclareBeforeLead() {
    // Declaring and exchanging need two cards in the stock.
    if (stock_.size() - next_ < 2) {
        return;
    }
    const int side = leader_;
    const BestCombination best = FindBestCombination(hands_[side], declared_[side], trump_);
    if (best.points > 0) {
        declared_[side] |= 1u << best.element;
        points_[side] += best.points;
    }
    // The held seven replaces the bottom stock card, the face-up trump card, unless a copy of the
    // seven already lies there; the exchange comes after the declaration.
    const int seven = Index(Rank::Seven, trump_);
    if (hands_[side].count(seven) > 0 && stock_.back() != seven) {
        hands_[side].remove(seven);
        hands_[side].add(stock_.back());
        stock_.back() = seven;
        points_[side] += exchangeBonus_ ? kSevenExchangePoints : 0;
    }
}

// A lead is only recorded; the answer settles the trick: the winner takes both cards' points,
// leads next and draws from the stock before the loser.
void Playout::Play(int card) {
    const int side = ToPlay();
    hands_[side].remove(card);
    if (led_ < 0) {
        led_ = card;
        return;
    }
    const int winner = Wins(led_, card) ? side : leader_;
    points_[winner] += kIndexPoints[led_] + kIndexPoints[card];
    led_ = -1;
    leader_ = winner;
    if (StockLeft()) {
        hands_[winner].add(stock_[next_++]);
        hands_[1 - winner].add(stock_[next_++]);
    } else if (hands_[winner].empty()) {
        points_[winner] += kLastTrickBonus;
    }
}

// What giving the card up costs, subtracted in QuickCard: trump strength, plain tens and aces, and
// halves of undeclared combinations; with combinationPart 30 a trump king whose queen is held adds
// 60.
int Playout::HoldValue(int side, int card, const PlayoutWeights& w) const {
    const Suit suit = SuitOfIndex(card);
    const Rank rank = static_cast<Rank>(RankValueOfIndex(card));
    const CardSet hand = hands_[side];
    const std::uint32_t declared = declared_[side];
    int value = 0;
    if (suit == trump_) {
        value += w.trumpBase + w.trumpPerRank * RankValueOfIndex(card);
    } else if (rank == Rank::Ten || rank == Rank::Ace) {
        value += w.highPlain;
    }
    const int place = static_cast<int>(suit) + 1;
    // Half of a marriage whose other half is held.
    if ((rank == Rank::Queen || rank == Rank::King) &&
        hand.count(Index(rank == Rank::Queen ? Rank::King : Rank::Queen, suit)) > 0 &&
        !Declared(declared, kElementMarriageBase + place) &&
        !Declared(declared, kElementDoubleMarriageBase + place)) {
        value += w.combinationPart * (suit == trump_ ? kTrumpFactor : 1);
    }
    // Half of a Falbrin whose other half is held.
    if ((card == kFalbrinJackIndex && hand.count(kFalbrinQueenIndex) > 0) ||
        (card == kFalbrinQueenIndex && hand.count(kFalbrinJackIndex) > 0)) {
        if (!Declared(declared, kElementFalbrin) && !Declared(declared, kElementDoubleFalbrin)) {
            value += w.combinationPart;
        }
    }
    // Three suits of a four of a kind.
    for (std::size_t r = 0; r < kFourRanks.size(); ++r) {
        if (kFourRanks[r] != rank || Declared(declared, kElementFourBase + static_cast<int>(r))) {
            continue;
        }
        int suits = 0;
        for (int s = 0; s < kSuitCount; ++s) {
            suits += hand.count(Index(rank, static_cast<Suit>(s))) > 0 ? 1 : 0;
        }
        if (suits >= kSuitCount - 1) {
            value += w.combinationPart / 2;
        }
    }
    return value;
}

// Maximises the trick estimate less HoldValue; a tie keeps the lowest index, and -1 comes back
// only when nothing is playable.
int Playout::QuickCard(const PlayoutWeights& w) const {
    const int side = ToPlay();
    const CardSet hand = hands_[side];
    const CardSet other = hands_[1 - side];
    std::uint32_t playable = hand.distinct();
    if (led_ >= 0 && !StockLeft()) {
        // The answering rule of the final phase: follow suit, else trump.
        const std::uint32_t follow = hand.suitCards(SuitOfIndex(led_));
        const std::uint32_t trumps = hand.suitCards(trump_);
        playable = follow != 0 ? follow : trumps != 0 ? trumps : playable;
    }
    // The lead is worth the best combination its side could declare with it.
    int ownLead = 0;
    int otherLead = 0;
    // Four or more stock cards leave at least two after this trick's draw, enough to declare
    // before the next lead, so winning the trick is also worth that side's best combination.
    if (w.fightForLead && stock_.size() - next_ >= 4) {
        ownLead = FindBestCombination(hand, declared_[side], trump_).points;
        otherLead = FindBestCombination(other, declared_[1 - side], trump_).points;
    }
    int bestCard = -1;
    int bestValue = 0;
    for (std::uint32_t cards = playable; cards != 0; cards &= cards - 1) {
        const int c = std::countr_zero(cards);
        int value = -HoldValue(side, c, w);
        if (led_ >= 0) {
            // Answering: the trick's points won or lost.
            const int trick = kIndexPoints[led_] + kIndexPoints[c];
            value += Wins(led_, c) ? trick + ownLead : -trick - otherLead;
        } else {
            // Leading: a card the other side cannot take wins its points, any other may lose
            // them.
            const Suit suit = SuitOfIndex(c);
            // (2u << c) - 1 covers bits 0..c, so its complement keeps only the other side's higher
            // cards of the suit; for c = 5 it is 63, leaving bits 6 and up.
            const bool higher = (other.suitCards(suit) & ~((2u << c) - 1)) != 0;
            const bool trumped =
                suit != trump_ && other.suitCards(suit) == 0 && other.suitCards(trump_) != 0;
            value += higher || trumped ? -kIndexPoints[c] - otherLead : kIndexPoints[c] + ownLead;
        }
        if (bestCard < 0 || value > bestValue) {
            bestCard = c;
            bestValue = value;
        }
    }
    return bestCard;
}

// Returns side 0's points less side 1's after the last trick.
int Playout::Finish(EndgameSearcher* searcher, const PlayoutWeights& weights) {
    while (StockLeft()) {
        if (led_ < 0) {
            DeclareBeforeLead();
        }
        Play(QuickCard(weights));
    }
    if (searcher == nullptr) {
        // The final phase by the quick rule too.
        while (!hands_[ToPlay()].empty()) {
            Play(QuickCard(weights));
        }
        return points_[0] - points_[1];
    }
    // With the stock gone and a card led, each legal answer (follow suit, else trump, else any) is
    // finished on a copy, and the copy best for the answering side is kept.
    if (led_ >= 0) {
        // The final phase with a card led: the best legal answer, valued exactly.
        const int side = ToPlay();
        const CardSet hand = hands_[side];
        std::uint32_t legal = hand.suitCards(SuitOfIndex(led_));
        legal = legal != 0 ? legal : hand.suitCards(trump_);
        legal = legal != 0 ? legal : hand.distinct();
        bool found = false;
        int best = 0;
        Playout chosen = *this;
        for (; legal != 0; legal &= legal - 1) {
            Playout trial = *this;
            trial.Play(std::countr_zero(legal));
            trial.Finish(searcher, weights);
            const int value = trial.points_[side] - trial.points_[1 - side];
            if (!found || value > best) {
                found = true;
                best = value;
                chosen = std::move(trial);
            }
        }
        *this = std::move(chosen);
        return points_[0] - points_[1];
    }
    const CardSet leader = hands_[leader_];
    const CardSet answerer = hands_[1 - leader_];
    if (!leader.empty()) {
        // The searcher's gain is the leader's share of all points left, both hands' card points
        // plus the last trick bonus: hands of 30 and 25 with a gain of 40 leave the answerer 15
        // plus the bonus.
        const int remaining = leader.points() + answerer.points() + kLastTrickBonus;
        const int gain = searcher->LeadGain(leader, answerer, trump_);
        points_[leader_] += gain;
        points_[1 - leader_] += remaining - gain;
    }
    return points_[0] - points_[1];
}

}  // namespace falbrin::game

#include "game/endgame_search.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "game/endgame_literal.h"

namespace falbrin::game {

namespace {

// Most different cards a hand can offer (eight cards).
constexpr int kMaxMoves = 8;
// Move order: a card's static score times this weight plus its history score; the table's
// remembered card goes before all.
constexpr int kStaticWeight = 10;
constexpr int kRememberedFirst = 1 << 30;
// Static scores: safe leads first; answers that take a counting card before the others.
constexpr int kSafeLead = 32;
constexpr int kTrumpLead = 16;
constexpr int kFirstAnswers = 64;
constexpr int kLaterAnswers = 32;

// True when the answer wins the trick against the led card (indices of both).
bool Wins(int led, int answer, Suit trump) {
    const Suit ledSuit = SuitOfIndex(led);
    const Suit answerSuit = SuitOfIndex(answer);
    if (ledSuit == answerSuit) {
        return answer > led;
    }
    return ledSuit != trump && answerSuit == trump;
}

// The legal answers of a hand to a led card: its suit, else trumps, else anything.
std::uint32_t LegalAnswers(CardSet hand, int led, Suit trump) {
    if (const std::uint32_t follow = hand.suitCards(SuitOfIndex(led))) {
        return follow;
    }
    if (const std::uint32_t trumps = hand.suitCards(trump)) {
        return trumps;
    }
    return hand.distinct();
}

// Keeps one card of every group of low cards of a suit that play alike: two low cards of the
// mover are interchangeable when the other side holds (or has led) no card that ranks between
// them or equals either, since both then win and lose against the same cards for the rest of
// the deal and count no points.
std::uint32_t DropInterchangeableLowCards(std::uint32_t moves, std::uint32_t otherCards) {
    for (int s = 0; s < kSuitCount; ++s) {
        const int shift = kRanksPerSuit * s;
        const std::uint32_t mine = moves >> shift & kLowRankBits;
        if ((mine & (mine - 1)) == 0) {  // fewer than two
            continue;
        }
        const std::uint32_t theirs = otherCards >> shift & kLowRankBits;
        int kept = -1;
        for (int r = 0; r < kLowRankCount; ++r) {
            if (!(mine >> r & 1)) {
                continue;
            }
            // The ranks from the kept card up to this one, both included.
            if (kept >= 0 && (theirs & ((2u << r) - 1) & ~((1u << kept) - 1)) == 0) {
                moves &= ~(1u << (shift + r));
            } else {
                kept = r;
            }
        }
    }
    return moves;
}

// Moves in the order they are searched, highest score first.
struct MoveList {
    int card[kMaxMoves];
    int score[kMaxMoves];
    int size = 0;

    void Add(int c, int s) {
        int i = size++;
        while (i > 0 && score[i - 1] < s) {
            card[i] = card[i - 1];
            score[i] = score[i - 1];
            --i;
        }
        card[i] = c;
        score[i] = s;
    }
};

// Static order of leads: first the cards the answerer cannot take (it holds no higher card of
// the suit, and cannot trump a plain card for want of the suit), then from the cheapest card,
// plain suits before trumps.
int LeadOrder(int card, CardSet answerer, Suit trump) {
    const Suit suit = SuitOfIndex(card);
    const bool isTrump = suit == trump;
    const std::uint32_t higher = answerer.suitCards(suit) & ~((2u << card) - 1);
    const bool trumped =
        !isTrump && answerer.suitCards(suit) == 0 && answerer.suitCards(trump) != 0;
    const bool safe = higher == 0 && !trumped;
    return (safe ? kSafeLead : 0) - kIndexPoints[card] - (isTrump ? kTrumpLead : 0);
}

// Static order of answers: on a led card that counts points, the winning answers first; on one
// that counts nothing, the losing answers first; each group from the cheapest card.
int AnswerOrder(int led, int card, Suit trump) {
    const bool takeFirst = kIndexPoints[led] > 0;
    const bool wins = Wins(led, card, trump);
    return (wins == takeFirst ? kFirstAnswers : kLaterAnswers) - kIndexPoints[card];
}

// True when the fast search can take the position: sizes that fit the final phase (equal when
// leading, one more for the mover when answering), real cards in slots 1..8 only and at most
// two copies of a card in each hand.
bool FitsFastSearch(const Hand& mover, const Hand& other, CardCode led) {
    if (!mover[kHandSlots].empty() || !other[kHandSlots].empty()) {
        return false;
    }
    if (!led.empty() && !IsCard(led)) {
        return false;
    }
    for (const Hand* hand : {&mover, &other}) {
        for (const CardCode& c : *hand) {
            if (!c.empty() && !IsCard(c)) {
                return false;
            }
        }
    }
    const CardSet m = CardSet::Of(mover);
    const CardSet o = CardSet::Of(other);
    if (m.size() != mover.filled() || o.size() != other.filled()) {
        return false;  // a third copy
    }
    return m.size() == o.size() + (led.empty() ? 0 : 1);
}

// What the table knows of a node either settles its value for the window alpha..beta, or
// narrows the window to the known bounds.
std::optional<int> Settle(const EndgameTable::Known& known, int& alpha, int& beta) {
    if (known.lower >= beta || known.lower == known.upper) {
        return known.lower;
    }
    if (known.upper <= alpha) {
        return known.upper;
    }
    alpha = std::max(alpha, known.lower);
    beta = std::min(beta, known.upper);
    return std::nullopt;
}

}  // namespace

EndgameSearcher::EndgameSearcher(int tableBits) : table_(tableBits) {}

// One node: the table's bounds, then the cards in order (the remembered one, then static score
// and history), each valued by child in the narrowed window; a card that ends the window
// earns history. Returns the mover's gain from here on (fail-soft).
template <typename Order, typename Child>
int EndgameSearcher::SearchNode(const EndgameNodeKey& key, int remaining, int alpha, int beta,
                                std::uint32_t cards, int cardsLeft,
                                std::array<int, kDistinctCards>& history, Order order,
                                Child child) {
    const EndgameTable::Known known = table_.Find(key, remaining);
    if (const auto settled = Settle(known, alpha, beta)) {
        return *settled;
    }
    const int windowLow = alpha;
    const int windowHigh = beta;

    MoveList moves;
    for (; cards != 0; cards &= cards - 1) {
        const int c = std::countr_zero(cards);
        moves.Add(c, c == known.best ? kRememberedFirst : order(c) * kStaticWeight + history[c]);
    }
    int best = -1;
    int chosen = -1;
    for (int k = 0; k < moves.size && alpha < beta; ++k) {
        const int gain = child(moves.card[k], alpha, beta);
        if (gain > best) {
            best = gain;
            chosen = moves.card[k];
            alpha = std::max(alpha, gain);
        }
    }
    if (best >= windowHigh) {
        history[chosen] += cardsLeft * cardsLeft;
    }
    table_.Record(key, remaining, best, windowLow, windowHigh, chosen);
    return best;
}

// The leader's gain from here on, searched in the window alpha..beta.
int EndgameSearcher::Lead(CardSet leader, CardSet answerer, int remaining, int alpha, int beta) {
    ++nodes_;
    if (leader.size() == 1) {
        // The last trick: one card each.
        const int c = std::countr_zero(leader.distinct());
        return Wins(c, std::countr_zero(answerer.distinct()), trump_) ? 0 : remaining;
    }
    return SearchNode(
        MakeNodeKey(leader, answerer, kNoLedCard), remaining, alpha, beta,
        DropInterchangeableLowCards(leader.distinct(), answerer.distinct()), leader.size(),
        leadHistory_, [&](int c) { return LeadOrder(c, answerer, trump_); },
        [&](int c, int a, int b) {
            CardSet rest = leader;
            rest.remove(c);
            return remaining - Answer(answerer, rest, c, remaining, remaining - b, remaining - a);
        });
}

// The answerer's gain from here on after playing one card, in the window alpha..beta.
int EndgameSearcher::AnswerValue(CardSet answerer, CardSet leader, int led, int card, int remaining,
                                 int alpha, int beta) {
    const int trick = kIndexPoints[led] + kIndexPoints[card];
    const bool wins = Wins(led, card, trump_);
    answerer.remove(card);
    if (answerer.empty()) {
        return wins ? remaining : 0;  // the last trick, its 10 included
    }
    const int rest = remaining - trick;
    if (wins) {
        return trick + Lead(answerer, leader, rest, alpha - trick, beta - trick);
    }
    return rest - Lead(leader, answerer, rest, rest - beta, rest - alpha);
}

// The answerer's gain from here on, searched in the window alpha..beta.
int EndgameSearcher::Answer(CardSet answerer, CardSet leader, int led, int remaining, int alpha,
                            int beta) {
    ++nodes_;
    const std::uint32_t legal = LegalAnswers(answerer, led, trump_);
    if (answerer.size() == 1) {
        return AnswerValue(answerer, leader, led, std::countr_zero(legal), remaining, alpha, beta);
    }
    return SearchNode(
        MakeNodeKey(answerer, leader, led), remaining, alpha, beta,
        DropInterchangeableLowCards(legal, leader.distinct() | 1u << led), answerer.size(),
        answerHistory_[led], [&](int c) { return AnswerOrder(led, c, trump_); },
        [&](int c, int a, int b) {
            return AnswerValue(answerer, leader, led, c, remaining, a, b);
        });
}

EndgameResult EndgameSearcher::Search(const Hand& mover, const Hand& other, CardCode led,
                                      int moverTotal, int otherTotal, int depth, Suit trump,
                                      const EndgameHooks& hooks) {
    if (!FitsFastSearch(mover, other, led)) {
        // Hands that cannot occur in the final phase: the reference search answers them.
        return LiteralEndgameSearch(mover, other, led, moverTotal, otherTotal, depth, trump, hooks);
    }
    trump_ = trump;
    nodes_ = 1;
    table_.Clear();
    leadHistory_ = {};
    answerHistory_ = {};

    // 1. The cards of both sides and the points still to be won.
    const CardSet m = CardSet::Of(mover);
    const CardSet o = CardSet::Of(other);
    const int ledIndex = CardIndexOf(led);
    const int n = m.size();
    const int remaining =
        m.points() + o.points() + (ledIndex >= 0 ? kIndexPoints[ledIndex] : 0) + kLastTrickBonus;
    const bool showProgress = depth == kEndgameRootDepth && n > kProgressAboveCards;

    // The mover's gain from playing card c, searched in the window alpha..beta.
    const auto gainOf = [&](int c, int alpha, int beta) {
        if (ledIndex >= 0) {
            return AnswerValue(m, o, ledIndex, c, remaining, alpha, beta);
        }
        CardSet rest = m;
        rest.remove(c);
        return remaining - Answer(o, rest, c, remaining, remaining - beta, remaining - alpha);
    };

    // 2. The positions in hand order, as the reference tries them. The first one tried gets its
    //    exact gain; every later one is first only tested for being strictly better, and
    //    searched exactly when it is.
    EndgameResult result{0, moverTotal, otherTotal};
    int best = -1;
    for (int i = 1; i <= kHandSlots - 1; ++i) {
        const CardCode card = mover[i];
        if (card.empty() || (i > 1 && mover[i - 1] == card)) {
            continue;
        }
        if (ledIndex >= 0 && !IsLegalAnswer(mover, led, card, trump)) {
            continue;
        }
        if (showProgress && hooks.progress) {
            hooks.progress(EndgameProgress{.position = i, .count = n});
        }
        const int c = CardIndexOf(card);
        int gain = best < 0 ? -1 : gainOf(c, best, best + 1);
        if (gain > best || best < 0) {
            gain = gainOf(c, best, remaining + 1);
        }
        // 3. Only a strictly larger gain replaces the one kept (the first of equals stays).
        if (gain > best) {
            best = gain;
            result = EndgameResult{i, moverTotal + gain, otherTotal + remaining - gain};
        }
        // The other side gains nothing: the reference stops here.
        if (best == remaining) {
            break;
        }
    }
    if (hooks.nodes) {
        *hooks.nodes = nodes_;
    }
    return result;
}

int EndgameSearcher::LeadGain(CardSet leader, CardSet answerer, Suit trump) {
    if (trump != trump_) {
        // Values in the table hold for one trump suit.
        table_.Clear();
        trump_ = trump;
    }
    const int remaining = leader.points() + answerer.points() + kLastTrickBonus;
    if (leader.empty()) {
        return 0;
    }
    return Lead(leader, answerer, remaining, -1, remaining + 1);
}

EndgameResult EndgameSearch(const Hand& mover, const Hand& other, CardCode led, int moverTotal,
                            int otherTotal, int depth, Suit trump, const EndgameHooks& hooks) {
    thread_local EndgameSearcher searcher;
    return searcher.Search(mover, other, led, moverTotal, otherTotal, depth, trump, hooks);
}

}  // namespace falbrin::game

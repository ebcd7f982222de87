#include "game/endgame_literal.h"

namespace falbrin::game {

namespace {

struct Search {
    Suit trump;
    const EndgameHooks& hooks;
    std::uint64_t nodes = 0;

    EndgameResult Run(const Hand& mover, const Hand& other, CardCode led, int moverTotal,
                      int otherTotal, int depth) {
        ++nodes;
        // 1. The cards of the mover; the progress shows at the first depth with many cards.
        const int n = mover.filled();
        const bool leads = led.empty();
        const bool showProgress = depth == kEndgameRootDepth && n > kProgressAboveCards;

        EndgameResult best{0, moverTotal, otherTotal};
        int bestDifference = kNoDifferenceYet;
        // 2. Each position holding a card, once for identical neighbours.
        for (int i = 1; i <= kHandSlots - 1; ++i) {
            const CardCode card = mover[i];
            if (card.empty() || (i > 1 && mover[i - 1] == card)) {
                continue;
            }
            if (!leads && !IsLegalAnswer(mover, led, card, trump)) {
                continue;
            }
            if (showProgress && hooks.progress) {
                hooks.progress(EndgameProgress{.position = i, .count = n});
            }
            // Fresh copies: the hands and totals as they were on entry.
            Hand m = mover;
            Hand o = other;
            int mTotal = moverTotal;
            int oTotal = otherTotal;
            m[i] = kNoCard;
            if (leads) {
                // The other side answers the card one depth deeper.
                const EndgameResult r = Run(o, m, card, oTotal, mTotal, depth + 1);
                oTotal = r.moverTotal;
                mTotal = r.otherTotal;
            } else {
                // The trick: card points to the winner, the last trick's 10 with the last card.
                const bool wins = AnswerWins(led, card, trump);
                const bool last = m.filled() == 0;
                const int points =
                    CardPoints(led) + CardPoints(card) + (last ? kLastTrickBonus : 0);
                (wins ? mTotal : oTotal) += points;
                if (!last && wins) {
                    const EndgameResult r = Run(m, o, kNoCard, mTotal, oTotal, depth + 1);
                    mTotal = r.moverTotal;
                    oTotal = r.otherTotal;
                } else if (!last) {
                    const EndgameResult r = Run(o, m, kNoCard, oTotal, mTotal, depth + 1);
                    oTotal = r.moverTotal;
                    mTotal = r.otherTotal;
                }
            }
            // 3. Keep the first position of the largest difference. The first position tried
            //    is always taken, so that a position is chosen even when every difference lies
            //    below the starting value.
            const int difference = mTotal - oTotal;
            if (difference > bestDifference || best.position == 0) {
                bestDifference = difference;
                best = EndgameResult{i, mTotal, oTotal};
            }
            // The other side gained nothing: no position can do better.
            if (oTotal == otherTotal) {
                break;
            }
        }
        return best;
    }
};

}  // namespace

EndgameResult LiteralEndgameSearch(const Hand& mover, const Hand& other, CardCode led,
                                   int moverTotal, int otherTotal, int depth, Suit trump,
                                   const EndgameHooks& hooks) {
    Search search{trump, hooks};
    const EndgameResult result = search.Run(mover, other, led, moverTotal, otherTotal, depth);
    if (hooks.nodes) {
        *hooks.nodes = search.nodes;
    }
    return result;
}

}  // namespace falbrin::game

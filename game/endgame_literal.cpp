#include "game/endgame_literal.h"

namespace falbrin::game {

namespace {

struct Search {
    Suit trump;
    const EndgameHooks& hooks;
    std::uint64_t nodes = 0;

    EndgameResult Run(const Hand& mover, const Hand& other, CardCode led, int mover_total,
                      int other_total, int depth) {
        ++nodes;
        // 1. The cards of the mover; the progress shows at the first depth with many cards.
        const int n = mover.filled();
        const bool leads = led.empty();
        const bool show_progress = depth == kEndgameRootDepth && n > kProgressAboveCards;

        EndgameResult best{0, mover_total, other_total};
        int best_difference = kNoDifferenceYet;
        // 2. Each position holding a card, once for identical neighbours.
        for (int i = 1; i <= kHandSlots - 1; ++i) {
            const CardCode card = mover[i];
            if (card.empty() || (i > 1 && mover[i - 1] == card)) {
                continue;
            }
            if (!leads && !IsLegalAnswer(mover, led, card, trump)) {
                continue;
            }
            if (show_progress && hooks.progress) {
                hooks.progress(EndgameProgress{.position = i, .count = n});
            }
            // Fresh copies: the hands and totals as they were on entry.
            Hand m = mover;
            Hand o = other;
            int m_total = mover_total;
            int o_total = other_total;
            m[i] = kNoCard;
            if (leads) {
                // The other side answers the card one depth deeper.
                const EndgameResult r = Run(o, m, card, o_total, m_total, depth + 1);
                o_total = r.mover_total;
                m_total = r.other_total;
            } else {
                // The trick: card points to the winner, the last trick's 10 with the last card.
                const bool wins = AnswerWins(led, card, trump);
                const bool last = m.filled() == 0;
                const int points =
                    CardPoints(led) + CardPoints(card) + (last ? kLastTrickBonus : 0);
                (wins ? m_total : o_total) += points;
                if (!last && wins) {
                    const EndgameResult r = Run(m, o, kNoCard, m_total, o_total, depth + 1);
                    m_total = r.mover_total;
                    o_total = r.other_total;
                } else if (!last) {
                    const EndgameResult r = Run(o, m, kNoCard, o_total, m_total, depth + 1);
                    o_total = r.mover_total;
                    m_total = r.other_total;
                }
            }
            // 3. Keep the first position of the largest difference. The first position tried
            //    is always taken, so that a position is chosen even when every difference lies
            //    below the starting value.
            const int difference = m_total - o_total;
            if (difference > best_difference || best.position == 0) {
                best_difference = difference;
                best = EndgameResult{i, m_total, o_total};
            }
            // The other side gained nothing: no position can do better.
            if (o_total == other_total) {
                break;
            }
        }
        return best;
    }
};

}  // namespace

EndgameResult LiteralEndgameSearch(const Hand& mover, const Hand& other, CardCode led,
                                   int mover_total, int other_total, int depth, Suit trump,
                                   const EndgameHooks& hooks) {
    Search search{trump, hooks};
    const EndgameResult result = search.Run(mover, other, led, mover_total, other_total, depth);
    if (hooks.nodes) {
        *hooks.nodes = search.nodes;
    }
    return result;
}

}  // namespace falbrin::game

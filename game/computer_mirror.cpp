#include "game/computer_mirror.h"

#include "game/computer_declaring.h"
#include "game/declaring.h"

namespace falbrin::game {

void OpponentShownCards::Sync(const DealState& s) {
    // A new deal: the pack differs (the trump card, pack card 64, may have been exchanged).
    bool sameDeal = true;
    for (int k = 1; k < kTrumpCardNumber && sameDeal; ++k) {
        sameDeal = pack_[k] == s.PackOrder[k];
    }
    if (!sameDeal) {
        pack_ = s.PackOrder;
        cards_.clear();
        next_ = 1;
        played_ = kNoCard;
        return;
    }
    // The card player 1 played leaves the list when its trick is over.
    if (IsCard(played_) && s.TrickNumber > playedInTrick_) {
        RemoveShown(cards_, next_, played_);
        played_ = kNoCard;
    }
}

void OpponentShownCards::Record(const DealState& s, CardCode trumpCardBefore,
                                const DeclaredElements& declaredBefore, int position) {
    // The trump card taken in an exchange.
    if (TrumpCard(s) != trumpCardBefore) {
        AppendShown(cards_, next_, trumpCardBefore);
    }
    // The cards of a declaration, the trump sevens excepted.
    const DeclaredElements declared = s.DeclaredSet[kOpponent] & ~declaredBefore;
    for (std::size_t e = 0; e < declared.size(); ++e) {
        if (!declared.test(e) || e == element::kTrumpSevens) {
            continue;
        }
        Pile<kTableSlotCount> layout;
        int slot = 1;
        for (const CardCode card : CombinationCards(static_cast<int>(e), s.TrumpSuit)) {
            layout[slot++] = card;
        }
        RevealLayout(cards_, next_, layout);
    }
    // The card about to be played, struck off once its trick is over.
    played_ = s.HandCards[kOpponent][PositionToPlay(s, kOpponent, position)];
    playedInTrick_ = s.TrickNumber;
}

PlayerAction WatchedPolicy::NextAction(const GameContext& g, int player, int step) {
    if (step == 0) {
        shown_.Sync(g.deal);
        trumpCardBefore_ = TrumpCard(g.deal);
        declaredBefore_ = g.deal.DeclaredSet[player];
    }
    const PlayerAction action = player1_.NextAction(g, player, step);
    if (action.kind == PlayerAction::Kind::Play) {
        shown_.Record(g.deal, trumpCardBefore_, declaredBefore_, action.position);
    }
    return action;
}

PlayerAction MirrorComputerPolicy::NextAction(const GameContext& g, int player, int step) {
    if (step == 0) {
        shown_.Sync(g.deal);
    }
    return move_.Next(g, ComputerSide{g.deal, player, {g.deal.PlayedPile, shown_.cards()}}, step);
}

}  // namespace falbrin::game

#include "game/computer_player.h"

#include "game/computer_answer.h"
#include "game/computer_declaring.h"
#include "game/computer_lead.h"
#include "game/endgame_search.h"

namespace falbrin::game {

int EndgameMove(const GameContext& g, const ComputerSide& side) {
    const DealState& s = g.deal;
    const int other = OtherPlayer(side.player);
    const CardCode led = s.TrickSlotNext == 2 ? s.TrickCards[1] : kNoCard;
    EndgameHooks hooks;
    hooks.progress = [&](const EndgameProgress& p) {
        ShowThinking(*g.view, side.player, p.position, p.count);
    };
    const EndgameResult best =
        EndgameSearch(s.HandCards[side.player], s.HandCards[other], led, s.DealPoints[side.player],
                      s.DealPoints[other], kEndgameRootDepth, s.TrumpSuit, hooks);
    if (s.ForecastMode) {
        Caption forecast{Caption::Kind::ForecastScore};
        forecast.player1Points = side.player == kOpponent ? best.moverTotal : best.otherTotal;
        forecast.player2Points = side.player == kOpponent ? best.otherTotal : best.moverTotal;
        g.view->ShowCaption(forecast);
    }
    return best.position;
}

PlayerAction ComputerMove::Next(const GameContext& g, const ComputerSide& side, int step) {
    const DealState& s = g.deal;
    if (step == 0) {
        stage_ = Stage::BeforeLead;
        layout_.clear();
        laid_ = 0;
    }
    // 1. The stock is empty: every card is known, the search finds best play.
    if (!StockPhase(s)) {
        return PlayerAction::Play(EndgameMove(g, side));
    }
    // 3. Answering in the stock phase: the answering rules.
    if (s.TrickSlotNext != 1) {
        return PlayerAction::Play(AnswerInStockPhase(side));
    }
    // 2. Leading in the stock phase: declare and exchange first (while two stock cards are
    //    left), then the lead list. The first kind of the pick list that the hand can start is
    //    chosen; when the seven of trumps is worth exchanging it is exchanged and the choice is
    //    made again with the new hand (the seven then lies under the stock, so once at most).
    if (stage_ == Stage::BeforeLead && s.StockNext <= kLastDeclaringStock) {
        const int kind = PickDeclaration(side, FindDeclarationsFor(s, side.player));
        if (WantsExchange(side, g.settings.sevenExchangeBonus)) {
            return PlayerAction::Exchange();
        }
        layout_ = CombinationCards(kind, s.TrumpSuit);
        stage_ = layout_.empty() ? Stage::Card : Stage::Laying;
    }
    // The cards go on the table one by one, each from its last position among 1..8; the
    // layout is then scored, shown for a while and taken back.
    if (stage_ == Stage::Laying) {
        if (laid_ < layout_.size()) {
            return PlayerAction::Lay(LastPosition(side.hand(), layout_[laid_++]));
        }
        stage_ = Stage::Card;
        return PlayerAction::Declare();
    }
    return PlayerAction::Play(LeadListCard(side));
}

PlayerAction ComputerPolicy::NextAction(const GameContext& g, int player, int step) {
    if (player == kOpponent) {
        return move_.Next(g, OpponentSide(g.deal), step);
    }
    // The deal record keeps no list of player 1's shown cards: only the played cards are seen.
    static const Pile<kRevealedSlots> kNothingShown;
    return move_.Next(g, ComputerSide{g.deal, player, {g.deal.PlayedPile, kNothingShown}}, step);
}

}  // namespace falbrin::game

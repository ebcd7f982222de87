#include "game/computer_player.h"

#include "game/computer_answer.h"
#include "game/computer_declaring.h"
#include "game/computer_lead.h"
#include "game/endgame_search.h"

namespace falbrin::game {

int EndgameMove(GameContext& g, const ComputerSide& side) {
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
        forecast.player1Points = side.player == kOpponent ? best.mover_total : best.other_total;
        forecast.player2Points = side.player == kOpponent ? best.other_total : best.mover_total;
        g.view->ShowCaption(forecast);
    }
    return best.position;
}

int ChooseCard(GameContext& g, const ComputerSide& side) {
    const DealState& s = g.deal;
    // 1. The stock is empty: every card is known, the search finds best play.
    if (!StockPhase(s)) {
        return EndgameMove(g, side);
    }
    // 2. Leading in the stock phase: declare and exchange first (while two stock cards are
    //    left), then the lead list.
    if (s.TrickSlotNext == 1) {
        if (s.StockNext <= kLastDeclaringStock) {
            DeclareBeforeLead(g, side);
        }
        return LeadListCard(side);
    }
    // 3. Answering in the stock phase: the answering rules.
    return AnswerInStockPhase(side);
}

int ComputerPolicy::ChooseCard(GameContext& g, int player) {
    if (player == kOpponent) {
        return game::ChooseCard(g, OpponentSide(g.deal));
    }
    // The deal record keeps no list of player 1's shown cards: only the played cards are seen.
    static const Pile<kRevealedSlots> kNothingShown;
    return game::ChooseCard(g, ComputerSide{g.deal, player, {g.deal.PlayedPile, kNothingShown}});
}

}  // namespace falbrin::game

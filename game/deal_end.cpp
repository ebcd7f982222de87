#include "game/deal_end.h"

namespace falbrin::game {

namespace {

constexpr int kGameOverPauseMs = 1200;
constexpr int kNetworkDealEndPauseMs = 800;
constexpr int kResultRecordPauseMs = 1000;

}  // namespace

int GameTarget(const RulesSettings& settings) {
    return settings.shortGame ? kShortGameTarget : kGameTarget;
}

void EndOfDeal(GameContext& g, GameRecords& records) {
    DealState& s = g.deal;
    const GameKind kind = g.settings.kind;
    // 1. The deal points go to the game scores.
    s.GameScore[1] += s.DealPoints[1];
    s.GameScore[2] += s.DealPoints[2];
    // 2. The deal's winner (3: drawn).
    s.DealWinner = s.DealPoints[1] > s.DealPoints[2]   ? 1
                   : s.DealPoints[2] > s.DealPoints[1] ? 2
                                                       : kDrawnDeal;
    // 3. Both boards show the new game scores.
    RedrawScoreBoard(g, 1, HandMark::Leave, kFieldCleared);
    RedrawScoreBoard(g, 2, HandMark::Leave, kFieldCleared);
    // 4. The sound of the winner; none after a drawn deal.
    if (s.DealWinner == 1) {
        PlaySoundIfOn(g, sound::kDealWonByOpponent, true);
    } else if (s.DealWinner == 2) {
        PlaySoundIfOn(g, sound::kDealWonByHuman, true);
    }
    // 5. The deal is over.
    s.ScoreDifference = s.GameScore[2] - s.GameScore[1];
    s.TurnState = TurnState::NextDeal;
    const int target = GameTarget(g.settings);
    if (s.GameScore[1] < target && s.GameScore[2] < target) {
        // 6. The game goes on: the driving copy starts the next deal.
        SetButton(g, TableButton::Main, Word("Next Round"), DrivesDeal(kind));
        SetButtonCaption(g, TableButton::Second, Word("Exit to menu"));
        if (kind == GameKind::OnlineSeat1) {
            g.peer->RestartMoveClock(kHuman);
        }
    } else {
        // 7. A target is reached: the game is over.
        if (IsNetworked(kind)) {
            s.gameIsOver = true;
            g.view->Pause(kGameOverPauseMs);
        }
        SetButton(g, TableButton::Main, Word("To sum up of game"), kind != GameKind::OnlineSeat2);
        SetButtonCaption(g, TableButton::Second, Word("Exit to menu"));
        if (kind == GameKind::OnlineSeat1) {
            g.peer->RestartMoveClock(kHuman);
        }
        s.TurnState = TurnState::GameOver;
        if (kind == GameKind::AgainstComputer) {
            records.AddGameToStatistics({s.DeclarationCounters, s.GameScore, s.DealPoints});
        }
    }
    // 8. The picture recording of the deal ends with its final table.
    g.recorder->FinishGameRecording();
    // 9. A network game lets the peer catch up.
    if (IsLocalNetwork(kind)) {
        g.view->Pause(kNetworkDealEndPauseMs);
    }
}

void FinishGame(GameContext& g) {
    DealState& s = g.deal;
    // 1. The boards show the result in red.
    s.finalResultHighlight = true;
    // 2. Each side's result is its score minus the other's.
    const int t1 = s.GameScore[1];
    const int t2 = s.GameScore[2];
    s.GameScore[1] = t1 - t2;
    s.GameScore[2] = t2 - t1;
    s.ScoreDifference = t2 - t1;
    // 3. Only the result stays on the boards.
    for (int p = 1; p <= 2; ++p) {
        ScoreBoard board;
        board.mark = HandMark::Clear;
        board.full = true;
        board.top = s.GameScore[p];
        board.middle = kFieldCleared;
        board.right = kFieldCleared;
        g.view->DrawScoreBoard(p, board);
    }
    // 4. The sound of the human's result; none for a draw.
    if (s.GameScore[2] > 0) {
        PlaySoundIfOn(g, sound::kGameWon, false);
    } else if (s.GameScore[2] < 0) {
        PlaySoundIfOn(g, sound::kGameLost, false);
    }
    // 5. Only leaving is left.
    s.gameIsOver = true;
    EnableButton(g, TableButton::Main, false);
    SetButton(g, TableButton::Second, Word("Exit to menu"), true);
    // 6. On the online table the clocks stop; seat 1 reports the result to the game server.
    if (IsOnline(g.settings.kind)) {
        g.peer->StopMoveClocks();
        if (g.settings.kind == GameKind::OnlineSeat1) {
            g.peer->SendGameMessage(GameMessage::Of(GameMessage::Kind::FinishGame));
            g.view->Pause(kResultRecordPauseMs);
            g.peer->SendGameMessage(GameMessage::Result(s.GameScore[2], s.GameScore[1]));
        }
    }
}

void LeaveGame(GameContext& g, GameRecords& records) {
    DealState& s = g.deal;
    // 1. The caption is the product name again.
    g.view->ShowCaption(Caption{});
    // 2. The human's result goes to his series and his record; the table is left.
    const int result = s.GameScore[2];
    s.SeriesScoreAfter = s.ScoreAtStart + result;
    s.DealActive = false;
    records.UpdateAfterGame(result);
    // 3. After an online game the tournament window comes back.
    if (IsOnline(g.settings.kind)) {
        records.OpenTournament();
    }
}

}  // namespace falbrin::game

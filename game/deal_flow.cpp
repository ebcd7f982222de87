#include "game/deal_flow.h"

#include <string>

#include "game/deal_end.h"
#include "game/deal_setup.h"
#include "game/declaring.h"
#include "game/seven_exchange.h"
#include "game/trick.h"

namespace falbrin::game {

namespace {

constexpr int kGamesInSeries = 20;
constexpr int kGamesInOnlineSeries = 1;
constexpr int kLayoutShownPauseMs = 1000;
constexpr char kComputerName[] = "PC";

// The Windows-1251 codes of a hand's slots 1..8, "##" for empty ones.
std::string HandText(const Hand& hand) {
    std::string text;
    for (int p = 1; p <= kCountedSlots; ++p) {
        text += static_cast<char>(hand[p].rank);
        text += static_cast<char>(hand[p].suit);
    }
    return text;
}

}  // namespace

DealFlow::DealFlow(TableScreen& view, NetworkPeer& peer, DealRecorder& recorder,
                   GameRecords& records, RandomSource& random, MovePolicy& opponent)
    : g_(view, peer, recorder), records_(records), random_(random), opponent_(opponent) {}

bool DealFlow::RunOrQueue(std::function<void()> event) {
    if (running_) {
        pending_.push_back(std::move(event));
        return false;
    }
    // The flag is down again even when an action throws; what was queued behind it is dropped.
    struct Running {
        DealFlow& flow;
        explicit Running(DealFlow& f) : flow(f) { flow.running_ = true; }
        ~Running() {
            flow.running_ = false;
            flow.pending_.clear();
        }
    } running(*this);
    event();
    while (!pending_.empty()) {
        const std::function<void()> next = std::move(pending_.front());
        pending_.pop_front();
        next();
    }
    return true;
}

void DealFlow::StartGame(const RulesSettings& rules) {
    RunOrQueue([this, rules] {
        g_.settings = rules;
        DoStartDeal(false);
    });
}

void DealFlow::StartDeal(bool continuing) {
    RunOrQueue([this, continuing] { DoStartDeal(continuing); });
}

void DealFlow::ReceiveDeal(const Pile<kCardsInPack>& pack, bool ownCardsFirst, bool continuing) {
    RunOrQueue([this, pack, ownCardsFirst, continuing] {
        DoReceiveDeal(pack, ownCardsFirst, continuing);
    });
}

bool DealFlow::RunPress(bool (DealFlow::*press)()) {
    // A queued press is taken; whether the button was enabled is known when it is handled.
    if (running_) {
        RunOrQueue([this, press] { (this->*press)(); });
        return true;
    }
    bool pressed = true;
    RunOrQueue([this, press, &pressed] { pressed = (this->*press)(); });
    return pressed;
}

bool DealFlow::MainButton() {
    return RunPress(&DealFlow::DoMainButton);
}

bool DealFlow::SecondButton() {
    return RunPress(&DealFlow::DoSecondButton);
}

ClickResult DealFlow::ClickOwnCard(int position, MouseButton button) {
    if (running_) {
        RunOrQueue([this, position, button] { DoClickOwnCard(position, button); });
        return ClickResult::Queued;
    }
    ClickResult result = ClickResult::Ignored;
    RunOrQueue([this, &result, position, button] { result = DoClickOwnCard(position, button); });
    return result;
}

void DealFlow::CollectTrick() {
    RunOrQueue([this] { game::CollectTrick(g_, records_); });
}

void DealFlow::PeerOpensPlay(bool ownMoveFirst) {
    RunOrQueue([this, ownMoveFirst] {
        DealState& s = g_.deal;
        s.PlayStarted = 2;
        SetButtonCaption(g_, TableButton::Main, Word("Ok"));
        SetButtonCaption(g_, TableButton::Second, Word("Replace the seven"));
        if (!ownMoveFirst) {
            return;
        }
        EnableButton(g_, TableButton::Main, false);
        if (FindDeclarationsFor(s, kHuman).declarable) {
            SetButton(g_, TableButton::Main, Word("Exhibit combinations"), true);
        }
        if (MayExchangeSeven(s, kHuman)) {
            EnableButton(g_, TableButton::Second, true);
        }
    });
}

void DealFlow::PeerFinishesGame() {
    RunOrQueue([this] { FinishGame(g_); });
}

void DealFlow::InterruptGame() {
    RunOrQueue([this] {
        DealState& s = g_.deal;
        s.gameIsOver = true;
        EnableButton(g_, TableButton::Main, false);
        SetButton(g_, TableButton::Second, Word("Exit to menu"), true);
        s.TurnState = TurnState::GameOver;
    });
}

void DealFlow::OpponentAction(const PlayerAction& action) {
    RunOrQueue([this, action] {
        if (action.kind == PlayerAction::Kind::Play) {
            PlayCard(g_, kOpponent, action.position);
        } else {
            ApplyStep(g_, kOpponent, action);
        }
    });
}

bool DealFlow::ToggleForecast() {
    RunOrQueue([this] {
        bool& forecast = g_.deal.ForecastMode;
        forecast = !forecast && !IsNetworked(g_.settings.kind);
        g_.view->ShowCaption(
            Caption{forecast ? Caption::Kind::ForecastOn : Caption::Kind::ProductName});
    });
    return g_.deal.ForecastMode;
}

void DealFlow::RenameHuman(const std::string& name) {
    RunOrQueue([this, name] {
        g_.names[kHuman] = name;
        g_.view->DrawNamePlate(kHuman, WordKey{}, name, kPlateNames);
    });
}

void DealFlow::AbandonDeal() {
    RunOrQueue([this] { g_.deal.DealActive = false; });
}

void DealFlow::DoStartDeal(bool continuing) {
    DealState& s = g_.deal;
    TableScreen& view = *g_.view;
    const GameKind kind = g_.settings.kind;
    // 1.–4. The table is laid out and cleared; the second button offers the way out, later.
    view.PrepareTable();
    SetButton(g_, TableButton::Second, Word("Exit to menu"), false);
    // 5. A new game starts from nothing.
    if (!continuing) {
        s.GameScore.fill(0);
        s.DealNumber = 0;
        s.DealWinner = kNoDealWinner;
        s.SeriesScoreAfter = 0;
        s.DeclarationCounters.fill(DeclarationCounterRow{});
    }
    // 6. The game's number and the series score come from the player's record.
    const PlayerStanding player = records_.CurrentPlayer();
    if (!continuing) {
        s.GameNumber = player.gamesPlayed + 1;
        s.ScoreAtStart = player.seriesScore;
    }
    // 7. The deal is counted, except the first one a network client receives.
    if (s.keepDealNumber) {
        s.keepDealNumber = false;
    } else {
        ++s.DealNumber;
    }
    // 8. Network games show their chat.
    if (IsNetworked(kind)) {
        view.ShowNetworkChat();
    }
    // 9. Against the computer: "PC" and the player.
    if (kind == GameKind::AgainstComputer) {
        g_.names[kOpponent] = kComputerName;
        g_.names[kHuman] = player.name;
    }
    // 10. The dealing copy shuffles and deals; the server sends the deal to the client.
    if (kind == GameKind::AgainstComputer || kind == GameKind::NetworkServer) {
        if (nextPack_) {
            s.PackOrder = *nextPack_;
            nextPack_.reset();
        } else {
            ShuffleAndDeal(s, random_);
        }
        DealCards(s);
        if (kind == GameKind::NetworkServer) {
            g_.peer->SendDeal(s.PackOrder, g_.settings.sevenExchangeBonus, g_.settings.shortGame);
        }
    }
    // 11. The first leader is to move.
    SetFirstLeader(s, ChooseFirstLeader(s, kind));
    // 12.–14. Everything of the previous deal is cleared.
    ClearDealRecord(s);
    view.DrawDealCounter(s.DealNumber);
    // 15. Both boards start the deal; the first leader's carries the lead mark.
    for (int p = 1; p <= 2; ++p) {
        ScoreBoard board;
        board.mark = p == s.FirstLeader ? HandMark::Show : HandMark::Clear;
        board.full = true;
        board.top = s.GameScore[p];
        board.middle = s.DealPoints[p];
        board.right = kFieldCleared;
        view.DrawScoreBoard(p, board);
    }
    // 16. The table is active; the main button begins the deal on the driving copy.
    s.DealActive = true;
    SetButton(g_, TableButton::Main, Word("To Begin"), DrivesDeal(kind));
    // 17. A client without the server's deal waits for it.
    if (kind == GameKind::NetworkClient && !dealReceived_) {
        view.ShowWaitingForServer();
        return;
    }
    dealReceived_ = false;
    // 17.1 The trump suit of the deal.
    s.ScoreDifference = s.GameScore[2] - s.GameScore[1];
    s.TrumpSuit = SuitOf(TrumpCard(s)).value_or(Suit::Spades);
    // 17.2 Hands, stock and names are shown.
    RedrawHand(g_, kOpponent);
    RedrawHand(g_, kHuman);
    view.DrawStock(TrumpCard(s), s.TrumpSuit, s.StockNext);
    ShowNames(g_);
    // 17.3 The deal sound; the computer waits for "To Begin"; no forecast in network games.
    PlaySoundIfOn(g_, sound::kDealShown, true);
    timerRunning_ = false;
    view.SetComputerTimer(false);
    if (IsNetworked(kind)) {
        s.ForecastMode = false;
    }
    if (s.ForecastMode) {
        view.ShowCaption(Caption{Caption::Kind::ForecastOn});
    }
    // 17.4 The deal counter's hint names the game in its series.
    view.SetDealCounterHint(s.GameNumber, IsOnline(kind) ? kGamesInOnlineSeries : kGamesInSeries);
    // 17.5 The picture recording of the deal begins.
    g_.recorder->StartGameRecording();
}

void DealFlow::DoReceiveDeal(const Pile<kCardsInPack>& pack, bool ownCardsFirst, bool continuing) {
    DealState& s = g_.deal;
    s.PackOrder = pack;
    DealCards(s);
    if (ownCardsFirst) {
        std::swap(s.HandCards[kOpponent], s.HandCards[kHuman]);
    }
    dealReceived_ = true;
    DoStartDeal(continuing);
}

bool DealFlow::Press(const ButtonState& button) {
    if (!button.enabled) {
        return false;
    }
    if (Switches(g_).saluteButtons) {
        g_.view->PlayClickSalute();
    }
    return true;
}

bool DealFlow::DoMainButton() {
    DealState& s = g_.deal;
    if (!Press(g_.mainButton)) {
        return false;
    }
    if (s.PlayStarted == 1) {
        PressToBegin();
        return true;
    }
    switch (s.TurnState) {
        case TurnState::OwnMove:
            // "Exhibit combinations": the human lays a combination out.
            s.TurnState = TurnState::Declaring;
            SetButtonCaption(g_, TableButton::Main, Word("Cancel"));
            EnableButton(g_, TableButton::Second, false);
            break;
        case TurnState::Declaring:
            EndLayout();
            break;
        case TurnState::TrickComplete:
            CollectAndRecordDump();
            break;
        case TurnState::NextDeal:
            if (IsOnline(g_.settings.kind)) {
                // The game server deals once per request: the button waits for the deal.
                EnableButton(g_, TableButton::Main, false);
                SendToPeer(g_, GameMessage::Of(GameMessage::Kind::NextDeal));
            } else {
                DoStartDeal(true);
            }
            break;
        case TurnState::GameOver:
            FinishGame(g_);
            break;
        default:
            break;
    }
    return true;
}

void DealFlow::PressToBegin() {
    DealState& s = g_.deal;
    const GameKind kind = g_.settings.kind;
    s.PlayStarted = 2;
    if (kind == GameKind::AgainstComputer) {
        timerRunning_ = true;
        g_.view->SetComputerTimer(true);
    }
    SetButton(g_, TableButton::Main, Word("Ok"), false);
    SetButtonCaption(g_, TableButton::Second, Word("Replace the seven"));
    if (s.TurnState == TurnState::OwnMove) {
        if (FindDeclarationsFor(s, kHuman).declarable) {
            SetButton(g_, TableButton::Main, Word("Exhibit combinations"), true);
        }
        if (MayExchangeSeven(s, kHuman)) {
            EnableButton(g_, TableButton::Second, true);
        }
    }
    // The serving copy opens play on the peer, telling it who moves first.
    if (kind == GameKind::NetworkServer || kind == GameKind::OnlineSeat1) {
        SendToPeer(g_, GameMessage::Open(s.TurnState == TurnState::OpponentToMove));
    }
    StartMoveClock();
}

void DealFlow::EndLayout() {
    DealState& s = g_.deal;
    s.TurnState = TurnState::OwnMove;
    SetButtonCaption(g_, TableButton::Main, Word("Ok"));
    if (FindDeclarationsFor(s, kHuman).complete) {
        SendToPeer(g_, GameMessage::Of(GameMessage::Kind::Declare));
        ScoreDeclaration(g_, kHuman);
        g_.view->Pause(kLayoutShownPauseMs);
        ReturnTableCards(g_, kHuman, true);
    } else {
        SendToPeer(g_, GameMessage::Of(GameMessage::Kind::NoDeclaration));
        ReturnTableCards(g_, kHuman, false);
    }
    if (s.TurnState == TurnState::OwnMove && HoldsCard(s.HandCards[kHuman], TrumpSeven(s))) {
        EnableButton(g_, TableButton::Second, MayExchangeSeven(s, kHuman));
    }
}

void DealFlow::CollectAndRecordDump() {
    DealState& s = g_.deal;
    if (g_.settings.kind == GameKind::NetworkServer || g_.settings.kind == GameKind::OnlineSeat1) {
        SendToPeer(g_, GameMessage::Of(GameMessage::Kind::CollectTrick));
    }
    game::CollectTrick(g_, records_);
    StartMoveClock();
    if (s.StockNext == kStockEmpty) {
        g_.recorder->RecordHandDump(HandText(s.HandCards[kOpponent]),
                                    HandText(s.HandCards[kHuman]));
    }
}

void DealFlow::StartMoveClock() {
    const TurnState t = g_.deal.TurnState;
    if (IsOnline(g_.settings.kind) && (t == TurnState::OpponentToMove || t == TurnState::OwnMove)) {
        g_.peer->RestartMoveClock(static_cast<int>(t));
    }
}

bool DealFlow::DoSecondButton() {
    DealState& s = g_.deal;
    if (!Press(g_.secondButton)) {
        return false;
    }
    if (s.gameIsOver) {
        LeaveGame(g_, records_);
    } else if (s.TurnState == TurnState::OwnMove) {
        SendToPeer(g_, GameMessage::Of(GameMessage::Kind::ExchangeSeven));
        ExchangeSeven(g_, kHuman);
    }
    return true;
}

ClickResult DealFlow::DoClickOwnCard(int position, MouseButton button) {
    DealState& s = g_.deal;
    const bool hasCard =
        position >= 1 && position <= kHandSlots && IsCard(s.HandCards[kHuman][position]);
    // 1. The right button speaks the card.
    if (button == MouseButton::Right) {
        if (s.DealActive && hasCard) {
            g_.view->SpeakCard(s.HandCards[kHuman][position]);
            return ClickResult::Spoken;
        }
        return ClickResult::Ignored;
    }
    if (s.PlayStarted != 2) {
        return ClickResult::Ignored;
    }
    // 2. The human plays a card.
    if (s.TurnState == TurnState::OwnMove) {
        ShowNames(g_);
        if (!hasCard) {
            return ClickResult::Ignored;
        }
        if (AnswerCheck(s, position) != kAnswerAllowed) {
            PlaySoundIfOn(g_, sound::kRefused, false);
            return ClickResult::Refused;
        }
        SetButton(g_, TableButton::Main, Word("Ok"), false);
        EnableButton(g_, TableButton::Second, false);
        SendToPeer(g_, GameMessage::Play(position));
        const bool leads = s.TrickSlotNext == 1;
        if (IsOnline(g_.settings.kind) && (leads || g_.settings.kind == GameKind::OnlineSeat2)) {
            g_.peer->RestartMoveClock(kOpponent);
        }
        if (Switches(g_).saluteCards) {
            g_.view->PlayClickSalute();
        }
        PlayCard(g_, kHuman, position);
        return ClickResult::Played;
    }
    // 3. The human lays a card of a combination.
    if (s.TurnState == TurnState::Declaring) {
        ShowNames(g_);
        if (!hasCard) {
            return ClickResult::Ignored;
        }
        if (!FindDeclarationsFor(s, kHuman).positions.test(static_cast<std::size_t>(position))) {
            PlaySoundIfOn(g_, sound::kRefused, false);
            return ClickResult::Refused;
        }
        SendToPeer(g_, GameMessage::Lay(position));
        if (Switches(g_).saluteCards) {
            g_.view->PlayClickSalute();
        }
        LayCardOnTable(g_, kHuman, position);
        return ClickResult::Laid;
    }
    return ClickResult::Ignored;
}

bool DealFlow::ComputerTick() {
    const DealState& s = g_.deal;
    if (running_ || !timerRunning_ || !s.DealActive || IsOnline(g_.settings.kind)) {
        return false;
    }
    return ComputerMove() != 0;
}

int DealFlow::ComputerMove() {
    // The computer does not move inside another action; the timer asks again.
    if (running_) {
        return 0;
    }
    int played = 0;
    RunOrQueue([this, &played] { played = DoComputerMove(); });
    return played;
}

int DealFlow::DoComputerMove() {
    DealState& s = g_.deal;
    int played = 0;
    // 5. Player 1 is to move: the policy proposes its steps (an exchange, a declaration), which
    //    are applied, then its card, position 1 when its answer is out of range.
    if (s.TurnState == TurnState::OpponentToMove) {
        const int position = PositionToPlay(s, kOpponent, PrepareMove(g_, opponent_, kOpponent));
        played = PlayCard(g_, kOpponent, position) ? position : 0;
    }
    // 6. Player 1's plate shows the name again.
    g_.view->DrawNamePlate(kOpponent, WordKey{}, g_.names[kOpponent], kPlateNames);
    return played;
}

bool DealFlow::CardIsClickable(int position) const {
    const DealState& s = g_.deal;
    if (s.PlayStarted != 2 || position < 1 || position > kHandSlots ||
        !IsCard(s.HandCards[kHuman][position])) {
        return false;
    }
    if (s.TurnState == TurnState::OwnMove) {
        return AnswerCheck(s, position) == kAnswerAllowed;
    }
    if (s.TurnState == TurnState::Declaring) {
        return FindDeclarationsFor(s, kHuman).positions.test(static_cast<std::size_t>(position));
    }
    return false;
}

}  // namespace falbrin::game

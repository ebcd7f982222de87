#include "game/deal_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "game/deal_end.h"
#include "game/presentation_recorder.h"
#include "game/trick.h"
#include "rules_fixture.h"

namespace falbrin::game {
namespace {

using testing::AsciiOf;
using testing::C;
using testing::CardsOf;

// Player 1 plays the position it is told (0: the flow's fallback to position 1).
class FixedPolicy : public MovePolicy {
  public:
    int position = 0;
    PlayerAction NextAction(const GameContext&, int, int) override {
        return PlayerAction::Play(position);
    }
};

// Player 1: Jh 7c 8c 9c Jc 7d 8d 9d; player 2: Qh Kh Qh Kh 7s 7s Jd Qs; trump card As.
Pile<kCardsInPack> TestPack() {
    const char* dealt = "7c 8c 9c 7d 8d 9d Jh Jc Qh Kh Qh Kh 7s 7s Jd Qs";
    Pile<kCardsInPack> pack = CardsOf<kCardsInPack>(dealt);
    std::vector<CardCode> rest;
    for (int k = 1; k <= kCardsInPack; ++k) {
        rest.push_back(PackCard(k));
    }
    for (int k = 1; k <= 16; ++k) {
        rest.erase(std::find(rest.begin(), rest.end(), pack[k]));
    }
    rest.erase(std::find(rest.begin(), rest.end(), C("As")));
    for (int k = 17; k <= 63; ++k) {
        pack[k] = rest[static_cast<std::size_t>(k - 17)];
    }
    pack[kTrumpCardNumber] = C("As");
    return pack;
}

struct Flow {
    PresentationRecorder view;
    GameRecordsRecorder records;
    SeededRandom random{1};
    FixedPolicy opponent;
    DealFlow flow{view, records, random, opponent};

    explicit Flow(GameKind kind = GameKind::AgainstComputer) {
        flow.table().settings.kind = kind;
        flow.SetNextPack(TestPack());
    }
    DealState& deal() { return flow.table().deal; }
    const ButtonState& main() { return flow.table().mainButton; }
    const ButtonState& second() { return flow.table().secondButton; }
    std::vector<std::string> Sent() { return view.Calls("SendGameMessage"); }

    // Starts a game whose first trick the given player leads.
    void Start(int leader) {
        flow.StartDeal(false);
        SetFirstLeader(deal(), leader);
    }

    // The last trick of the deal, two sevens (10 for player 1, who leads it), with the deal
    // and game scores set so that the deal ends at the given totals.
    void EndDealAt(int p1Deal, int p2Deal, int p1Game, int p2Game) {
        DealState& s = deal();
        s.TrickNumber = kTricksInDeal;
        s.StockNext = kStockEmpty;
        s.stockEmptySounded = true;
        s.HandCards[1] = CardsOf<kHandSlots>("7h");
        s.HandCards[2] = CardsOf<kHandSlots>("7d");
        s.HandCount[1] = s.HandCount[2] = 1;
        SetFirstLeader(s, kOpponent);
        s.DealPoints[1] = p1Deal - kLastTrickBonus;
        s.DealPoints[2] = p2Deal;
        s.GameScore[1] = p1Game - p1Deal;
        s.GameScore[2] = p2Game - p2Deal;
        ASSERT_TRUE(flow.ComputerTick());
        ASSERT_EQ(flow.ClickOwnCard(1), ClickResult::Played);
        view.ClearLog();
        ASSERT_TRUE(flow.MainButton());  // "Ok": the last trick is collected
    }
};

TEST(DealFlow, StartDealShowsTheDealAndWaitsForToBegin) {
    Flow f;
    f.records.player = {"Ann", 4, 17};
    f.flow.StartDeal(false);
    const DealState& s = f.deal();
    EXPECT_EQ(s.GameNumber, 5);
    EXPECT_EQ(s.ScoreAtStart, 17);
    EXPECT_EQ(s.DealNumber, 1);
    EXPECT_EQ(s.FirstLeader, 1);  // game 5, deal 1: 5 is odd
    EXPECT_EQ(s.TurnState, TurnState::OpponentToMove);
    EXPECT_EQ(s.PlayStarted, 1);
    EXPECT_EQ(s.TrumpSuit, Suit::Spades);
    EXPECT_EQ(f.main(), (ButtonState{Word("To Begin"), true}));
    EXPECT_EQ(f.second(), (ButtonState{Word("Exit to menu"), false}));
    EXPECT_EQ(f.flow.table().names[2], "Ann");
    EXPECT_EQ(f.view.Calls("PlaySound"), std::vector<std::string>{"PlaySound WTasoKo wait"});
    EXPECT_EQ(f.view.Calls("DrawScoreBoard 1").front(),
              "DrawScoreBoard 1 mark 1 full top 0 middle 0 right cleared");
    EXPECT_EQ(f.view.Calls("SetDealCounterHint"),
              std::vector<std::string>{"SetDealCounterHint 5 / 20"});
    // The computer waits for "To Begin".
    EXPECT_FALSE(f.flow.ComputerTick());
    EXPECT_TRUE(f.flow.MainButton());
    EXPECT_TRUE(f.flow.computerTimerRunning());
    EXPECT_TRUE(f.flow.ComputerTick());
    EXPECT_EQ(f.deal().TurnState, TurnState::OwnMove);
}

TEST(DealFlow, AClickBeforeToBeginDoesNothing) {
    Flow f;
    f.Start(kHuman);
    const DealState before = f.deal();
    f.view.ClearLog();
    EXPECT_EQ(f.flow.ClickOwnCard(1), ClickResult::Ignored);
    EXPECT_TRUE(f.view.log().empty());
    EXPECT_EQ(f.deal().HandCards[2], before.HandCards[2]);
    EXPECT_EQ(f.deal().TrickCards, before.TrickCards);
}

TEST(DealFlow, HumanLeaderWithAMarriageIsOfferedToExhibitAtToBegin) {
    Flow f;
    f.Start(kHuman);
    ASSERT_TRUE(f.flow.MainButton());
    EXPECT_EQ(f.deal().PlayStarted, 2);
    EXPECT_EQ(f.main(), (ButtonState{Word("Exhibit combinations"), true}));
    EXPECT_EQ(f.second(), (ButtonState{Word("Replace the seven"), true}));
    // Player 1 leading instead: nothing offered.
    Flow g;
    g.Start(kOpponent);
    ASSERT_TRUE(g.flow.MainButton());
    EXPECT_EQ(g.main(), (ButtonState{Word("Ok"), false}));
    EXPECT_FALSE(g.second().enabled);
}

TEST(DealFlow, CancelledLayoutIsOfferedAgainAScoredOneIsNot) {
    Flow f;
    f.Start(kHuman);
    f.flow.MainButton();               // To Begin
    ASSERT_TRUE(f.flow.MainButton());  // Exhibit combinations
    EXPECT_EQ(f.deal().TurnState, TurnState::Declaring);
    EXPECT_EQ(f.main().caption, Word("Cancel"));
    EXPECT_FALSE(f.second().enabled);
    EXPECT_EQ(f.flow.ClickOwnCard(f.deal().HandCards[2][1] == C("Qh") ? 1 : 0), ClickResult::Laid);
    EXPECT_EQ(f.flow.ClickOwnCard(7), ClickResult::Refused);  // Qs: not offered now
    f.flow.MainButton();                                      // Cancel
    EXPECT_EQ(f.deal().TurnState, TurnState::OwnMove);
    EXPECT_EQ(f.main(), (ButtonState{Word("Exhibit combinations"), true}));
    EXPECT_EQ(f.deal().HandCount[2], 8);

    f.flow.MainButton();     // Exhibit combinations
    f.flow.ClickOwnCard(1);  // Qh
    f.flow.ClickOwnCard(2);  // Kh
    EXPECT_EQ(f.main().caption, Word("Declare"));
    f.flow.MainButton();  // Declare
    EXPECT_EQ(f.deal().DealPoints[2], 20);
    EXPECT_EQ(f.main(), (ButtonState{Word("Ok"), false}));
    EXPECT_EQ(f.second(), (ButtonState{Word("Replace the seven"), true}));
    EXPECT_EQ(f.view.Calls("Pause 1000").size(), 1u);
}

TEST(DealFlow, RefusedAnswerSoundsWrongAndChangesNothing) {
    Flow f;
    f.Start(kOpponent);
    f.flow.MainButton();
    DealState& s = f.deal();
    s.StockNext = kStockEmpty;
    f.opponent.position = 1;  // Jh: player 2 holds hearts
    ASSERT_TRUE(f.flow.ComputerTick());
    const Hand before = s.HandCards[2];
    f.view.ClearLog();
    EXPECT_EQ(f.flow.ClickOwnCard(8), ClickResult::Refused);  // Qs
    EXPECT_EQ(f.view.Calls("PlaySound"), std::vector<std::string>{"PlaySound WWrongs nowait"});
    EXPECT_EQ(s.HandCards[2], before);
    EXPECT_EQ(s.TurnState, TurnState::OwnMove);
    EXPECT_FALSE(f.flow.CardIsClickable(8));
    EXPECT_TRUE(f.flow.CardIsClickable(1));
    EXPECT_EQ(f.flow.ClickOwnCard(1), ClickResult::Played);
    EXPECT_EQ(s.TurnState, TurnState::TrickComplete);
}

TEST(DealFlow, Trick24DrawsTheLastCardsAndSoundsTheEmptyStockOnce) {
    Flow f;
    f.Start(kHuman);
    f.flow.MainButton();
    DealState& s = f.deal();
    s.TrickNumber = 24;
    s.StockNext = 63;
    const CardCode card63 = s.PackOrder[63];
    ASSERT_EQ(f.flow.ClickOwnCard(8), ClickResult::Played);  // Qs, a trump: player 2 wins
    ASSERT_TRUE(f.flow.ComputerTick());
    ASSERT_EQ(s.TrickLeader, 2);
    f.view.ClearLog();
    ASSERT_TRUE(f.flow.MainButton());
    EXPECT_EQ(s.StockNext, kStockEmpty);
    EXPECT_TRUE(HoldsCard(s.HandCards[2], card63));
    EXPECT_TRUE(HoldsCard(s.HandCards[1], C("As")));
    EXPECT_EQ(f.view.Calls("PlaySound WKoloNo").size(), 1u);
    EXPECT_EQ(f.view.Calls("RecordHandDump").size(), 1u);
    EXPECT_FALSE(f.main().enabled);  // no declarations once the stock is empty
    EXPECT_FALSE(f.second().enabled);
    ASSERT_EQ(f.flow.ClickOwnCard(1), ClickResult::Played);
    ASSERT_TRUE(f.flow.ComputerTick());
    ASSERT_TRUE(f.flow.MainButton());
    EXPECT_EQ(f.view.Calls("PlaySound WKoloNo").size(), 1u);
}

TEST(DealFlow, DrawnDealPlaysNoSoundAndPlayer1LeadsTheNext) {
    Flow f;
    f.Start(kHuman);
    f.flow.MainButton();
    f.EndDealAt(120, 120, 120, 120);
    const DealState& s = f.deal();
    EXPECT_EQ(s.DealWinner, kDrawnDeal);
    EXPECT_EQ(s.TurnState, TurnState::NextDeal);
    EXPECT_TRUE(f.view.Calls("PlaySound").empty());
    EXPECT_EQ(f.main(), (ButtonState{Word("Next Round"), true}));
    EXPECT_EQ(f.second().caption, Word("Exit to menu"));
    ASSERT_TRUE(f.flow.MainButton());  // Next Round
    EXPECT_EQ(s.DealNumber, 2);
    EXPECT_EQ(s.FirstLeader, kOpponent);
    EXPECT_EQ(s.GameScore[1], 120);
    EXPECT_EQ(s.DealPoints[1], 0);
}

TEST(DealFlow, DealWinnerSoundsAndTheLoserLeadsTheNextDeal) {
    struct Case {
        int p1, p2;
        const char* sound;
        int nextLeader;
    };
    for (const Case& c : {Case{150, 100, "PlaySound WKoBadX wait", 2},
                          Case{100, 150, "PlaySound WKoGutX wait", 1}}) {
        Flow f;
        f.Start(kHuman);
        f.flow.MainButton();
        f.EndDealAt(c.p1, c.p2, c.p1, c.p2);
        EXPECT_EQ(f.view.Calls("PlaySound"), std::vector<std::string>{c.sound});
        f.flow.MainButton();
        EXPECT_EQ(f.deal().FirstLeader, c.nextLeader);
    }
}

TEST(DealFlow, ShortGameEndsAtExactly500) {
    for (int total : {499, 500}) {
        Flow f;
        f.flow.table().settings.shortGame = true;
        f.Start(kHuman);
        f.flow.MainButton();
        f.EndDealAt(120, 130, 300, total);
        const bool over = total >= kShortGameTarget;
        EXPECT_EQ(f.deal().TurnState, over ? TurnState::GameOver : TurnState::NextDeal) << total;
        EXPECT_EQ(f.main().caption, over ? Word("To sum up of game") : Word("Next Round"));
        EXPECT_EQ(f.records.statistics.size(), over ? 1u : 0u);
    }
}

TEST(DealFlow, GameEnding1040To980GivesPlus60AndMinus60) {
    Flow f;
    f.Start(kHuman);
    f.flow.MainButton();
    f.EndDealAt(120, 130, 980, 1040);
    ASSERT_EQ(f.deal().TurnState, TurnState::GameOver);
    ASSERT_EQ(f.records.statistics.size(), 1u);
    EXPECT_EQ(f.records.statistics[0].gameScore[2], 1040);
    f.view.ClearLog();
    ASSERT_TRUE(f.flow.MainButton());  // To sum up of game
    const DealState& s = f.deal();
    EXPECT_EQ(s.GameScore[2], 60);
    EXPECT_EQ(s.GameScore[1], -60);
    EXPECT_TRUE(s.finalResultHighlight);
    EXPECT_TRUE(s.gameIsOver);
    EXPECT_EQ(f.view.Calls("DrawScoreBoard 2"),
              std::vector<std::string>{
                  "DrawScoreBoard 2 mark 2 full top 60 middle cleared right cleared"});
    EXPECT_EQ(f.view.Calls("PlaySound"), std::vector<std::string>{"PlaySound WKoGood nowait"});
    EXPECT_FALSE(f.main().enabled);
    EXPECT_EQ(f.second(), (ButtonState{Word("Exit to menu"), true}));
    ASSERT_TRUE(f.flow.SecondButton());  // Exit to menu
    EXPECT_EQ(f.records.results, std::vector<int>{60});
    EXPECT_EQ(s.SeriesScoreAfter, 60);
    EXPECT_FALSE(s.DealActive);
}

TEST(DealFlow, EqualFinalScoresPlayNoResultSound) {
    Flow f;
    f.Start(kHuman);
    f.flow.MainButton();
    f.EndDealAt(125, 125, 1000, 1000);
    f.view.ClearLog();
    f.flow.MainButton();
    EXPECT_EQ(f.deal().GameScore[2], 0);
    EXPECT_TRUE(f.view.Calls("PlaySound").empty());
}

TEST(DealFlow, NetworkServerSendsTheHumansActions) {
    Flow f(GameKind::NetworkServer);
    f.Start(kHuman);
    EXPECT_EQ(f.view.Calls("SendDeal").size(), 1u);
    f.flow.MainButton();                                  // To Begin: we move first
    f.flow.SecondButton();                                // Replace the seven
    f.flow.MainButton();                                  // Exhibit combinations
    f.flow.ClickOwnCard(1);                               // Qh
    f.flow.MainButton();                                  // Cancel
    f.flow.MainButton();                                  // Exhibit combinations
    f.flow.ClickOwnCard(1);                               // Qh
    f.flow.ClickOwnCard(2);                               // Kh
    f.flow.MainButton();                                  // Declare
    f.flow.ClickOwnCard(1);                               // lead
    EXPECT_FALSE(f.flow.ComputerTick());                  // a network peer is no computer
    ASSERT_TRUE(PlayCard(f.flow.table(), kOpponent, 1));  // the peer's "hh10" arrives
    ASSERT_TRUE(f.flow.MainButton());                     // collect
    EXPECT_EQ(f.Sent(),
              (std::vector<std::string>{"SendGameMessage open sender-first",
                                        "SendGameMessage exchange seven", "SendGameMessage lay 1",
                                        "SendGameMessage no declaration", "SendGameMessage lay 1",
                                        "SendGameMessage lay 2", "SendGameMessage declare",
                                        "SendGameMessage play 1", "SendGameMessage collect"}));
    EXPECT_EQ(f.view.Calls("Pause 800").size(), 1u);
}

TEST(DealFlow, NetworkClientWaitsForTheDealAndNeverCollects) {
    Flow f(GameKind::NetworkClient);
    f.flow.StartDeal(false);
    EXPECT_EQ(f.view.Calls("ShowWaitingForServer").size(), 1u);
    EXPECT_FALSE(f.main().enabled);
    f.deal().keepDealNumber = true;
    f.flow.ReceiveDeal(TestPack(), true, true);
    EXPECT_EQ(f.deal().DealNumber, 1);
    EXPECT_EQ(AsciiOf(f.deal().HandCards[2], 8), "Jh 7c 8c 9c Jc 7d 8d 9d");
    EXPECT_FALSE(f.main().enabled);
    SetFirstLeader(f.deal(), kHuman);
    f.deal().PlayStarted = 2;  // the server's "h-00"
    f.flow.ClickOwnCard(1);
    PlayCard(f.flow.table(), kOpponent, 1);
    EXPECT_EQ(f.deal().TurnState, TurnState::TrickComplete);
    EXPECT_FALSE(f.main().enabled);
    EXPECT_FALSE(f.flow.MainButton());
    EXPECT_EQ(f.Sent(), std::vector<std::string>{"SendGameMessage play 1"});
}

TEST(DealFlow, ComputerPlaysPositionOneWhenItsAnswerIsOutOfRange) {
    for (int answer : {0, 9}) {
        Flow f;
        f.Start(kOpponent);
        f.flow.MainButton();
        f.opponent.position = answer;
        ASSERT_TRUE(f.flow.ComputerTick());
        EXPECT_EQ(f.deal().TrickCards[1], C("Jh")) << answer;
        EXPECT_EQ(f.view.log().back(), "DrawNamePlate 1 y PC");
    }
}

// What the window asks of the table goes through the flow: the forecast (none in networked
// games), a new name for the human, an abandoned deal.
TEST(DealFlow, ForecastRenameAndAbandonAreOperationsOfTheFlow) {
    Flow f;
    f.Start(kHuman);
    f.view.ClearLog();
    EXPECT_TRUE(f.flow.ToggleForecast());
    EXPECT_TRUE(f.deal().ForecastMode);
    EXPECT_FALSE(f.flow.ToggleForecast());
    EXPECT_EQ(f.view.Calls("ShowCaption"),
              (std::vector<std::string>{"ShowCaption 1 0:0", "ShowCaption 0 0:0"}));
    Flow server(GameKind::NetworkServer);
    server.Start(kHuman);
    EXPECT_FALSE(server.flow.ToggleForecast());
    EXPECT_FALSE(server.deal().ForecastMode);

    f.flow.RenameHuman("Bob");
    EXPECT_EQ(f.flow.table().names[kHuman], "Bob");
    EXPECT_EQ(f.view.Calls("DrawNamePlate"), std::vector<std::string>{"DrawNamePlate 2 y Bob"});

    ASSERT_TRUE(f.flow.MainButton());  // To Begin
    f.flow.AbandonDeal();
    EXPECT_FALSE(f.deal().DealActive);
    EXPECT_FALSE(f.flow.ComputerTick());
}

// A peer's move messages arrive as the opponent's steps: applied through the same rule
// operations as the computer's, a step the rules do not allow (an exchange without the seven)
// changing nothing.
TEST(DealFlow, ThePeersStepsAreAppliedAsTheOpponents) {
    Flow f(GameKind::NetworkServer);
    f.Start(kOpponent);
    ASSERT_TRUE(f.flow.MainButton());  // To Begin
    const DealState before = f.deal();
    f.flow.OpponentAction(PlayerAction::Exchange());
    EXPECT_EQ(f.deal().HandCards[kOpponent], before.HandCards[kOpponent]);
    EXPECT_EQ(TrumpCard(f.deal()), C("As"));
    f.flow.OpponentAction(PlayerAction::Play(2));
    EXPECT_EQ(f.deal().TrickCards[1], before.HandCards[kOpponent][2]);
    EXPECT_EQ(f.deal().HandCount[kOpponent], 7);
    EXPECT_EQ(f.deal().TurnState, TurnState::OwnMove);
    // Received moves are not sent back.
    EXPECT_TRUE(f.Sent().size() == 1 && f.Sent().front() == "SendGameMessage open receiver-first");
}

// A screen whose first flight delivers events, as a window's event loop or a connection could
// while the card is in the air.
class EventsDuringFlight : public PresentationRecorder {
  public:
    std::function<void()> events;

    void FlyCard(CardCode card, Place from, Place to) override {
        PresentationRecorder::FlyCard(card, from, to);
        if (events) {
            std::exchange(events, {})();
        }
    }
};

TEST(DealFlow, EventsArrivingDuringAFlightAreHandledAfterTheActionInTheirOrder) {
    EventsDuringFlight view;
    GameRecordsRecorder records;
    SeededRandom random{1};
    FixedPolicy opponent;
    opponent.position = 1;  // Jh
    DealFlow flow{view, records, random, opponent};
    flow.SetNextPack(TestPack());
    flow.StartDeal(false);
    SetFirstLeader(flow.table().deal, kOpponent);
    ASSERT_TRUE(flow.MainButton());  // To Begin
    const DealState& s = flow.deal();
    // While the computer's card flies: the human clicks a card, presses "Ok", the timer ticks,
    // and the peer's "xslt" comes; all but the tick wait for the computer's move to end.
    ClickResult click = ClickResult::Ignored;
    bool pressed = false;
    bool ticked = true;
    DealState during;
    view.events = [&] {
        click = flow.ClickOwnCard(1);
        pressed = flow.MainButton();
        ticked = flow.ComputerTick();
        during = s;
    };
    view.ClearLog();
    ASSERT_TRUE(flow.ComputerTick());
    EXPECT_EQ(click, ClickResult::Queued);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(ticked);
    // Nothing of them happened inside the flight: the human still held his eight cards, the
    // computer's card was not yet down and the turn had not passed.
    EXPECT_EQ(during.HandCount[kHuman], 8);
    EXPECT_EQ(during.TrickSlotNext, 1);
    EXPECT_EQ(during.TurnState, TurnState::OpponentToMove);
    // Afterwards, in order: the click answered the computer's card, then "Ok" collected the
    // trick (pressed first, the button would have been disabled).
    EXPECT_EQ(s.TrickNumber, 2);
    EXPECT_EQ(s.HandCount[kHuman], 8);  // played one, drew one
    EXPECT_EQ(s.PlayedPile.filled(), 2);
    const std::vector<std::string>& log = view.log();
    const auto at = [&](std::string_view line) {
        return std::find(log.begin(), log.end(), line) - log.begin();
    };
    EXPECT_LT(at("FlyCard Jh hand1:1 trick1"), at("DrawTableCard trick1 Jh"));
    EXPECT_LT(at("DrawTableCard trick1 Jh"), at("FlyCard Qh hand2:1 trick2"));
}

}  // namespace
}  // namespace falbrin::game

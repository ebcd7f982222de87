/*
 * CheckReceived decides whether an action from the peer is applied to the local DealState or
 * ignored, and its verdict gives the reason. The tests build a deal in play with Playing() and
 * vary one thing at a time: the card position, the turn state, DealActive, or the flag for a
 * client still awaiting its first deal. A card move must name a filled slot of the opponent's
 * hand, and every move needs DealRunning to be true. Chat, handshakes and deals pass whatever the
 * table state. FinishGame passes once the game is over but not on a fresh state.
 */
#include "wire/protocol_guard.h"

#include <gtest/gtest.h>

#include "protocol_test_pack.h"

namespace falbrin::net {
namespace {

using game::TurnState;

// Only kind and position are set. Messages that carry no card keep position 0.
Action Move(ActionKind kind, int position = 0) {
    Action a;
    a.kind = kind;
    a.position = position;
    return a;
}

// A deal being played: the opponent holds five cards in slots 1..5.
game::DealState Playing(TurnState turn = TurnState::OpponentToMove) {
    // HandCount of 5 bounds the valid positions to slots 1..5.
    game::DealState s;
    const auto pack = testing::OrderedPack();
    for (int i = 1; i <= 5; ++i) {
        s.HandCards[game::kOpponent][i] = pack[i];
    }
    s.HandCount[game::kOpponent] = 5;
    s.DealActive = true;
    s.PlayStarted = 2;
    s.TurnState = turn;
    return s;
}

TEST(ProtocolGuard, PositionsMustNameACardOfTheOpponentsHand) {
    struct Case {
        Action action;
        ReceivedVerdict verdict;
    };
    // Positions 6 and 8 lie past the count, 9 is the passing ninth slot and 0 is no slot, so all
    // four are refused here.
    const Case cases[] = {
        {Move(ActionKind::PlayCard, 1), ReceivedVerdict::Apply},
        {Move(ActionKind::PlayCard, 5), ReceivedVerdict::Apply},
        {Move(ActionKind::LayCard, 3), ReceivedVerdict::Apply},
        {Move(ActionKind::PlayCard, 6), ReceivedVerdict::IgnoreBadPosition},
        {Move(ActionKind::PlayCard, 9), ReceivedVerdict::IgnoreBadPosition},
        {Move(ActionKind::LayCard, 8), ReceivedVerdict::IgnoreBadPosition},
        {Move(ActionKind::PlayCard, 0), ReceivedVerdict::IgnoreBadPosition},
    };
    const game::DealState s = Playing();
    for (const Case& c : cases) {
        EXPECT_EQ(CheckReceived(c.action, s, false), c.verdict) << Describe(c.action);
    }
    // A slot inside the count that holds no card is no card either.
    game::DealState gap = Playing();
    // The slot lies inside the count, so a refusal shows that the check looks at the card itself
    // and not only at HandCount.
    gap.HandCards[game::kOpponent][2] = game::kNoCard;
    EXPECT_EQ(CheckReceived(Move(ActionKind::PlayCard, 2), gap, false),
              ReceivedVerdict::IgnoreBadPosition);
}

TEST(ProtocolGuard, MovesNeedARunningDeal) {
    const ActionKind moves[] = {ActionKind::PlayCard,         ActionKind::LayCard,
                                ActionKind::OpenPlayOwnFirst, ActionKind::OpenPlayPeerFirst,
                                ActionKind::ExchangeSeven,    ActionKind::Declare,
                                ActionKind::NoDeclaration,    ActionKind::CollectTrick};
    game::DealState left = Playing();
    left.DealActive = false;
    struct Table {
        std::string_view name;
        game::DealState s;
        bool awaitingFirstDeal;
        bool running;
    };
    // Only the four in-play turn states count as running. Waiting for the client's first deal
    // overrides a playing state. NextDeal, GameOver, None and DealActive false are all not
    // running.
    const Table tables[] = {
        {"opponent to move", Playing(TurnState::OpponentToMove), false, true},
        {"own move", Playing(TurnState::OwnMove), false, true},
        {"trick complete", Playing(TurnState::TrickComplete), false, true},
        {"declaring", Playing(TurnState::Declaring), false, true},
        {"client waiting for its first deal", Playing(), true, false},
        {"between deals", Playing(TurnState::NextDeal), false, false},
        {"game over", Playing(TurnState::GameOver), false, false},
        {"no deal set up", Playing(TurnState::None), false, false},
        {"table left", left, false, false},
    };
    for (const Table& t : tables) {
        EXPECT_EQ(DealRunning(t.s, t.awaitingFirstDeal), t.running) << t.name;
        for (ActionKind kind : moves) {
            // Slot 1 holds a card in every table built by Playing(), so only the deal state
            // decides the verdict.
            const Action a = Move(kind, 1);
            EXPECT_EQ(CheckReceived(a, t.s, t.awaitingFirstDeal),
                      t.running ? ReceivedVerdict::Apply : ReceivedVerdict::IgnoreNoDeal)
                << t.name << ": " << Describe(a);
        }
    }
}

TEST(ProtocolGuard, OtherMessagesAreNotMoves) {
    game::DealState none;
    for (ActionKind kind : {ActionKind::Chat, ActionKind::HandshakeRequest,
                            ActionKind::HandshakeReply, ActionKind::Deal}) {
        // These pass with awaitingFirstDeal true and a default DealState, so a client can still
        // receive its first deal and the handshake.
        EXPECT_EQ(CheckReceived(Move(kind), none, true), ReceivedVerdict::Apply);
    }
    // The end of an online game arrives after the last deal, while the game is on the table.
    EXPECT_EQ(CheckReceived(Move(ActionKind::FinishGame), Playing(TurnState::GameOver), false),
              ReceivedVerdict::Apply);
    // FinishGame is applied at GameOver, even though DealRunning is false there, but it is refused
    // on a DealState where no deal was ever set up.
    EXPECT_EQ(CheckReceived(Move(ActionKind::FinishGame), none, false),
              ReceivedVerdict::IgnoreNoDeal);
}

}  // namespace
}  // namespace falbrin::net

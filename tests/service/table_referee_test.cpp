// The game server's referee without sockets: two seats as the program plays them (random legal
// steps) play whole games through it; moves out of turn, cards not held, buttons of the other
// seat and records only the server sends are illegal; the result and the forfeit rule.
#include "service/table_referee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/deal_setup.h"
#include "game/deal_state.h"
#include "game/random_source.h"
#include "playing_seat.h"
#include "wire/protocol_messages.h"
#include "wire/table_record.h"

namespace falbrin::service {
namespace {

game::Pile<game::kCardsInPack> Pack(std::uint64_t seed) {
    game::SeededRandom random(seed);
    game::DealState state;
    game::ShuffleAndDeal(state, random);
    return state.PackOrder;
}

// Two seats at a referee: every record one writes goes through the referee, as the game
// server takes it.
struct RefereedTable {
    explicit RefereedTable(std::uint32_t seed) : one(1, seed), two(2, seed + 1000), packSeed(seed) {
        one.Join();
        two.Join();
        one.TakeOutbox();
        two.TakeOutbox();
        Deal(true);
    }
    void Deal(bool first) {
        const auto pack = Pack(++packSeed);
        if (first) {
            referee.StartGame(pack);
        } else {
            referee.NextDeal(pack);
        }
        const std::string record = net::DealRecord(pack);
        one.Receive(record);
        two.Receive(record);
    }
    // Hands the seat's records to the referee; false at the first one it refuses.
    bool Deliver(PlayingSeat& from) {
        const int seat = &from == &one ? 1 : 2;
        PlayingSeat& to = seat == 1 ? two : one;
        const std::string bytes = from.TakeOutbox();
        for (std::size_t at = 0; at + net::kTableRecordLength <= bytes.size();
             at += net::kTableRecordLength) {
            const std::string_view text =
                net::RecordText(std::string_view(bytes).substr(at, net::kTableRecordLength));
            if (text.starts_with('o')) {
                reported = net::ReadResultRecord(text);
                continue;
            }
            switch (referee.Move(seat, text)) {
                case MoveVerdict::Relay:
                    to.Receive(net::FrameTableRecord(text, seat));
                    break;
                case MoveVerdict::DealNext:
                    Deal(false);
                    break;
                case MoveVerdict::GameFinished:
                    to.Receive(net::FrameTableRecord(text, seat));
                    finished = true;
                    break;
                case MoveVerdict::Illegal:
                    refused = std::string(text);
                    return false;
            }
        }
        return true;
    }
    // Random legal steps of either seat until the game is finished or the condition holds.
    template <typename Until>
    void Play(std::mt19937& rng, Until until) {
        for (int step = 0; step < 20000 && !finished && refused.empty() && !until(); ++step) {
            PlayingSeat& first = rng() % 2 ? one : two;
            PlayingSeat& second = &first == &one ? two : one;
            if (!first.Step() && !second.Step()) {
                ADD_FAILURE() << "neither seat can act at step " << step;
                return;
            }
            Deliver(one);
            Deliver(two);
        }
    }

    PlayingSeat one;
    PlayingSeat two;
    std::uint64_t packSeed;
    TableReferee referee;
    bool finished = false;
    std::string refused;
    std::optional<net::TableResult> reported;
};

TEST(TableReferee, WholeGamesOfLegalMovesAreRelayedAndTheResultIsTheRules) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RefereedTable table(seed);
        std::mt19937 rng(seed);
        table.Play(rng, [] { return false; });
        ASSERT_TRUE(table.refused.empty()) << "refused \"" << table.refused << "\"";
        ASSERT_TRUE(table.finished);
        EXPECT_FALSE(table.referee.GameOn());
        ASSERT_TRUE(table.referee.FinalResult());
        ASSERT_TRUE(table.reported);
        const net::TableResult booked = *table.referee.FinalResult();
        EXPECT_EQ(booked.seat1, table.reported->seat1);
        EXPECT_EQ(booked.seat2, table.reported->seat2);
        EXPECT_EQ(booked.seat1, -booked.seat2);
        ASSERT_TRUE(table.one.totals());
        EXPECT_EQ(booked.seat1, table.one.totals()->first - table.one.totals()->second);
        EXPECT_EQ(table.referee.Move(1, "xend"), MoveVerdict::Illegal);  // nothing after the end
    }
}

TEST(TableReferee, RefusesWhatASeatMayNotSendNow) {
    // Exactly one of the two openings is seat 1's; the other is the one it may not send.
    std::string opening;
    std::string wrongOpening;
    {
        TableReferee probe;
        probe.StartGame(Pack(5));
        const bool ownFirst = probe.Move(1, "h000") == MoveVerdict::Relay;
        opening = ownFirst ? "h000" : "h-00";
        wrongOpening = ownFirst ? "h-00" : "h000";
    }
    struct Case {
        const char* what;
        bool opened;  // seat 1 has opened play first
        int seat;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"seat 2 opens play", false, 2, "h000"},
        {"seat 1 opens for the wrong side", false, 1, wrongOpening},
        {"a card before play opens", false, 1, "hh10"},
        {"seat 2 asks for a deal", false, 2, "bnext"},
        {"seat 1 asks for a deal during one", true, 1, "bnext"},
        {"seat 1 ends the game during a deal", true, 1, "xend"},
        {"seat 1 collects an empty trick", true, 1, "xslt"},
        {"a deal record from a seat", true, 1, "b" + std::string(18, '7')},
        {"the server's time-out record from a seat", true, 2, "T"},
        {"the server's left record from a seat", true, 1, "a"},
        {"a second join", true, 2, "connect2"},
        {"no message at all", true, 1, "abort"},
        {"an empty position", true, 1, "hh90"},
        {"position 0", true, 2, "hh00"},
        {"a card laid out with nothing to declare", true, 1, "hs10"},
        {"no declaration announced out of the blue", true, 2, "hc00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableReferee referee;
        referee.StartGame(Pack(5));
        if (c.opened) {
            ASSERT_EQ(referee.Move(1, opening), MoveVerdict::Relay);
        }
        EXPECT_EQ(referee.Move(c.seat, c.message), MoveVerdict::Illegal);
        EXPECT_FALSE(referee.GameOn());  // the offender forfeits: nothing more is taken
    }
    // Out of turn: after the opening the seat not to move may not play any card.
    TableReferee referee;
    referee.StartGame(Pack(5));
    ASSERT_EQ(referee.Move(1, opening), MoveVerdict::Relay);
    const int toMove = referee.SeatToAct();
    ASSERT_TRUE(toMove == 1 || toMove == 2);
    EXPECT_EQ(referee.Move(3 - toMove, "hh10"), MoveVerdict::Illegal);
}

TEST(TableReferee, AForfeitGivesTheWinnerTheTotalsSoFarAndAtLeastTheMargin) {
    {
        TableReferee referee;
        referee.StartGame(Pack(1));
        EXPECT_EQ(referee.ForfeitResult(1).seat1, -kForfeitMargin);
        EXPECT_EQ(referee.ForfeitResult(1).seat2, kForfeitMargin);
        EXPECT_EQ(referee.ForfeitResult(2).seat1, kForfeitMargin);
        EXPECT_EQ(referee.ForfeitResult(2).seat2, -kForfeitMargin);
    }
    // After a deal that one seat won by more than the margin: its opponent's forfeit costs the
    // whole difference, its own forfeit the margin.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        RefereedTable table(seed);
        std::mt19937 rng(seed);
        table.Play(rng, [&] { return table.one.deal().TurnState == game::TurnState::NextDeal; });
        ASSERT_TRUE(table.refused.empty());
        const game::DealState& s = table.one.deal();
        const int own = s.GameScore[game::kHuman];
        const int other = s.GameScore[game::kOpponent];
        if (std::abs(own - other) <= kForfeitMargin) {
            continue;
        }
        const int leader = own > other ? 1 : 2;
        const int difference = std::abs(own - other);
        const net::TableResult lost = table.referee.ForfeitResult(3 - leader);
        EXPECT_EQ(leader == 1 ? lost.seat1 : lost.seat2, difference);
        EXPECT_EQ(lost.seat1, -lost.seat2);
        const net::TableResult gaveUp = table.referee.ForfeitResult(leader);
        EXPECT_EQ(leader == 1 ? gaveUp.seat1 : gaveUp.seat2, -kForfeitMargin);
        return;
    }
    FAIL() << "no first deal won by more than the margin";
}

}  // namespace
}  // namespace falbrin::service

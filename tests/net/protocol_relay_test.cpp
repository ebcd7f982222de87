#include "wire/protocol_relay.h"

#include <gtest/gtest.h>

#include <string>

#include "protocol_test_pack.h"
#include "wire/protocol_messages.h"

namespace falbrin::net {
namespace {

TEST(ProtocolRelay, MessagesBecomeRecordsOfTwenty) {
    struct Case {
        std::string built;
        std::string record;
    };
    const Case cases[] = {
        {FrameRelayRecord(JoinTableMessage(1), 1), "connect1###########1"},
        {FrameRelayRecord(JoinTableMessage(2), 2), "connect2###########2"},
        {FrameRelayRecord(PlayCardMessage(3), 2), "hh30###############2"},
        {FrameRelayRecord("xend", 1), "xend###############1"},
        {FrameRelayRecord(kTimeOutMessage, 2), "TOut###############2"},
        {FrameRelayRecord(kLeaveSeatMessage, 1), "disA###############1"},
        {FrameRelayRecord(ChatMessage("Hallo"), 2), "sHallo#############2"},
        {FrameRelayRecord("s123456789012345678", 1), "s1234567890123456781"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.record);
        EXPECT_EQ(c.built.size(), kRelayRecordSize);
    }
}

// The actions of a read as one line; a deal shows only that it is one.
std::string RelaySummary(const Reading& reading) {
    std::string out;
    for (const Action& a : reading.actions) {
        out += out.empty() ? "" : ", ";
        out += a.kind == ActionKind::Deal ? "deal" : Describe(a);
    }
    return out;
}

TEST(ProtocolRelay, RecordsAreReadInTurn) {
    const std::string deal = BuildDealMessage(testing::ShuffledPack(4), false, false);
    struct Case {
        std::string_view name;
        std::string bytes;
        std::string actions;
    };
    const Case cases[] = {
        {"chat of seat 2", "shello#############2", "chat \"hello\" seat 2"},
        {"chat cut at its first #", "sa#b###############1", "chat \"a\" seat 1"},
        {"chat without padding", "s1234567890123456781", "chat \"123456789012345678\" seat 1"},
        {"move", "hh30###############1", "play 3"},
        {"two records", "h-00###############1hs20###############1", "open peer-first, lay 2"},
        {"end of the game", "xend###############1", "finish"},
        {"opponent left", "a##################2", "opponent left"},
        {"opponent's time up", "T##################1", "opponent's time up"},
        // A record no seat sent (its 20th character is no seat digit) is ignored.
        {"no seat digit", "a###################", "unknown 20"},
        {"seat digit 3", "hh30###############3", "unknown 20"},
        {"unknown record", "connect1###########1", "unknown 20"},
        // A record cut off by the end of the bytes waits for its rest (unfinished).
        {"short last record", "hh30###############1hc", "play 3"},
        {"deal, then the next record",
         "xslt###############1" + deal + "hh30###############1" + "hh", "collect, deal, play 3"},
        {"bad deal", std::string(323, 'b'), "bad deal"},
        // The game server's deal record may be longer: its "#" padding is not read as a record.
        {"a deal padded to 340, then the next record",
         deal + std::string(17, '#') + "a##################2", "deal, unknown 17, opponent left"},
    };
    for (const Case& c : cases) {
        const Reading reading = ReadRelayRecords(c.bytes);
        EXPECT_EQ(RelaySummary(reading), c.actions) << c.name;
        std::size_t taken = reading.unfinished.size();
        for (const Action& a : reading.actions) {
            taken += a.length;
        }
        EXPECT_EQ(taken, c.bytes.size()) << c.name;
    }
    // The deal record: fields by position.
    // The reading refers into the bytes it read, so they must outlive it.
    const std::string dealtBytes = deal + "junk";
    const Reading dealt = ReadRelayRecords(dealtBytes);
    ASSERT_EQ(dealt.actions.size(), 1u);
    EXPECT_EQ(dealt.unfinished, "junk");
    EXPECT_EQ(dealt.actions[0].deal.pack, testing::ShuffledPack(4));
    EXPECT_EQ(ReadRelayRecords(deal.substr(0, 100)).unfinished.size(), 100u);
}

}  // namespace
}  // namespace falbrin::net

/*
 * Tests PeerStream, which sits between a socket and the game. Feed reads LAN bytes in a reader
 * context and FeedRecords reads relay records. Both hold back an incomplete deal, counted by
 * heldBytes, and queue actions that Next hands out in arrival order. Limits cap a single read, the
 * unknown bytes and the waiting actions. Crossing one ends the stream with a DropReason, after
 * which it holds, gives and takes nothing until Reset. The cases cut deals and records at every
 * offset and check that whole actions come out and held bytes never reach a full deal.
 */
#include "wire/protocol_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "protocol_test_pack.h"
#include "wire/protocol_relay.h"

namespace falbrin::net {
namespace {

constexpr ReaderContext kConnectedClient{NetRole::Client, LanLinkState::Connected};
constexpr ReaderContext kConnectedServer{NetRole::Server, LanLinkState::Connected};

// The third argument is true here, unlike the deals of the other test files.
const std::string kStreamDeal = BuildDealMessage(testing::ShuffledPack(9), false, true);

// Every action waiting, in order, as one line; a deal as "deal" when it is kStreamDeal.
std::string Drain(PeerStream& stream) {
    std::string out;
    while (const std::optional<Action> a = stream.Next()) {
        out += out.empty() ? "" : ", ";
        if (a->kind == ActionKind::Deal) {
            // The parsed deal is rebuilt into bytes, so "deal" proves that the pack and both
            // options came through the stream unchanged.
            out += BuildDealMessage(a->deal) == kStreamDeal ? "deal" : "other deal";
        } else {
            out += Describe(*a);
        }
    }
    return out;
}

TEST(ProtocolStream, JoinsADealSplitAcrossReads) {
    struct Case {
        std::string_view name;
        std::vector<std::string> reads;
        std::string_view actions;
    };
    // The cuts fall after the lead byte, in the middle, one byte before the end (322 of 323), in
    // three pieces, and with the rest of the deal joined to the next message.
    const Case cases[] = {
        {"in one piece", {kStreamDeal}, "deal"},
        {"after its lead", {"b", kStreamDeal.substr(1)}, "deal"},
        {"in the middle", {kStreamDeal.substr(0, 200), kStreamDeal.substr(200)}, "deal"},
        {"before its last byte", {kStreamDeal.substr(0, 322), kStreamDeal.substr(322)}, "deal"},
        {"in three",
         {kStreamDeal.substr(0, 10), kStreamDeal.substr(10, 10), kStreamDeal.substr(20)},
         "deal"},
        {"rest joined to the opening",
         {kStreamDeal.substr(0, 300), kStreamDeal.substr(300) + "h-00"},
         "deal, open peer-first"},
        {"after the last trick",
         {"hh20xslt" + kStreamDeal.substr(0, 50), kStreamDeal.substr(50)},
         "play 2, collect, deal"},
        {"a chat after the deal",
         {kStreamDeal.substr(0, 1), kStreamDeal.substr(1) + "shi"},
         "deal, chat \"hi\""},
    };
    for (const Case& c : cases) {
        PeerStream stream;
        for (const std::string& read : c.reads) {
            EXPECT_EQ(stream.Feed(read, kConnectedClient), DropReason::None) << c.name;
            // A partial deal may be held between reads, but never a whole one.
            EXPECT_LT(stream.heldBytes(), kDealMessageSize) << c.name;
        }
        EXPECT_EQ(Drain(stream), c.actions) << c.name;
        EXPECT_EQ(stream.heldBytes(), 0u) << c.name;
    }
}

TEST(ProtocolStream, HandsActionsOutInArrivalOrder) {
    PeerStream stream;
    stream.Feed("shello", kConnectedServer);
    stream.Feed("hs30hs40", kConnectedServer);
    stream.Feed("garbage", kConnectedServer);
    stream.Feed("abort", kConnectedServer);
    // Four reads leave only three waiting actions: the unknown bytes and the abort put nothing on
    // the queue.
    EXPECT_EQ(stream.waiting(), 3u);
    stream.Feed("hm00", kConnectedServer);
    EXPECT_EQ(Drain(stream), "chat \"hello\", lay 3, lay 4, declare");
    EXPECT_FALSE(stream.Next());
}

TEST(ProtocolStream, EndsWhenAPeerFloodsIt) {
    PeerStream::Limits limits;
    limits.maxRead = 4096;
    limits.maxUnknown = 16 * 1024;
    limits.maxWaiting = 32;
    struct Case {
        std::string_view name;
        std::string read;  // sent again and again, never drained
        ReaderContext context;
        DropReason reason;
    };
    std::string moves;
    for (int i = 0; i < 100; ++i) {
        moves += "hh30";
    }
    // Each read is fed again until the stream ends. 4097 bytes is over maxRead at once, while the
    // garbage reads pass the 16 KiB unknown limit after a few reads. Moves, chats and deals pile
    // up past 32 waiting, since nothing drains them. A 323-byte string of "b" ends the stream as
    // BadDeal.
    const Case cases[] = {
        {"one read too large", std::string(4097, 'h'), kConnectedServer, DropReason::ReadTooLarge},
        {"endless garbage", std::string(4096, 'q'), kConnectedServer, DropReason::TooMuchUnknown},
        {"endless unknown moves", std::string(4096, 'x'), kConnectedClient,
         DropReason::TooMuchUnknown},
        {"a run of moves nobody applies", moves, kConnectedClient, DropReason::TooManyWaiting},
        {"chat lines nobody reads", "shi", kConnectedClient, DropReason::TooManyWaiting},
        {"deals nobody takes", kStreamDeal, kConnectedClient, DropReason::TooManyWaiting},
        {"a pack that is no double pack", std::string(323, 'b'), kConnectedClient,
         DropReason::BadDeal},
    };
    for (const Case& c : cases) {
        PeerStream stream(limits);
        DropReason reason = DropReason::None;
        // A megabyte at most; every case ends long before.
        for (std::size_t sent = 0; sent < 1024 * 1024 && reason == DropReason::None;
             sent += c.read.size()) {
            reason = stream.Feed(c.read, c.context);
            // Even on the read that ends it, the queue is never left above maxWaiting.
            EXPECT_LE(stream.waiting(), limits.maxWaiting) << c.name;
            EXPECT_LT(stream.heldBytes(), kDealMessageSize) << c.name;
        }
        EXPECT_EQ(reason, c.reason) << c.name;
        // An ended stream holds nothing, gives nothing and takes nothing more.
        EXPECT_EQ(stream.waiting(), 0u) << c.name;
        EXPECT_EQ(stream.heldBytes(), 0u) << c.name;
        EXPECT_EQ(stream.Feed("hh30", c.context), c.reason) << c.name;
        EXPECT_FALSE(stream.Next()) << c.name;
        EXPECT_EQ(stream.dropReason(), c.reason) << c.name;
        // Reset clears the drop reason, and the same stream then reads and hands out moves again.
        stream.Reset();
        EXPECT_EQ(stream.Feed("hh30", kConnectedClient), DropReason::None) << c.name;
        EXPECT_EQ(Drain(stream), "play 3") << c.name;
    }
}

TEST(ProtocolStream, StaysOpenForAPeerThatKeepsTalkingSensibly) {
    PeerStream::Limits limits;
    limits.maxUnknown = 100;
    limits.maxWaiting = 4;
    PeerStream stream(limits);
    // Unknown bytes between known messages never add up; drained actions never pile up.
    for (int i = 0; i < 10000; ++i) {
        ASSERT_EQ(stream.Feed(std::string(60, 'q'), kConnectedClient), DropReason::None) << i;
        ASSERT_EQ(stream.Feed(i % 2 ? "hh30" : "shi", kConnectedClient), DropReason::None) << i;
        // Taking one action each round keeps at most one waiting, under maxWaiting of 4.
        ASSERT_TRUE(stream.Next()) << i;
    }
    // One more 60-byte read after a known message is allowed. The next makes 120 unknown bytes in
    // a row, over the limit of 100, so it ends the stream.
    EXPECT_EQ(stream.Feed(std::string(60, 'q'), kConnectedClient), DropReason::None);
    EXPECT_EQ(stream.Feed(std::string(60, 'q'), kConnectedClient), DropReason::TooMuchUnknown);
}

TEST(ProtocolStream, OnlineRecordsCutAnywhereArriveWhole) {
    // Seat 1's opening, a deal, a move and a chat line of seat 1 as the server relays them.
    const std::string bytes = FrameRelayRecord("h000", 1) + kStreamDeal +
                              FrameRelayRecord("hh30", 1) + FrameRelayRecord("shi", 1);
    for (std::size_t first = 0; first <= bytes.size(); ++first) {
        // The second cut is the same as the first, one byte later, 19 later (one short of a
        // record) or 322 later (one short of a deal). It is clamped to the end, so every pair of
        // cut points yields three reads.
        for (std::size_t second : {first, first + 1, first + 19, first + 322}) {
            second = std::min(second, bytes.size());
            PeerStream stream;
            EXPECT_EQ(stream.FeedRecords(bytes.substr(0, first)), DropReason::None);
            EXPECT_EQ(stream.FeedRecords(bytes.substr(first, second - first)), DropReason::None);
            EXPECT_LT(stream.heldBytes(), kDealMessageSize);
            EXPECT_EQ(stream.FeedRecords(bytes.substr(second)), DropReason::None);
            EXPECT_EQ(stream.heldBytes(), 0u);
            // The relayed opening "h000" reads as own-first, and the chat line keeps its seat
            // number.
            EXPECT_EQ(Drain(stream), "open own-first, deal, play 3, chat \"hi\" seat 1")
                << first << " " << second;
        }
    }
}

TEST(ProtocolStream, ALongerDealRecordsPaddingIsSkippedWhereverTheReadsAreCut) {
    // After the deal come 17 "#" bytes of padding. A single ReadRelayRecords call reports this
    // padding as "unknown 17", but the expected line below holds no action for it wherever the
    // reads are cut.
    const std::string bytes = std::string(kStreamDeal) + std::string(17, '#') +
                              FrameRelayRecord("hh30", 1) + FrameTableRecord("a", 1);
    for (std::size_t first = 0; first <= bytes.size(); ++first) {
        for (std::size_t second : {first, first + 1, first + 9, first + 20}) {
            second = std::min(second, bytes.size());
            PeerStream stream;
            EXPECT_EQ(stream.FeedRecords(bytes.substr(0, first)), DropReason::None);
            EXPECT_EQ(stream.FeedRecords(bytes.substr(first, second - first)), DropReason::None);
            EXPECT_EQ(stream.FeedRecords(bytes.substr(second)), DropReason::None);
            EXPECT_EQ(Drain(stream), "deal, play 3, opponent left") << first << " " << second;
        }
    }
}

}  // namespace
}  // namespace falbrin::net

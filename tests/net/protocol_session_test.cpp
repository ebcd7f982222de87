/*
 * Tests LanSession, one side of a LAN game. Open starts waiting, ClientReady gives the client's
 * handshake once, and Receive takes bytes in. Next hands out one event at a time with its action,
 * whether it connected the link, and any reply to send. The Pair fixture joins a server and a
 * client in memory by passing each event's reply to the other side's Receive. The cases cover the
 * handshake both ways, rejected and repeated handshakes, a deal split over two reads, closing and
 * reopening, and the drop reason for a flooding peer.
 */
#include "wire/protocol_session.h"

#include <gtest/gtest.h>

#include <string>

#include "protocol_test_pack.h"
#include "wire/protocol_messages.h"

namespace falbrin::net {
namespace {

// A server and a client whose sockets are joined in memory: what one sends the other reads.
struct Pair {
    // The first test checks the exact bytes of the reply that carries this Cyrillic name, so its
    // encoding on the wire is fixed by the tests.
    LanSession server{NetRole::Server, "Вера"};
    LanSession client{NetRole::Client, "Anna"};

    // Opens both sides and lets the client send its handshake.
    void Connect() {
        server.Open();
        client.Open();
        // Both sides must be open first, because ClientReady returns an empty string before Open.
        // The server then handles the handshake, which sends its reply to the client, and only
        // then does the client handle that reply.
        server.Receive(client.ClientReady());
        Handle(server, client);
        Handle(client, server);
    }
    // Handles every waiting event of one side, sending its replies to the other.
    static std::string Handle(LanSession& side, LanSession& other) {
        std::string kinds;
        // Next returns an empty optional once nothing waits. The described actions are joined, for
        // example "play 4, chat \"ok\"", so a test can compare everything one side handled in a
        // single string.
        while (const auto event = side.Next()) {
            kinds += (kinds.empty() ? "" : ", ") + Describe(event->action);
            if (!event->reply.empty()) {
                other.Receive(event->reply);
            }
        }
        return kinds;
    }
};

TEST(ProtocolSession, BothSidesConnectAndLearnTheOtherName) {
    Pair p;
    EXPECT_EQ(p.client.ClientReady(), "");  // not before it opens
    p.server.Open();
    p.client.Open();
    EXPECT_EQ(p.server.link(), LanLinkState::Waiting);
    EXPECT_TRUE(p.client.awaitingFirstDeal());
    EXPECT_FALSE(p.server.awaitingFirstDeal());

    const std::string hello = p.client.ClientReady();
    EXPECT_EQ(hello, "zib3825connect1Anna");
    EXPECT_EQ(p.client.ClientReady(), "");  // once

    p.server.Receive(hello);
    // A single Next takes the handshake. It reports connected, gives the reply for the client,
    // moves the link to Connected and records the name.
    const auto accepted = p.server.Next();
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(accepted->connected);
    EXPECT_EQ(accepted->reply, "connect2\xC2\xE5\xF0\xE0");
    EXPECT_EQ(p.server.link(), LanLinkState::Connected);
    EXPECT_EQ(p.server.opponentName(), "Anna");

    EXPECT_EQ(p.client.link(), LanLinkState::Waiting);
    p.client.Receive(accepted->reply);
    const auto answered = p.client.Next();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(answered->connected);
    // The client's event connects it but sends nothing back: the exchange ends with the server's
    // reply.
    EXPECT_EQ(answered->reply, "");
    EXPECT_EQ(p.client.link(), LanLinkState::Connected);
    EXPECT_EQ(p.client.opponentName(), "Вера");
}

TEST(ProtocolSession, ServerKeepsWaitingForAHandshakeItCannotAccept) {
    struct Case {
        std::string_view name;
        std::string hello;
        bool accepted;
    };
    // Any read other than the right handshake leaves the server Waiting. A chat before the
    // handshake may still give an event, but not a connecting one.
    const Case cases[] = {
        {"game 39", "zib3925connect1Anna", false},
        {"other constant", "zib3824connect1Anna", false},
        {"chat before the handshake", "shi", false},
        {"abort", "abort", false},
        {"right game", "zib3825connect1Anna", true},
    };
    for (const Case& c : cases) {
        Pair p;
        p.server.Open();
        p.server.Receive(c.hello);
        const auto event = p.server.Next();
        // Next may return no event at all, or an event that does not connect, so both checks are
        // combined.
        EXPECT_EQ(event && event->connected, c.accepted) << c.name;
        EXPECT_EQ(p.server.link(), c.accepted ? LanLinkState::Connected : LanLinkState::Waiting)
            << c.name;
        // A right handshake afterwards is still taken.
        if (!c.accepted) {
            p.server.Receive(HandshakeMessage("Anna"));
            // Every waiting event is taken out, so the handshake is handled whatever was queued
            // before it.
            while (p.server.Next()) {
            }
            EXPECT_EQ(p.server.link(), LanLinkState::Connected) << c.name;
        }
    }
}

TEST(ProtocolSession, AHandshakeIsTakenOnlyOnce) {
    Pair p;
    p.server.Open();
    // Two handshakes in two reads before the first is handled: the second finds the link
    // connected and is dropped.
    p.server.Receive(HandshakeMessage("Anna"));
    p.server.Receive(HandshakeMessage("Eve"));
    EXPECT_EQ(Pair::Handle(p.server, p.client), "handshake \"Anna\"");
    EXPECT_EQ(p.server.opponentName(), "Anna");
    // Once connected, a handshake is no message at all.
    p.server.Receive(HandshakeMessage("Eve"));
    // Empty means not even an unknown event is handed out.
    EXPECT_EQ(Pair::Handle(p.server, p.client), "");
}

TEST(ProtocolSession, GameMessagesFollowTheHandshake) {
    Pair p;
    p.Connect();
    ASSERT_EQ(p.client.link(), LanLinkState::Connected);
    ASSERT_EQ(p.server.link(), LanLinkState::Connected);

    const std::string deal = BuildDealMessage(testing::ShuffledPack(2), false, false);
    p.client.Receive(deal.substr(0, 100));
    // The deal arrives in two reads, the second also carrying the opening, so the session must
    // join the pieces across Receive calls.
    p.client.Receive(deal.substr(100) + "h-00");
    // The flag follows what Next has handed out, not what bytes have arrived.
    EXPECT_TRUE(p.client.awaitingFirstDeal());  // until the deal is taken out
    const auto first = p.client.Next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->action.kind, ActionKind::Deal);
    EXPECT_FALSE(p.client.awaitingFirstDeal());
    EXPECT_EQ(Pair::Handle(p.client, p.server), "open peer-first");

    p.server.Receive(PlayCardMessage(4) + ChatMessage("ok"));
    EXPECT_EQ(Pair::Handle(p.server, p.client), "play 4, chat \"ok\"");
}

TEST(ProtocolSession, ClosingForgetsTheConnection) {
    Pair p;
    p.Connect();
    p.server.Receive("hh30");
    // Closing with "hh30" still queued drops it, sets the link to Idle and clears the opponent's
    // name.
    p.server.Close();
    EXPECT_EQ(p.server.link(), LanLinkState::Idle);
    EXPECT_EQ(p.server.opponentName(), "");
    EXPECT_FALSE(p.server.Next());
    // Nothing is read while idle.
    EXPECT_EQ(p.server.Receive(std::string(1 << 20, 'q')), DropReason::None);
    EXPECT_FALSE(p.server.Next());
    // Opened again, it waits for a new handshake.
    p.server.Open();
    EXPECT_EQ(p.server.link(), LanLinkState::Waiting);
    p.server.Receive(HandshakeMessage("Eve"));
    EXPECT_EQ(Pair::Handle(p.server, p.client), "handshake \"Eve\"");
}

TEST(ProtocolSession, TellsTheOwnerToDropAFloodingPeer) {
    PeerStream::Limits limits;
    limits.maxUnknown = 1000;
    // maxUnknown is 1000 and each read is 100 unknown bytes, so the limit must end the stream
    // within the loop's at most 10000 bytes. Receive returns the reason so the owner can drop the
    // peer.
    LanSession server(NetRole::Server, "Host", limits);
    server.Open();
    DropReason reason = DropReason::None;
    for (int i = 0; i < 100 && reason == DropReason::None; ++i) {
        reason = server.Receive(std::string(100, 'q'));
    }
    EXPECT_EQ(reason, DropReason::TooMuchUnknown);
}

}  // namespace
}  // namespace falbrin::net

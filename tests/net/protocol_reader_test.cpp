/*
 * Table-driven tests of the LAN protocol reader. Each case gives ReadLanBytes one read of bytes
 * under a role and link state, and compares the actions with an expected line built by Summary.
 * Check also requires that nothing is held back as unfinished and that the action lengths add up
 * to the read's size. Further tests cover ReaderSplits, which says whether two messages joined in
 * one read can still be told apart. Others cover partial deals kept in unfinished for the next
 * read, and ReadMove for the online seats.
 */
#include "wire/protocol_reader.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "protocol_test_pack.h"
#include "wire/protocol_messages.h"

namespace falbrin::net {
namespace {

// Handshakes are read only while Waiting, and game messages while Connected, so most cases pick a
// context by role and link state from these four.
constexpr ReaderContext kServerWaiting{NetRole::Server, LanLinkState::Waiting};
constexpr ReaderContext kServer{NetRole::Server, LanLinkState::Connected};
constexpr ReaderContext kClientWaiting{NetRole::Client, LanLinkState::Waiting};
constexpr ReaderContext kClient{NetRole::Client, LanLinkState::Connected};

// The actions of a read as one line; a deal shows only its options.
std::string Summary(const Reading& reading) {
    // Actions are joined with ", " in read order. A deal prints only "deal" plus its two options,
    // so deals with different packs give the same line.
    std::string out;
    for (const Action& a : reading.actions) {
        out += out.empty() ? "" : ", ";
        if (a.kind == ActionKind::Deal) {
            out += std::string("deal") + (a.deal.sevenExchangeBonus ? " bonus" : "") +
                   (a.deal.shortGame ? " short" : "");
        } else {
            out += Describe(a);
        }
    }
    return out;
}

// The second argument is true and the third false, so Summary prints it as "deal bonus". The
// server reads it as "unknown 323", which shows a whole deal is 323 bytes long.
const std::string kDeal = BuildDealMessage(testing::ShuffledPack(5), true, false);

// name labels the failure output, bytes is the single read and actions is the Summary line
// expected from it.
struct ReaderCase {
    std::string_view name;
    ReaderContext context;
    std::string bytes;
    std::string actions;
};

void Check(const ReaderCase& c) {
    const Reading reading = ReadLanBytes(c.bytes, c.context);
    EXPECT_EQ(Summary(reading), c.actions) << c.name;
    // The tables here hold only whole messages, so nothing may be held back for a later read.
    EXPECT_TRUE(reading.unfinished.empty()) << c.name;
    // Every byte of the read belongs to exactly one action.
    std::size_t taken = 0;
    for (const Action& a : reading.actions) {
        // For "hh30hh6" the lengths are 4 and 3, which add up to the read's 7 bytes, so a
        // shortened final move still claims its bytes.
        taken += a.length;
    }
    EXPECT_EQ(taken, c.bytes.size()) << c.name;
}

TEST(ProtocolReader, MoveMessagesAndTheirRuns) {
    // The lead "h" and the next letter choose the move, and only the first two characters count.
    // The third character is the position, read as 0 when it is missing or no digit. A shortened
    // move at the end of a run is still read, but a lone "h" becomes "unknown 1". Openings and
    // collect are read only by the client.
    const ReaderCase cases[] = {
        {"play", kClient, "hh30", "play 3"},
        {"play without its 0", kClient, "hh3", "play 3"},
        {"play without a position", kClient, "hh", "play 0"},
        {"position that is no digit", kClient, "hhx0", "play 0"},
        {"lay", kServer, "hs70", "lay 7"},
        {"only the first two characters count", kServer, "hmzz", "declare"},
        {"two joined moves", kClient, "hh30hc00", "play 3, no declaration"},
        {"a laid-out declaration", kServer, "hs10hs20hs40hm00", "lay 1, lay 2, lay 4, declare"},
        {"collect then play", kClient, "xslthh50", "collect, play 5"},
        {"run with a short tail", kClient, "hh30hh6", "play 3, play 6"},
        {"run with a one-letter tail", kClient, "hh30h", "play 3, unknown 1"},
        {"unknown move in a run", kClient, "hzzzhh30", "unknown 4, play 3"},
        {"exchange", kClient, "h700", "exchange seven"},
        {"open, receiver first", kClient, "h000", "open own-first"},
        {"open, sender first", kClient, "h-00", "open peer-first"},
        {"the server does not read openings", kServer, "h000h-00", "unknown 8"},
        {"the server does not read collect", kServer, "xslthh30", "unknown 4, play 3"},
        {"xend is the online table's", kClient, "xend", "unknown 4"},
    };
    for (const ReaderCase& c : cases) {
        Check(c);
    }
}

// What a reader that takes one read as one message can still split: a run of moves only.
TEST(ProtocolReader, OnlyRunsOfMovesSplitForAReaderWithoutFraming) {
    struct Pair {
        std::string_view previous;
        std::string_view next;
        bool splits;
    };
    // A 323-byte string led by "b", the length of a whole deal, so the pairs can test a deal's
    // size and lead without a real pack.
    const std::string deal = "b" + std::string(322, '7');
    // Only pairs of whole four-byte moves, collect or openings split. A deal, a handshake reply, a
    // chat line or a shortened first move makes the pair unsplittable.
    const Pair pairs[] = {
        {"hh30", "hc00", true},    {"xslt", "hh50", true},
        {"h000", "hh10", true},    {"connect2Host", deal, false},
        {deal, "h000", false},     {"xslt", deal, false},
        {"hh30", "sHello", false}, {"sHello", "hh30", false},
        {"hh3", "hh40", false},  // a shortened move is no run
    };
    for (const Pair& p : pairs) {
        // Both sides are cut to 12 characters so that the 323-byte deal does not flood the failure
        // output.
        EXPECT_EQ(ReaderSplits(p.previous, p.next), p.splits)
            << p.previous.substr(0, 12) << " / " << p.next.substr(0, 12);
    }
}

TEST(ProtocolReader, ChatAbortAndUnknown) {
    const ReaderCase cases[] = {
        {"chat", kClient, "sHello", "chat \"Hello\""},
        {"chat takes the rest", kClient, "shh30", "chat \"hh30\""},
        {"chat after moves", kServer, "hh30sgg", "play 3, chat \"gg\""},
        {"Russian chat", kServer, "s\xCF\xF0\xE8\xE2\xE5\xF2", "chat \"Привет\""},
        {"control characters", kClient, "sa\r\nb", "chat \"a??b\""},
        {"chat while waiting", kServerWaiting, "shi", "chat \"hi\""},
        {"abort", kClient, "abort", "abort"},
        {"abort on the server", kServer, "abort", "abort"},
        {"abort after a move", kClient, "hh30abort", "play 3, abort"},
        {"more than abort", kClient, "aborted", "unknown 7"},
        {"unknown", kClient, "qwerty", "unknown 6"},
        {"nothing for no role", {NetRole::None, LanLinkState::Idle}, "hh30", "unknown 4"},
        {"a deal means nothing to the server", kServer, kDeal, "unknown 323"},
        {"online record lead", kClient, "a###################", "unknown 20"},
    };
    for (const ReaderCase& c : cases) {
        Check(c);
    }
}

TEST(ProtocolReader, Handshakes) {
    // A handshake is read only by a Waiting server, and the name is cut to 20 characters. Any
    // change to its fixed lead, or the wrong role or state, makes the whole read unknown, for
    // example 19 bytes. A reply "connect2" plus a name is read only by a Waiting client. When a
    // deal follows, the name ends where the deal starts, while a "b" that leads no deal stays in
    // the name.
    const ReaderCase cases[] = {
        {"four-letter name", kServerWaiting, "zib3825connect1Anna", "handshake \"Anna\""},
        {"empty name", kServerWaiting, "zib3825connect1", "handshake \"\""},
        {"Cyrillic name", kServerWaiting, HandshakeMessage("Иван"), "handshake \"Иван\""},
        {"game 39", kServerWaiting, "zib3925connect1Anna", "unknown 19"},
        {"other constant", kServerWaiting, "zib3826connect1Anna", "unknown 19"},
        {"other word", kServerWaiting, "zib3825connect2Anna", "unknown 19"},
        {"cut short", kServerWaiting, "zib3825conn", "unknown 11"},
        {"when already connected", kServer, "zib3825connect1Anna", "unknown 19"},
        {"not read by the client", kClientWaiting, "zib3825connect1Anna", "unknown 19"},
        {"name cut at 20 characters", kServerWaiting, "zib3825connect1" + std::string(30, 'n'),
         "handshake \"" + std::string(20, 'n') + "\""},
        {"line break in the name", kServerWaiting, "zib3825connect1A\r\nB", "handshake \"A??B\""},
        {"reply", kClientWaiting, "connect2Boris", "handshake reply \"Boris\""},
        {"reply, Cyrillic", kClientWaiting, HandshakeReplyMessage("Борис"),
         "handshake reply \"Борис\""},
        {"reply when connected", kClient, "connect2Boris", "unknown 13"},
        {"reply read by the server", kServerWaiting, "connect2Boris", "unknown 13"},
        // The server's first deal joined to its reply by the network: the name ends there.
        {"reply and deal", kClientWaiting, "connect2Host" + kDeal,
         "handshake reply \"Host\", deal bonus"},
        {"reply, empty name, and deal", kClientWaiting, "connect2" + kDeal,
         "handshake reply \"\", deal bonus"},
        {"names with b stay whole", kClientWaiting, "connect2Jakob", "handshake reply \"Jakob\""},
        {"b followed by no card code", kClientWaiting, "connect2bobby",
         "handshake reply \"bobby\""},
    };
    for (const ReaderCase& c : cases) {
        Check(c);
    }
}

TEST(ProtocolReader, AReplyJoinedToTheStartOfADealLeavesTheDealUnfinished) {
    // A reply joined to the first 40 bytes of the deal: the reply is a whole action, and the 40
    // deal bytes are held as unfinished rather than read as part of the name.
    const std::string bytes = "connect2Anna" + kDeal.substr(0, 40);
    const Reading reading = ReadLanBytes(bytes, kClientWaiting);
    EXPECT_EQ(Summary(reading), "handshake reply \"Anna\"");
    EXPECT_EQ(reading.unfinished, kDeal.substr(0, 40));
}

TEST(ProtocolReader, DealsAndWhatFollowsThem) {
    std::string badDeal = kDeal;
    // Changing one pack byte makes the deal read as one "bad deal" action instead of unknown
    // bytes; its length still covers all 323 bytes.
    badDeal[1] = 'q';
    const ReaderCase cases[] = {
        {"deal", kClient, kDeal, "deal bonus"},
        {"deal while waiting", kClientWaiting, kDeal, "deal bonus"},
        {"deal, then the opening", kClient, kDeal + "h000", "deal bonus, open own-first"},
        {"deal, then a chat", kClient, kDeal + "sgl", "deal bonus, chat \"gl\""},
        {"collect, then the next deal", kClient, "xslt" + kDeal, "collect, deal bonus"},
        {"two deals", kClient, kDeal + kDeal, "deal bonus, deal bonus"},
        {"a pack that is no double pack", kClient, badDeal, "bad deal"},
    };
    for (const ReaderCase& c : cases) {
        Check(c);
    }
}

TEST(ProtocolReader, LeavesAnUnfinishedDealForTheNextRead) {
    struct Split {
        std::string bytes;
        std::string_view actions;
        std::size_t unfinished;
    };
    // Each case cuts off a deal: just its lead, 322 of 323 bytes, a start after a move, and a
    // start after a whole deal. In each the tail from the deal's lead on stays unfinished and
    // gives no action, so "hh30" plus 100 bytes reads as "play 3" with 100 held.
    const Split cases[] = {
        {"b", "", 1},
        {kDeal.substr(0, 322), "", 322},
        {"hh30" + kDeal.substr(0, 100), "play 3", 100},
        {kDeal + kDeal.substr(0, 5), "deal bonus", 5},
    };
    for (const Split& c : cases) {
        const Reading reading = ReadLanBytes(c.bytes, kClient);
        EXPECT_EQ(Summary(reading), c.actions);
        EXPECT_EQ(reading.unfinished.size(), c.unfinished);
        // Besides its size, the unfinished text must equal the read's own last bytes.
        EXPECT_EQ(reading.unfinished,
                  std::string_view(c.bytes).substr(c.bytes.size() - c.unfinished));
    }
}

TEST(ProtocolReader, OnlineSeatsAlsoReadTheEndOfTheGame) {
    struct SeatCase {
        std::string_view message;
        MoveReader reader;
        std::string_view action;
    };
    // ReadMove reads one message with a given reader. OnlineSeat reads "xend" as finish and takes
    // 20-byte records with "#" padding and a seat digit. The Client and Server readers describe
    // "xend" and an opening as "unknown 0".
    const SeatCase cases[] = {
        {"xend", MoveReader::OnlineSeat, "finish"},
        {"xend", MoveReader::Client, "unknown 0"},
        {"xslt", MoveReader::OnlineSeat, "collect"},
        {"h-00################1", MoveReader::OnlineSeat, "open peer-first"},
        {"hh20################2", MoveReader::OnlineSeat, "play 2"},
        {"h000", MoveReader::Server, "unknown 0"},
    };
    for (const SeatCase& c : cases) {
        EXPECT_EQ(Describe(ReadMove(c.message, c.reader)), c.action) << c.message;
    }
}

}  // namespace
}  // namespace falbrin::net

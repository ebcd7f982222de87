// Reading what a peer sent: one read of the socket becomes the ordered list of actions the
// receiving copy applies. On the local network a message has no frame: the receiver takes what
// one read returns as one message, except that a run of four-character move messages (those
// starting with "h" or "x") is split. The reader goes further than that where the meaning stays
// unambiguous, so that messages the network happened to join still arrive: after a move run, and
// after a complete 323-byte deal message, the rest of the read is read as the next message. A
// chat line, a handshake and an unknown message take the rest of the read.
//
// The reader is a pure function of the bytes and of the receiving side; it checks nothing
// against the deal (protocol_guard.h does that when an action is about to be applied) and keeps
// nothing between reads (protocol_stream.h joins a deal message split across two reads).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wire/protocol_deal.h"
#include "wire/protocol_roles.h"

namespace falbrin::net {

enum class ActionKind : std::uint8_t {
    Chat,               // "s": a chat line; text
    HandshakeRequest,   // the client's "zib3825connect1", read by a waiting server; text: name
    HandshakeReply,     // the server's "connect2", read by a waiting client; text: name
    Deal,               // "b": a deal to take over (client); deal
    BadDeal,            // a 323-byte "b" message whose pack is not the double pack
    OpenPlayOwnFirst,   // "h0": play opens and the receiver moves first (client, online)
    OpenPlayPeerFirst,  // "h-": play opens and the sender moves first (client, online)
    ExchangeSeven,      // "h7": ExchangeSeven (1)
    Declare,            // "hm": ScoreDeclaration (1), then ReturnTableCards (1, true)
    NoDeclaration,      // "hc": ReturnTableCards (1, false)
    PlayCard,           // "hh": PlayCard (1, position)
    LayCard,            // "hs": LayCardOnTable (1, position)
    CollectTrick,       // "xslt": CollectTrick (client, online)
    FinishGame,         // "xend": FinishGame (online)
    Abort,              // exactly "abort": dropped
    Unknown,            // bytes that match no message the receiver knows: ignored
    OpponentLeft,       // online table: the game server's "a" record
    OpponentTimeUp,     // online table: the game server's "T" record
};

/// One thing a peer asked for, in the order it arrived.
struct Action {
    ActionKind kind = ActionKind::Unknown;
    /// PlayCard and LayCard: the digit of character 3 (0..9); 0 also when the message has no
    /// third character or it is not a digit. protocol_guard.h checks it against the hand.
    int position = 0;
    /// Chat: the text; handshakes: the peer's name. UTF-8, control characters as "?".
    std::string text;
    /// Chat on the online table: the sender's seat from the record (0 when it has none).
    int seat = 0;
    /// Deal: the deal to take over.
    DealMessage deal;
    /// How many bytes of the read the message took.
    std::size_t length = 0;
    friend bool operator==(const Action&, const Action&) = default;
};

/// Whose move messages are read: the server knows only "h7", "hm", "hc", "hh" and "hs"; the
/// client also "h-", "h0" and "xslt"; a seat of the online table also "xend".
enum class MoveReader : std::uint8_t { Server, Client, OnlineSeat };

/// Step 1 of the move loop on one message: the action its first two characters (four for
/// "xslt" and "xend") name for that reader, or an Unknown action. length is left 0.
Action ReadMove(std::string_view message, MoveReader reader);

/// A deal message of at least 323 bytes read by position: a Deal action, or BadDeal when its pack
/// is not the double pack. length is 323.
Action DealAction(std::string_view message);

/// The receiving copy's side and handshake state when the read arrived.
struct ReaderContext {
    NetRole role = NetRole::None;
    LanLinkState link = LanLinkState::Idle;
};

/// What one read holds.
struct Reading {
    std::vector<Action> actions;
    /// A message cut off by the end of the read, whose rest comes with the next read: on the
    /// local network a deal message ("b" and fewer than 322 more bytes, on the client); on the
    /// online table also a record of fewer than 20 characters.
    std::string_view unfinished;
    /// Online table: the bytes ended with a deal record or the "#" padding that follows it (the
    /// next bytes may carry more of that padding).
    bool inDealPadding = false;

    /// Appends an action; unknown bytes next to unknown bytes extend that action.
    void Add(Action action);
};

/// Reads the bytes of one read of a local-network socket. Adjacent unknown bytes come as one
/// Unknown action.
Reading ReadLanBytes(std::string_view bytes, const ReaderContext& context);

/// True when a reader that takes one read as one message, splitting only runs of four-character
/// move messages, still tells `next` apart from `previous` when both arrive in one read: both are
/// such move messages. A sender leaves a pause between any other two messages.
bool ReaderSplits(std::string_view previous, std::string_view next);

/// The longest peer name kept, in characters: the sign-in window's longest name.
inline constexpr std::size_t kMaxPeerNameChars = 20;

/// Received text for the screen: Windows-1251 to UTF-8, control characters as "?".
std::string ReceivedText(std::string_view cp1251);

/// One line of text for logs and tests ("play 3", "chat \"hi\"", "deal 7h 7h ...").
std::string Describe(const Action& action);

}  // namespace falbrin::net

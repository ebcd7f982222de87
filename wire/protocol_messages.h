// The messages two copies exchange in a local-network game, built byte for byte. Every message is
// 8-bit text with no length prefix, terminator or line end; card codes travel as their two
// Windows-1251 bytes, names and chat texts are converted from the program's UTF-8 to Windows-1251
// (a character the code page lacks becomes "?"), digits are ASCII. The deal message has its own
// module (protocol_deal.h); the reader of received bytes is protocol_reader.h.
#pragma once

#include <string>
#include <string_view>

#include "game/network_peer.h"

namespace falbrin::net {

/// The game identifier of the handshake: this game's number as two digits.
inline constexpr std::string_view kGameIdDigits = "38";
/// The constant of the handshake that follows the game identifier.
inline constexpr std::string_view kHandshakeConstant = "25";
/// "zib" + game identifier + constant + "connect1": the client's handshake before its name.
inline constexpr std::string_view kHandshakePrefix = "zib3825connect1";
/// The server's answer to an accepted handshake, before its name.
inline constexpr std::string_view kHandshakeReplyPrefix = "connect2";

/// Opens play: the receiver of the message moves first (sent in state OpponentToMove).
inline constexpr std::string_view kOpenPlayReceiverFirst = "h000";
/// Opens play: the sender of the message moves first (sent in state OwnMove).
inline constexpr std::string_view kOpenPlaySenderFirst = "h-00";
/// The laid-out cards form a declaration: score it and take the cards back.
inline constexpr std::string_view kDeclareMessage = "hm00";
/// The laid-out cards form no declaration: take them back.
inline constexpr std::string_view kNoDeclarationMessage = "hc00";
/// The seven of trumps replaces the face-up trump card.
inline constexpr std::string_view kExchangeSevenMessage = "h700";
/// The finished trick is collected.
inline constexpr std::string_view kCollectTrickMessage = "xslt";
/// A message nobody in this program sends; a received one is dropped.
inline constexpr std::string_view kAbortMessage = "abort";

/// The first byte of a chat line and of the deal message.
inline constexpr char kChatLead = 's';
inline constexpr char kDealLead = 'b';

/// The lowest and highest hand position a move message can carry (one digit).
inline constexpr int kFirstHandPosition = 1;
inline constexpr int kLastHandPosition = 9;

/// The client's handshake: "zib", "38", "25", "connect1" and the player's name.
std::string HandshakeMessage(std::string_view playerName);
/// The server's answer to an accepted handshake: "connect2" and the player's name.
std::string HandshakeReplyMessage(std::string_view playerName);
/// Opens play on the peer: "h000" when the peer moves first, "h-00" when the sender does.
std::string OpenPlayMessage(bool receiverMovesFirst);
/// The human plays the card at a hand position (1..9): "hh", the digit, "0".
std::string PlayCardMessage(int position);
/// The human lays the card at a hand position (1..9) out for a declaration: "hs", digit, "0".
std::string LayCardMessage(int position);
/// A chat line: "s" and the text.
std::string ChatMessage(std::string_view text);

/// The online seat 1 asks the game server for the next deal.
inline constexpr std::string_view kNextDealMessage = "bnext";
/// The online seat 1 shows the final result.
inline constexpr std::string_view kFinishGameMessage = "xend";
/// The online result record: "o", seat 1's result and seat 2's, each a decimal number with a
/// leading "-" when negative, left-padded with blanks to five characters.
std::string GameResultMessage(int seat1Result, int seat2Result);

/// The bytes of what the deal flow tells the peer: the one place where the rules' messages
/// become the protocol's texts ("hh30", "h000", "xslt", ...).
std::string EncodeGameMessage(const game::GameMessage& message);

}  // namespace falbrin::net

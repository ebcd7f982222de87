/*
 * Builds the outgoing protocol messages. The handshake and its reply are a fixed prefix followed
 * by the player name passed through ToCp1251. A chat message is the chat lead character followed
 * by the converted text. Card moves are a two-letter kind, the hand position as one digit, and a
 * trailing "0". Open-play picks one of two fixed strings.
 */
#include "net/protocol_messages.h"

#include <cassert>

#include "common/cp1251.h"
#include "records/file_marker.h"

namespace falbrin::net {

namespace {

// The handshake carries the game's number as two digits.
static_assert(records::kGameId >= 10 && records::kGameId <= 99);
// These checks fail the build if the digit constants or the handshake prefix stop matching
// records::kGameId.
static_assert(kGameIdDigits[0] - '0' == records::kGameId / 10 &&
              kGameIdDigits[1] - '0' == records::kGameId % 10);
static_assert(kHandshakePrefix.substr(3, 2) == kGameIdDigits &&
              kHandshakePrefix.substr(5, 2) == kHandshakeConstant);

// A move message with a hand position: the two letters, the position's digit, "0".
std::string PositionMessage(std::string_view kind, int position) {
    assert(position >= kFirstHandPosition && position <= kLastHandPosition);
    std::string message(kind);
    // The position becomes one character; for example, position 3 gives "hh30" from
    // PlayCardMessage.
    message += static_cast<char>('0' + position);
    message += '0';
    return message;
}

}  // namespace

std::string HandshakeMessage(std::string_view playerName) {
    return std::string(kHandshakePrefix) + ToCp1251(playerName);
}

std::string HandshakeReplyMessage(std::string_view playerName) {
    return std::string(kHandshakeReplyPrefix) + ToCp1251(playerName);
}

std::string OpenPlayMessage(bool receiverMovesFirst) {
    return std::string(receiverMovesFirst ? kOpenPlayReceiverFirst : kOpenPlaySenderFirst);
}

std::string PlayCardMessage(int position) {
    return PositionMessage("hh", position);
}

std::string LayCardMessage(int position) {
    return PositionMessage("hs", position);
}

std::string ChatMessage(std::string_view text) {
    return kChatLead + ToCp1251(text);
}

}  // namespace falbrin::net

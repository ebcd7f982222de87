/*
 * Builds the exact bytes of each local-network message. Handshakes and chat put text converted
 * from UTF-8 to Windows-1251 after a fixed prefix with no separator or terminator. Card moves
 * carry a single-digit hand position between two letters and a closing "0". EncodeGameMessage maps
 * each kind of the deal flow's message to one of these builders or fixed texts. The compile-time
 * checks keep the handshake prefix in step with the game number.
 */
#include "wire/protocol_messages.h"

#include <cassert>

#include "common/cp1251.h"
#include "wire/game_number.h"
#include "wire/table_record.h"

namespace falbrin::net {

namespace {

// The handshake carries the game's number as two digits.
static_assert(net::kGameNumber >= 10 && net::kGameNumber <= 99);
// With game number 38, the digits must be "3" and "8", and they must sit at offsets 3 and 4 of
// "zib3825connect1", followed by "25".
static_assert(kGameIdDigits[0] - '0' == net::kGameNumber / 10 &&
              kGameIdDigits[1] - '0' == net::kGameNumber % 10);
static_assert(kHandshakePrefix.substr(3, 2) == kGameIdDigits &&
              kHandshakePrefix.substr(5, 2) == kHandshakeConstant);

// A move message with a hand position: the two letters, the position's digit, "0".
std::string PositionMessage(std::string_view kind, int position) {
    // A hand position fits in one digit only for 1..9; the assert checks this only in builds with
    // asserts enabled.
    assert(position >= kFirstHandPosition && position <= kLastHandPosition);
    std::string message(kind);
    // Position 3 with "hh" gives "hh30".
    message += static_cast<char>('0' + position);
    message += '0';
    return message;
}

}  // namespace

std::string HandshakeMessage(std::string_view playerName) {
    // The name follows the prefix directly; the reader takes the rest of the read as the name.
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
    // The chat text has no end mark, so the receiver reads everything after "s" in the read as the
    // text.
    return kChatLead + ToCp1251(text);
}

std::string GameResultMessage(int seat1Result, int seat2Result) {
    return ResultMessage({seat1Result, seat2Result});
}

std::string EncodeGameMessage(const game::GameMessage& message) {
    using Kind = game::GameMessage::Kind;
    switch (message.kind) {
        case Kind::OpenPlay:
            return OpenPlayMessage(message.receiverMovesFirst);
        case Kind::PlayCard:
            return PlayCardMessage(message.position);
        case Kind::LayCard:
            return LayCardMessage(message.position);
        case Kind::Declare:
            return std::string(kDeclareMessage);
        case Kind::NoDeclaration:
            return std::string(kNoDeclarationMessage);
        case Kind::ExchangeSeven:
            return std::string(kExchangeSevenMessage);
        case Kind::CollectTrick:
            return std::string(kCollectTrickMessage);
        case Kind::NextDeal:
            return std::string(kNextDealMessage);
        case Kind::FinishGame:
            return std::string(kFinishGameMessage);
        case Kind::GameResult:
            return GameResultMessage(message.seat1Result, message.seat2Result);
    }
    // A kind outside the listed enumerators gives an empty message.
    return {};
}

}  // namespace falbrin::net

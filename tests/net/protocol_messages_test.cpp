/*
 * Each message builder, and EncodeGameMessage for what the deal flow sends, is compared with the
 * exact bytes expected on the wire. Moves are four bytes where a card's slot travels as one digit,
 * 1..9, in the third byte. Names and chat text are converted to a single-byte code page, where any
 * letter it lacks becomes "?" and an empty text leaves only the fixed prefix.
 */
#include "wire/protocol_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace falbrin::net {
namespace {

TEST(ProtocolMessages, AreBuiltByteForByte) {
    using Message = game::GameMessage;
    using Kind = Message::Kind;
    // Each case pairs a name for the failure message with the built text and the expected wire
    // bytes.
    struct Case {
        std::string_view name;
        std::string built;
        std::string wire;
    };
    // The flow cases must give the same bytes as the direct builders. A result is "o" followed by
    // two numbers, each right-aligned in five characters: 60 becomes "   60" and -1040 fills all
    // five as "-1040".
    const Case cases[] = {
        {"handshake", HandshakeMessage("Anna"), "zib3825connect1Anna"},
        {"handshake, empty name", HandshakeMessage(""), "zib3825connect1"},
        {"handshake, Cyrillic name", HandshakeMessage("Иван"), "zib3825connect1\xC8\xE2\xE0\xED"},
        {"reply", HandshakeReplyMessage("Boris"), "connect2Boris"},
        {"reply, letter the code page lacks", HandshakeReplyMessage("Zoë"), "connect2Zo?"},
        {"open, receiver first", OpenPlayMessage(true), "h000"},
        {"open, sender first", OpenPlayMessage(false), "h-00"},
        {"play first", PlayCardMessage(1), "hh10"},
        {"play eighth", PlayCardMessage(8), "hh80"},
        {"play passing ninth", PlayCardMessage(9), "hh90"},
        {"lay", LayCardMessage(3), "hs30"},
        {"declare", std::string(kDeclareMessage), "hm00"},
        {"no declaration", std::string(kNoDeclarationMessage), "hc00"},
        {"exchange seven", std::string(kExchangeSevenMessage), "h700"},
        {"collect", std::string(kCollectTrickMessage), "xslt"},
        {"chat", ChatMessage("Hi!"), "sHi!"},
        {"chat, Russian", ChatMessage("Привет"), "s\xCF\xF0\xE8\xE2\xE5\xF2"},
        {"chat, Chinese", ChatMessage("你好 ok"), "s?? ok"},
        {"chat, empty", ChatMessage(""), "s"},
        // What the deal flow tells the peer, through the one encoder.
        {"flow: open, receiver first", EncodeGameMessage(Message::Open(true)), "h000"},
        {"flow: open, sender first", EncodeGameMessage(Message::Open(false)), "h-00"},
        {"flow: play", EncodeGameMessage(Message::Play(4)), "hh40"},
        {"flow: lay", EncodeGameMessage(Message::Lay(7)), "hs70"},
        {"flow: declare", EncodeGameMessage(Message::Of(Kind::Declare)), "hm00"},
        {"flow: no declaration", EncodeGameMessage(Message::Of(Kind::NoDeclaration)), "hc00"},
        {"flow: exchange", EncodeGameMessage(Message::Of(Kind::ExchangeSeven)), "h700"},
        {"flow: collect", EncodeGameMessage(Message::Of(Kind::CollectTrick)), "xslt"},
        {"flow: next deal", EncodeGameMessage(Message::Of(Kind::NextDeal)), "bnext"},
        {"flow: finish", EncodeGameMessage(Message::Of(Kind::FinishGame)), "xend"},
        {"flow: result", EncodeGameMessage(Message::Result(60, -60)), "o   60  -60"},
        {"flow: result, wide", EncodeGameMessage(Message::Result(-1040, 1040)), "o-1040 1040"},
    };
    // Each case is compared as a whole string, so a stray or missing byte anywhere fails it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.wire) << c.name;
    }
}

}  // namespace
}  // namespace falbrin::net

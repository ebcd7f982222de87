#include "net/protocol_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace falbrin::net {
namespace {

TEST(ProtocolMessages, AreBuiltByteForByte) {
    struct Case {
        std::string_view name;
        std::string built;
        std::string wire;
    };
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.wire) << c.name;
    }
}

}  // namespace
}  // namespace falbrin::net

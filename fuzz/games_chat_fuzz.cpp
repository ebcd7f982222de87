// The games chat's notice file and text rules on arbitrary bytes: a notice read and written
// again reads back the same, a safe text keeps its length and holds only allowed characters,
// and a passport check never passes a text with a forbidden character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/games_chat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace falbrin::net;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const ChatNotice notice = ReadChatNotice(input);
    if (ReadChatNotice(WriteChatNotice(notice)) != notice) {
        std::abort();
    }
    const std::string safe = ChatSafeText(input);
    if (safe.size() != input.size()) {
        std::abort();
    }
    for (const char c : safe) {
        if (!IsChatCharacter(static_cast<unsigned char>(c))) {
            std::abort();
        }
    }
    if (CheckPassportText(input, kPassportCityLimit) != PassportText::Invalid && safe != input) {
        std::abort();
    }
    return 0;
}

// The games chat's notice file and stamps on arbitrary bytes: a notice read and written again
// reads back the same, and a stamp holds only the characters a board takes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "client/games_chat.h"
#include "records/passport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace falbrin::net;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const ChatNotice notice = ReadChatNotice(input);
    if (ReadChatNotice(WriteChatNotice(notice)) != notice) {
        std::abort();
    }
    const std::size_t half = size / 2;
    for (const char c : ChatStamp(input.substr(0, half), input.substr(half))) {
        if (!falbrin::records::IsAllowedTextByte(c)) {
            std::abort();
        }
    }
    return 0;
}

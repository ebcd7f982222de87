// What the service's operation files share: the markers, numbers as words and the nick rule.
#pragma once

#include <string>
#include <string_view>

#include "service/nick_look.h"
#include "wire/web_reply.h"

namespace falbrin::service {

inline constexpr std::size_t kMinNickLength = 2;
inline constexpr std::string_view kFreeSeat = "X";

inline std::string Ok() {
    return std::string(net::kReplyOk);
}
inline std::string No() {
    return std::string(net::kReplyNo);
}
inline std::string Num(long long n) {
    return std::to_string(n);
}

/// A nick an account or a seat may have: two bytes at least (also as it looks), not the free
/// seat's mark, no "#".
inline bool ValidNick(std::string_view nick) {
    return nick.size() >= kMinNickLength && NickLook(nick).size() >= kMinNickLength &&
           nick != kFreeSeat && nick.find('#') == nick.npos;
}

}  // namespace falbrin::service

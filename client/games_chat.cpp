/*
 * Parses and writes the chat's notice file and counts timer ticks. Lines may end in LF or CR LF
 * and read alike.
 */
#include "client/games_chat.h"

#include <charconv>

#include "records/passport.h"

namespace falbrin::net {

namespace {

// An empty text, or one without LF, yields all of it and leaves text empty, so missing lines read
// as empty.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

std::string ChatStamp(std::string_view time, std::string_view date, std::string_view gameName) {
    std::string stamp(time);
    stamp += '_';
    stamp += date;
    stamp += '_';
    stamp += gameName;
    return records::BoardText(stamp);
}

ChatNotice ReadChatNotice(std::string_view text) {
    ChatNotice notice;
    const std::string_view first = NextLine(text);
    long long seen = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), seen);
    // The whole line must be a number: "12x" or an empty line gives 0, not the default 1.
    notice.newestSeen = error == std::errc{} && end == first.data() + first.size() ? seen : 0;
    notice.lastAtBottom = NextLine(text) == "1";
    notice.openOnNew = NextLine(text) == "1";
    return notice;
}

std::string WriteChatNotice(const ChatNotice& notice) {
    return std::to_string(notice.newestSeen) + "\r\n" + (notice.lastAtBottom ? "1" : "0") + "\r\n" +
           (notice.openOnNew ? "1" : "0") + "\r\n";
}

int ChatRow(int k, bool lastAtBottom) {
    // With the newest at the bottom, k = 1 lands in row 10 and k = 10 in row 1.
    return lastAtBottom ? 11 - k : k;
}

bool ChatCheckCounter::Tick(bool newChatPending) {
    // While new messages wait, the count stays where it is.
    if (newChatPending) {
        return false;
    }
    if (++ticks_ < kTicksBetweenChecks) {
        return false;
    }
    ticks_ = 0;
    return true;
}

}  // namespace falbrin::net

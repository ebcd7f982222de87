/*
 * Checks and cleans Windows-1251 chat and passport text byte by byte against one small alphabet:
 * Latin letters, digits, Cyrillic letters and eight punctuation marks. ChatSafeText and ChatStamp
 * replace any other byte with an underscore, while CheckPassportText rejects such a byte and tells
 * a Cyrillic-only text from a mixed one. The chat notice is read from and written as three
 * CRLF-ended lines. ChatCheckCounter paces the chat checks by counting ticks.
 */
#include "net/games_chat.h"

#include <charconv>

namespace falbrin::net {

namespace {

// Windows-1251 bytes of the Cyrillic letters.
constexpr unsigned char kCyrillicA = 0xC0;  // А; А..я run to 0xFF
constexpr unsigned char kCapitalYo = 0xA8;  // Ё
constexpr unsigned char kSmallYo = 0xB8;    // ё

// Every byte from the first capital letter up to 0xFF counts; Ё and ё lie below that run and are
// matched alone.
bool IsCyrillic(unsigned char byte) {
    return byte >= kCyrillicA || byte == kCapitalYo || byte == kSmallYo;
}

bool IsLatinOrDigit(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9');
}

// Returns the text up to the next newline and moves the text past that newline; with no newline
// the whole rest is the line and the text becomes empty, so a missing line reads as empty. A
// trailing carriage return is dropped, so CRLF and LF lines read alike.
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

bool IsChatCharacter(unsigned char byte) {
    if (IsLatinOrDigit(byte) || IsCyrillic(byte)) {
        return true;
    }
    switch (byte) {
        case '!':
        case '(':
        case ')':
        case ',':
        case '-':
        case '.':
        case '@':
        case '_':
            return true;
        default:
            return false;
    }
}

// Each byte maps to one byte, so the length is kept: "a b" becomes "a_b".
std::string ChatSafeText(std::string_view cp1251) {
    std::string out(cp1251);
    for (char& c : out) {
        if (!IsChatCharacter(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return out;
}

PassportText CheckPassportText(std::string_view cp1251, std::size_t limit) {
    // The size is checked before the bytes: a text of fewer than two bytes or more than limit
    // bytes is Invalid.
    if (cp1251.size() < 2 || cp1251.size() > limit) {
        return PassportText::Invalid;
    }
    bool cyrillicOnly = true;
    for (const char c : cp1251) {
        const auto byte = static_cast<unsigned char>(c);
        if (!IsChatCharacter(byte)) {
            return PassportText::Invalid;
        }
        // A single Latin letter, digit or punctuation mark makes the text Latin: "Ив1" gives
        // Latin.
        cyrillicOnly = cyrillicOnly && IsCyrillic(byte);
    }
    return cyrillicOnly ? PassportText::Cyrillic : PassportText::Latin;
}

std::string ChatStamp(std::string_view time, std::string_view date, std::string_view gameName) {
    std::string stamp(time);
    stamp += '_';
    stamp += date;
    stamp += '_';
    stamp += gameName;
    // The whole stamp is cleaned, so a colon in the time or a space in the game name becomes an
    // underscore.
    return ChatSafeText(stamp);
}

ChatNotice ReadChatNotice(std::string_view text) {
    ChatNotice notice;
    const std::string_view first = NextLine(text);
    long long seen = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), seen);
    // The first line counts only when all of it parses as a number; "12x", " 12" or an empty line
    // give 0.
    notice.newestSeen = error == std::errc{} && end == first.data() + first.size() ? seen : 0;
    // Only a line of exactly "1" is true; any other line, or a missing one, reads as false.
    notice.lastAtBottom = NextLine(text) == "1";
    notice.openOnNew = NextLine(text) == "1";
    return notice;
}

std::string WriteChatNotice(const ChatNotice& notice) {
    return std::to_string(notice.newestSeen) + "\r\n" + (notice.lastAtBottom ? "1" : "0") + "\r\n" +
           (notice.openOnNew ? "1" : "0") + "\r\n";
}

// With the last message at the bottom the order is reversed: k = 1 gives row 10, k = 10 gives row
// 1.
int ChatRow(int k, bool lastAtBottom) {
    return lastAtBottom ? 11 - k : k;
}

bool ChatCheckCounter::Tick(bool newChatPending) {
    // While new chat is pending the tick count stands still and resumes from there afterwards.
    if (newChatPending) {
        return false;
    }
    // Returns true once every kTicksBetweenChecks ticks and starts counting again from zero.
    if (++ticks_ < kTicksBetweenChecks) {
        return false;
    }
    ticks_ = 0;
    return true;
}

}  // namespace falbrin::net

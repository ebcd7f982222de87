/*
 * Decides which characters a posted text may hold and grades passport and account texts for their
 * lamps. Every check first converts the UTF-8 text to Windows-1251, so each character is one byte
 * and is judged by IsAllowedTextByte. CheckPassportText gathers the length, allowed and Cyrillic
 * flags, and the lamp functions map those flags to colours by their own rules. BoardText applies
 * the same byte test, replacing instead of rejecting.
 */
#include "records/passport.h"

#include "common/cp1251.h"

namespace falbrin::records {

namespace {

constexpr char kReplacementByte = '_';
// Windows-1251: "Ё", "ё", and "А" to "я" from 0xC0 to 0xFF.
constexpr unsigned char kCapitalYo = 0xA8;
constexpr unsigned char kSmallYo = 0xB8;
constexpr unsigned char kFirstCyrillic = 0xC0;

bool IsCyrillicByte(char cp1251) {
    const auto byte = static_cast<unsigned char>(cp1251);
    // Bytes 0x80 to 0xBF other than the two forms of "Ё" are not counted as Cyrillic.
    return byte == kCapitalYo || byte == kSmallYo || byte >= kFirstCyrillic;
}

bool IsLatinOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsAllowedTextByte(char cp1251) {
    if (IsLatinOrDigit(cp1251) || IsCyrillicByte(cp1251)) {
        return true;
    }
    // The blank and any punctuation not listed fall to default and are refused.
    switch (cp1251) {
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

bool IsAllowedTextCharacter(std::string_view utf8Character) {
    const std::string bytes = ToCp1251(utf8Character);
    // A character that converts to no byte or to several is refused as well.
    return bytes.size() == 1 && IsAllowedTextByte(bytes[0]);
}

std::string BoardText(std::string_view utf8) {
    // Refused bytes are replaced, not dropped, so the length stays the same: "Ivan Petrov" becomes
    // "Ivan_Petrov".
    std::string bytes = ToCp1251(utf8);
    for (char& c : bytes) {
        if (!IsAllowedTextByte(c)) {
            c = kReplacementByte;
        }
    }
    return bytes;
}

PassportTextCheck CheckPassportText(std::string_view utf8, std::size_t limit) {
    // One byte a character in Windows-1251; a character it has no byte for becomes "?", which is
    // not allowed, so the count stays a count of characters.
    const std::string bytes = ToCp1251(utf8);
    PassportTextCheck check;
    bool allAllowed = true;
    bool allCyrillic = true;
    for (const char c : bytes) {
        allAllowed = allAllowed && IsAllowedTextByte(c);
        const bool cyrillic = IsCyrillicByte(c);
        check.hasCyrillic = check.hasCyrillic || cyrillic;
        allCyrillic = allCyrillic && cyrillic;
    }
    // The length is counted in bytes, which are characters here: "Ян" passes with limit 12, and a
    // one-character text fails. "Иван" is then Cyrillic only and "Ivan2" is not.
    check.valid = bytes.size() >= 2 && bytes.size() <= limit && allAllowed;
    // Requiring valid keeps an empty text out, since the loop never runs and leaves allCyrillic
    // true.
    check.cyrillicOnly = check.valid && allCyrillic;
    return check;
}

std::string_view LampPicture(Lamp lamp) {
    switch (lamp) {
        case Lamp::Green:
            return "LampG24";
        case Lamp::Yellow:
            return "LampY24";
        case Lamp::Red:
            // Red breaks out to the shared return, which also serves a value outside the three.
            break;
    }
    return "LampR24";
}

Lamp PassportLamp(std::string_view utf8, std::size_t limit) {
    const PassportTextCheck check = CheckPassportText(utf8, limit);
    if (!check.valid) {
        return Lamp::Red;
    }
    return check.cyrillicOnly ? Lamp::Green : Lamp::Yellow;
}

Lamp AccountFieldLamp(AccountField field, std::string_view utf8) {
    // Nick and Password share 12; City gets 15 and EMail 30.
    std::size_t limit = kPassportNickLength;  // the nick and the password: 12
    if (field == AccountField::City) {
        limit = kAccountCityLength;
    } else if (field == AccountField::EMail) {
        limit = kAccountEMailLength;
    }
    const PassportTextCheck check = CheckPassportText(utf8, limit);
    if (!check.valid) {
        return Lamp::Red;
    }
    if (check.hasCyrillic) {
        // This rule is the reverse of PassportLamp, where a purely Cyrillic text is green.
        return field == AccountField::City ? Lamp::Yellow : Lamp::Red;
    }
    // By here every byte is allowed and none is Cyrillic, so all are ASCII and utf8.size() counts
    // characters: "abc" is red, "abcd" passes.
    if (field == AccountField::Password && utf8.size() < kShortestPassword) {
        return Lamp::Red;
    }
    if (field == AccountField::EMail) {
        const std::size_t at = utf8.find('@');
        // Only the first "@" is checked: "@x.ru" and "a@" are red, "a@b" is green.
        if (at == std::string_view::npos || at == 0 || at + 1 == utf8.size()) {
            return Lamp::Red;
        }
    }
    return Lamp::Green;
}

bool IsPassportUsable(std::string_view nick, std::string_view city) {
    return CheckPassportText(nick, kPassportNickLength).valid &&
           CheckPassportText(city, kPassportCityLength).valid;
}

}  // namespace falbrin::records

#include "service/nick_look.h"

#include <array>

namespace falbrin::service {

namespace {

constexpr char kGap = '_';

// Windows-1251 Cyrillic letters drawn like a Latin letter (after folding to lower case), and the
// Latin letter they become.
constexpr std::array<std::pair<unsigned char, char>, 13> kCyrillicLookAlikes{{
    {0xE0, 'a'},  // а
    {0xE2, 'b'},  // в (capital В is drawn as B)
    {0xE5, 'e'},  // е
    {0xB8, 'e'},  // ё
    {0xEA, 'k'},  // к
    {0xEC, 'm'},  // м
    {0xED, 'h'},  // н (capital Н is drawn as H)
    {0xEE, 'o'},  // о
    {0xF0, 'p'},  // р
    {0xF1, 'c'},  // с
    {0xF2, 't'},  // т
    {0xF3, 'y'},  // у
    {0xF5, 'x'},  // х
}};

char LowerCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<char>(c - 'A' + 'a');
    }
    if (c >= 0xC0 && c <= 0xDF) {  // Cyrillic capitals
        return static_cast<char>(c + 0x20);
    }
    if (c == 0xA8) {  // Ё
        return static_cast<char>(0xB8);
    }
    return static_cast<char>(c);
}

char Letter(unsigned char c) {
    const char lower = LowerCase(c);
    for (const auto& [cyrillic, latin] : kCyrillicLookAlikes) {
        if (static_cast<unsigned char>(lower) == cyrillic) {
            return latin;
        }
    }
    switch (lower) {
        case '0':
            return 'o';
        case '1':
        case 'i':
            return 'l';
        default:
            return lower;
    }
}

}  // namespace

std::string NickLook(std::string_view nick) {
    std::string look;
    for (const char c : nick) {
        if (c == ' ' || c == kGap) {
            if (!look.empty() && look.back() != kGap) {
                look += kGap;
            }
            continue;
        }
        look += Letter(static_cast<unsigned char>(c));
    }
    while (!look.empty() && look.back() == kGap) {
        look.pop_back();
    }
    return look;
}

}  // namespace falbrin::service

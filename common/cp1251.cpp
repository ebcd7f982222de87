#include "common/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace falbrin {

namespace {

constexpr unsigned kFirstHighByte = 0x80;
constexpr std::size_t kHighBytes = 128;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

// The characters of bytes 0x80..0xFF.
constexpr std::array<char16_t, kHighBytes> kHighCharacters{
    // 0x80
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  //
    // 0x90 (0x98 is unassigned and kept as the C1 control of the same number)
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  //
    // 0xA0
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  //
    // 0xB0
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  //
    // 0xC0..0xFF: the Cyrillic capitals and small letters А..я in alphabet order
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  //
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  //
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  //
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  //
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  //
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  //
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  //
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  //
};

using Mapping = std::pair<char16_t, unsigned char>;

// The same table sorted by character, for the way back.
constexpr std::array<Mapping, kHighBytes> kByCharacter = [] {
    std::array<Mapping, kHighBytes> m{};
    for (std::size_t i = 0; i < kHighBytes; ++i) {
        m[i] = {kHighCharacters[i], static_cast<unsigned char>(kFirstHighByte + i)};
    }
    std::sort(m.begin(), m.end());
    return m;
}();

char ByteOf(char32_t c) {
    if (c < kFirstHighByte) {
        return static_cast<char>(c);
    }
    const auto it = std::lower_bound(kByCharacter.begin(), kByCharacter.end(), c,
                                     [](const Mapping& m, char32_t v) { return m.first < v; });
    if (it != kByCharacter.end() && it->first == c) {
        return static_cast<char>(it->second);
    }
    return kUnmappableByte;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one UTF-8 character at text[i] and advances i past it. A malformed sequence yields
// nothing and advances past its longest well-formed start (at least the lead byte), so that
// each broken piece costs one replacement.
bool NextCodePoint(std::string_view text, std::size_t& i, char32_t& c) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        c = lead;
        return true;
    }
    int length = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
        c = lead & 0x07;
    } else {
        return false;
    }
    for (int k = 1; k < length; ++k) {
        if (i >= text.size()) {
            return false;
        }
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        const char32_t extended = (c << 6) | (next & 0x3F);
        // Overlong forms, surrogates and values past U+10FFFF are refused as soon as the
        // second byte shows them; that byte is then left for the next character.
        if (k == 1) {
            const char32_t shift = 6 * static_cast<char32_t>(length - 2);
            const char32_t top = extended << shift;
            const char32_t top_max = top | ((char32_t{1} << shift) - 1);
            if (top_max < lowest || top > kMaxCodePoint || (top >= 0xD800 && top <= 0xDFFF)) {
                return false;
            }
        }
        c = extended;
        ++i;
    }
    return true;
}

}  // namespace

std::string ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        out += NextCodePoint(utf8, i, c) ? ByteOf(c) : kUnmappableByte;
    }
    return out;
}

std::string FromCp1251(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (const char ch : cp1251) {
        const auto b = static_cast<unsigned char>(ch);
        AppendUtf8(out, b < kFirstHighByte ? b : kHighCharacters[b - kFirstHighByte]);
    }
    return out;
}

}  // namespace falbrin

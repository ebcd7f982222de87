/*
 * Tests the conversion between UTF-8 and Windows-1251. FromCp1251 turns each byte into its UTF-8
 * character, and ToCp1251 turns text back into bytes. Every byte from 0x00 to 0xFF must come back
 * unchanged after both conversions. Characters that have no byte, and malformed UTF-8, become '?'.
 */
#include "common/cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace falbrin {
namespace {

// Builds a byte string from integers, so that byte values above 0x7F can be written in a case.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) {
        s += static_cast<char>(v);
    }
    return s;
}

// Bytes 0x80..0xFF in order, as another converter of the code page writes them (0x98, which the
// code page leaves unassigned, as U+0098).
constexpr std::string_view kHighHalf =
    "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";

// The 128 high bytes are checked as one run in both directions, so a single wrong entry shows as a
// mismatch.
TEST(Cp1251, EveryHighByteHasItsCharacter) {
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b) {
        high += static_cast<char>(b);
    }
    EXPECT_EQ(FromCp1251(high), kHighHalf);
    EXPECT_EQ(ToCp1251(kHighHalf), high);
}

// The run starts at 0, so the NUL byte and all of ASCII are checked too.
TEST(Cp1251, EveryByteSurvivesTheWayThereAndBack) {
    for (int b = 0; b <= 0xFF; ++b) {
        // The string is built with a length, so a zero byte still counts as one character.
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(ToCp1251(FromCp1251(one)), one) << "byte " << b;
    }
}

// A well-formed character that has no byte in the code page gives a single '?'.
TEST(Cp1251, EncodesTextAndReplacesWhatItCannot) {
    struct Case {
        std::string_view name;
        std::string utf8;
        std::string cp1251;
    };
    const Case cases[] = {
        {"ascii", "Falbrin 38\r\n", "Falbrin 38\r\n"},
        {"russian", "Фальбрин", Bytes({0xD4, 0xE0, 0xEB, 0xFC, 0xE1, 0xF0, 0xE8, 0xED})},
        {"card codes", "Вч Тп 1б", Bytes({0xC2, 0xF7, ' ', 0xD2, 0xEF, ' ', '1', 0xE1})},
        {"no byte for chinese", "中文", "??"},
        {"no byte for a four-byte character", "a\U0001F0A1b", "a?b"},
        {"no byte for a latin accent", "Čeština", "?e?tina"},
        {"lone continuation byte", Bytes({'a', 0x80, 'b'}), "a?b"},
        {"truncated at the end", Bytes({'a', 0xD0}), "a?"},
        {"truncated before ascii", Bytes({0xE2, 0x82, 'A'}), "?A"},
        {"overlong slash", Bytes({0xC0, 0xAF}), "??"},
        {"overlong three-byte", Bytes({0xE0, 0x80, 0x80}), "???"},
        {"surrogate", Bytes({0xED, 0xA0, 0x80}), "???"},
        {"past U+10FFFF", Bytes({0xF4, 0x90, 0x80, 0x80}), "????"},
        {"invalid lead", Bytes({0xFF, 'x'}), "?x"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToCp1251(c.utf8), c.cp1251) << c.name;
    }
}

}  // namespace
}  // namespace falbrin

/*
 * Checks that EscapedText puts any byte string on one printable line. Line breaks and tabs become
 * backslash letters, other control bytes and 0x7F become two-digit uppercase hex, and the
 * backslash is doubled. Bytes from 0x80 up pass unchanged unless the second argument asks for hex.
 */
#include "tools/cli/escaped_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace falbrin::cli {
namespace {

using namespace std::string_literals;

TEST(EscapedText, KeepsAValueOnOneLineAndCanBeUndone) {
    struct Case {
        std::string text;
        std::string_view escaped;
    };
    const Case cases[] = {
        {"plain text, 100%", "plain text, 100%"},
        {"two\nlines", "two\\nlines"},
        {"cr lf\r\n", "cr lf\\r\\n"},
        {"a\tb", "a\\tb"},
        // The backslash is doubled, so an escaped text cannot be mistaken for an escape.
        {"C:\\Games\\n", "C:\\\\Games\\\\n"},
        {"nul\0bell\a"s, "nul\\x00bell\\x07"},
        {"\x1b[31m\x1f\x7f", "\\x1B[31m\\x1F\\x7F"},
        // UTF-8 text (bytes from 0x80 up) is not touched.
        {"Пётр Ш.", "Пётр Ш."},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapedText(c.text), c.escaped) << c.escaped;
    }
}

TEST(EscapedText, RawProtocolBytesAreWrittenInHex) {
    // With the second argument set, 0xF7 and 0xC8 are written in hex, while letters, digits and
    // the doubled backslash stay as before.
    EXPECT_EQ(EscapedText("b7\xF7\xC8\\", true), "b7\\xF7\\xC8\\\\");
    EXPECT_EQ(EscapedText("hh30", true), "hh30");
}

TEST(EscapedText, NoControlByteSurvives) {
    for (int byte = 0; byte < 0x100; ++byte) {
        const std::string escaped = EscapedText(std::string(1, static_cast<char>(byte)));
        for (const char c : escaped) {
            const auto u = static_cast<unsigned char>(c);
            EXPECT_TRUE(u >= 0x20 && u != 0x7F) << "byte " << byte;
        }
    }
}

}  // namespace
}  // namespace falbrin::cli

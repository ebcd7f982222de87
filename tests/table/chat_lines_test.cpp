// The table chat strip's lines: the seat colours, the four-line window, and the shortening of a
// line wider than the strip (a fixed-width measure stands in for the font).
#include <gtest/gtest.h>

#include <string>

#include "table/chat_lines.h"

namespace falbrin::table {
namespace {

// Every character (not byte) is 10 units wide.
int TenPerCharacter(std::string_view text) {
    int characters = 0;
    for (const char c : text) {
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return characters * 10;
}

TEST(ChatLines, SeatColours) {
    EXPECT_EQ(ChatSeatColour(1), 128u);
    EXPECT_EQ(ChatSeatColour(2), 8388608u);
    EXPECT_EQ(ChatSeatColour(3), 32768u);
    EXPECT_EQ(ChatSeatColour(4), 32896u);
    EXPECT_EQ(ChatSeatColour(0), kColourBlack);
    EXPECT_EQ(ChatSeatColour(5), kColourBlack);
}

TEST(ChatLines, Shortening) {
    struct Case {
        std::string text;
        int limit;
        std::string shown;
    };
    const Case cases[] = {
        {"", kChatLineWidth, ""},
        {"12345678", kChatLineWidth, "12345678"},            // 80 units: fits
        {"123456789", kChatLineWidth, "12345678..."},        // 90: one character goes
        {"123456789012345", kChatLineWidth, "12345678..."},  // the longest entry
        {"123456789012345", 20, "123..."},                   // at most 12 characters go
        {"Привет, друг!", kChatLineWidth, "Привет, ..."},    // whole characters, never half a byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortenChatLine(c.text, c.limit, TenPerCharacter), c.shown) << c.text;
    }
}

TEST(ChatLines, AFifthLinePushesTheFirstOut) {
    ChatLines lines;
    for (int i = 1; i <= 4; ++i) {
        lines.Add({std::to_string(i), ChatSeatColour(i % 2 + 1)});
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "1");
    lines.Add({"5", ChatSeatColour(1)});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (ChatLine{"2", ChatSeatColour(1)}));
    EXPECT_EQ(lines[3], (ChatLine{"5", ChatSeatColour(1)}));
    lines.Clear();
    EXPECT_EQ(lines.size(), 0u);
}

}  // namespace
}  // namespace falbrin::table

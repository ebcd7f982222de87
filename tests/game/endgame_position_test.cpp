/*
 * Tests the one-line text form of an endgame position. The seven fields are the trump letter, the
 * mover, the led card, the mover's hand, the other hand and the two totals. Parsing gives either
 * an EndgameLine or an error string, and the hands are sorted for the trump. Formatting writes
 * single spaces and "--" for an empty card or hand. Seeded random positions must read back exactly
 * as they were written.
 */
#include "game/endgame_position.h"

#include <gtest/gtest.h>

#include "game/endgame_sample.h"

namespace falbrin::game {
namespace {

TEST(EndgameLine, ReadsAndSortsHandsForTheTrump) {
    // Extra spaces and tabs are accepted between fields and at both ends, and a hand is written as
    // two-character codes run together.
    const auto good = ParseEndgameLine("  h 2  Th\tQh7h8dAc Ks7s9c   120 85 ");
    ASSERT_TRUE(std::holds_alternative<EndgameLine>(good)) << std::get<std::string>(good);
    const EndgameLine& line = std::get<EndgameLine>(good);
    EXPECT_EQ(line.moverPlayer, 2);
    EXPECT_EQ(line.position.trump, Suit::Hearts);
    EXPECT_EQ(line.position.led, *FromAscii("Th"));
    EXPECT_EQ(line.position.moverTotal, 120);
    EXPECT_EQ(line.position.otherTotal, 85);
    // Hearts trump: clubs, diamonds, spades, hearts.
    EXPECT_EQ(HandToAscii(line.position.mover), "Ac8d7hQh");
    EXPECT_EQ(HandToAscii(line.position.other), "9c7sKs");
    // The formatted line is normalised: single spaces and hands in trump order.
    EXPECT_EQ(FormatEndgameLine(line), "h 2 Th Ac8d7hQh 9c7sKs 120 85");
}

TEST(EndgameLine, EmptyHandsAreWrittenAsDashes) {
    // "--" stands for no led card and for an empty hand, and it is written back the same way.
    const auto parsed = ParseEndgameLine("s 1 Ah 7h -- 0 0");
    ASSERT_TRUE(std::holds_alternative<EndgameLine>(parsed));
    EXPECT_EQ(HandToAscii(std::get<EndgameLine>(parsed).position.other), "--");
    EXPECT_EQ(FormatEndgameLine(std::get<EndgameLine>(parsed)), "s 1 Ah 7h -- 0 0");
}

TEST(EndgameLine, RejectsMalformedLines) {
    struct Case {
        std::string_view line;
        std::string_view reason;  // a part of the message
    };
    // Each case must fail with a message containing the given text. Cards are counted across the
    // led card and both hands. Without a led card both hands must be equal; with one, the
    // answering mover must hold exactly one card more than the other hand.
    const Case cases[] = {
        {"", "expected 7 fields"},
        {"h 1 -- Ah 7h 0", "expected 7 fields"},
        {"h 1 -- Ah 7h 0 0 0", "expected 7 fields"},
        {"x 1 -- Ah 7h 0 0", "trump \"x\""},
        {"H 1 -- Ah 7h 0 0", "trump \"H\""},
        {"h 3 -- Ah 7h 0 0", "mover \"3\""},
        {"h 1 A -- Ah 7h 0 0", "expected 7 fields"},
        {"h 1 Ax Ah 7h 0 0", "led card \"Ax\""},
        {"h 1 -- Ahx 7h 0 0", "odd number of characters"},
        {"h 1 -- Ah --X 0 0", "odd number of characters"},
        {"h 1 -- Ah1h 7h7d 0 0", "bad card \"1h\""},
        {"h 1 -- ah 7h 0 0", "bad card \"ah\""},
        {"h 1 -- 7h8h9hJhQhKhThAh7s 7c8c9cJcQcKcTcAc7d 0 0", "9 cards, at most 8"},
        {"h 1 -- AhAh Ah7c 0 0", "card Ah appears 3 times"},
        {"h 1 Ah Ah7c Ah 0 0", "card Ah appears 3 times"},
        {"h 1 -- Ah 7h -1 0", "totals"},
        {"h 1 -- Ah 7h 12a 0", "totals"},
        {"h 1 -- Ah 7h 0 1000000", "totals"},
        {"h 1 -- -- -- 0 0", "holds no card"},
        {"h 1 -- AhTh 7h 0 0", "leading mover holds 2 cards and the other 1"},
        {"h 1 Qs AhTh 7h7s 0 0", "mover must hold one more"},
        {"h 1 Qs Ah 7h 0 0", "mover must hold one more"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseEndgameLine(c.line);
        const auto* error = std::get_if<std::string>(&parsed);
        ASSERT_NE(error, nullptr) << c.line;
        EXPECT_NE(error->find(c.reason), std::string::npos) << c.line << " -> " << *error;
    }
}

TEST(EndgameLine, RandomPositionsAreLegalAndReadBackAsWritten) {
    SeededRandom random(5);
    for (int k = 0; k < 200; ++k) {
        // Hand sizes cycle through 1 to 8, and every third position has the mover answering a led
        // card.
        const int cards = 1 + k % 8;
        const bool answering = k % 3 == 0;
        const EndgameLine line{DealEndgamePosition(random, cards, answering), 1};
        EXPECT_EQ(line.position.mover.filled(), cards);
        EXPECT_EQ(line.position.other.filled(), answering ? cards - 1 : cards);
        EXPECT_EQ(line.position.led.empty(), !answering);
        // Both totals together: the points of the cards played before, and declarations in
        // steps of 20.
        int inPlay = line.position.led.empty() ? 0 : CardPoints(line.position.led);
        for (const Hand* hand : {&line.position.mover, &line.position.other}) {
            for (const CardCode& c : *hand) {
                inPlay += c.empty() ? 0 : CardPoints(c);
            }
        }
        // The points not in play were won before, so the two totals minus those points leave what
        // was declared. For example, totals of 60 and 50 with 90 points already played give 20.
        const int declared =
            line.position.moverTotal + line.position.otherTotal - (kPackPoints - inPlay);
        EXPECT_GE(declared, 0);
        EXPECT_EQ(declared % 20, 0);
        // Every generated position must also pass the parser, and the round trip must give back
        // the same text.
        const std::string text = FormatEndgameLine(line);
        const auto parsed = ParseEndgameLine(text);
        ASSERT_TRUE(std::holds_alternative<EndgameLine>(parsed))
            << text << ": " << std::get<std::string>(parsed);
        EXPECT_EQ(FormatEndgameLine(std::get<EndgameLine>(parsed)), text);
    }
}

}  // namespace
}  // namespace falbrin::game

#include "tools/cli/endgame_command.h"

#include <gtest/gtest.h>

#include <sstream>

namespace falbrin::cli {
namespace {

struct Output {
    std::string text;
    int status;
};

Output Answer(std::string_view input, EndgameOptions options = {}) {
    std::istringstream in{std::string(input)};
    std::ostringstream out;
    const int status = AnswerEndgameLines(in, out, options);
    return {out.str(), status};
}

TEST(EndgameCommand, OneAnswerPerPositionAndAnErrorInPlaceOfAMalformedLine) {
    const Output out = Answer(
        "h 2 Th 7h8h 7c 10 20\n"
        "\n"
        "# a comment\n"
        "h 1 -- AhAhAh 7s7s7s 0 0\n"
        "s 1 -- 7h 8s 5 7\n");
    EXPECT_EQ(out.text,
              "1 20 30\n"
              "error: line 4: card Ah appears 3 times, the pack holds it twice\n"
              "1 5 17\n");
    EXPECT_EQ(out.status, 1);
}

TEST(EndgameCommand, LiteralAndNodeOptions) {
    // Hearts trump: the mover must follow with a heart; the seven and eight are both losing
    // and play alike, so the first is given.
    const std::string_view input = "h 2 Th 7h8h 7c 10 20\n";
    const Output fast = Answer(input, {.literal = false, .nodes = true});
    const Output literal = Answer(input, {.literal = true, .nodes = true});
    EXPECT_EQ(fast.status, 0);
    EXPECT_EQ(literal.status, 0);
    EXPECT_EQ(fast.text.substr(0, 8), "1 20 30 ");
    // The reference counts its first node and two below each of the two cards.
    EXPECT_EQ(literal.text, "1 20 30 5\n");
    EXPECT_EQ(Answer(input, {.literal = true}).text, "1 20 30\n");
}

TEST(EndgameCommand, UnknownOptionIsAUsageError) {
    const std::string_view args[] = {"--fast"};
    EXPECT_EQ(EndgameCommand(args), 2);
}

}  // namespace
}  // namespace falbrin::cli

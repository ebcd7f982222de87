/*
 * Checks ParseUserNumber. The first character that is neither a digit nor a leading minus is read
 * as the decimal separator, whatever separator is passed. An exponent may follow that separator,
 * and any text that does not convert returns the fallback.
 */
#include "common/parse_number.h"

#include <gtest/gtest.h>

namespace falbrin {
namespace {

// No expected result in the cases equals this value, so a fallback return cannot pass for a parsed
// number.
constexpr double kFallback = -7.25;

TEST(ParseUserNumber, TakesTheFirstOddCharacterAsTheSeparator) {
    struct Case {
        std::string_view text;
        char separator;
        double expected;
    };
    const Case cases[] = {
        {"12,5", '.', 12.5},
        {"12.5", '.', 12.5},
        {"12.5", ',', 12.5},
        {"12,5", ',', 12.5},
        {"12/5", '.', 12.5},
        {"  -3,25  ", '.', -3.25},
        {"42", '.', 42},
        {"-0", '.', 0},
        {",5", '.', 0.5},
        {"5,", '.', 5},
        {"+5", '.', 0.5},   // '+' is the first odd character, so it is the
                            // separator
        {"1e5", '.', 1.5},  // and so is an 'e' before any separator
        {"1,5e3", '.', 1500},
        {"1,5E-1", '.', 0.15},
        {"007", '.', 7},
        {"0x10", '.', 0.1},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ParseUserNumber(c.text, kFallback, c.separator), c.expected) << c.text;
    }
}

TEST(ParseUserNumber, WhatDoesNotConvertGivesTheFallback) {
    // Covers blanks, a lone sign or separator, a second separator, an inner blank, misplaced
    // signs, an unfinished or out-of-range exponent, trailing text, and the words inf and nan.
    for (std::string_view text : {"", " ", "-", ",", "abc", "1,2,3", "1 2", "--5", "5-", "1,5e",
                                  "1,5e+", "1,5x", "1,5e999", "12,5 kg", "inf", "nan"}) {
        EXPECT_EQ(ParseUserNumber(text, kFallback), kFallback) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace falbrin

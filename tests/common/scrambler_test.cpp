/*
 * Checks Scramble and Unscramble with known pairs in both directions. It then round-trips random
 * bytes of every length below 64, checking the stored length and that every symbol is printable.
 * Last, it checks texts that Unscramble refuses with std::nullopt.
 */
#include "common/scrambler.h"

#include <gtest/gtest.h>

#include <random>

namespace falbrin {
namespace {

TEST(Scrambler, KnownValues) {
    struct Case {
        std::string plain;
        std::string_view stored;
    };
    const Case cases[] = {
        {"http://falbrin.example/zib.php", "E5hBERoYIk0Rn1BefMxwu9diduodf6N4JbkLWYfm"},
        {"A", "l*"},
        {"AB", "lba"},
        {std::string("\x00\xFF\x80", 3), "qT1b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scramble(c.plain), c.stored) << c.plain;
        EXPECT_EQ(Unscramble(c.stored), c.plain) << c.stored;
    }
}

TEST(Scrambler, ArbitraryBytesSurviveTheRoundTrip) {
    // A fixed seed, so every run checks the same bytes.
    std::mt19937 random(20221018);
    for (std::size_t length = 0; length < 64; ++length) {
        std::string plain(length, '\0');
        for (char& c : plain) {
            c = static_cast<char>(random() & 0xFF);
        }
        const std::string stored = Scramble(plain);
        // Each three bytes become four symbols, and a remainder of r bytes adds r + 1: four bytes
        // give 4 + 2 = 6 symbols, five give 4 + 3 = 7.
        EXPECT_EQ(stored.size(), length / 3 * 4 + (length % 3 == 0 ? 0 : length % 3 + 1));
        for (const char s : stored) {
            EXPECT_TRUE(s > ' ' && s < 0x7F) << "unprintable symbol in " << stored;
        }
        EXPECT_EQ(Unscramble(stored), plain) << "length " << length;
    }
}

TEST(Scrambler, RefusesTextsThatNoScrambleProduces) {
    struct Case {
        std::string_view name;
        std::string_view stored;
    };
    const Case cases[] = {
        {"symbol outside the alphabet", "E5h="},
        {"blank inside", "E5 B"},
        {"lone final symbol", "E5hBE"},
        {"high bits of a final pair", "lf"},     // 'f' sets bits 10..11
        {"high bits of a final triple", "lbf"},  // 'f' sets bits 16..17
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unscramble(c.stored), std::nullopt) << c.name;
    }
}

}  // namespace
}  // namespace falbrin

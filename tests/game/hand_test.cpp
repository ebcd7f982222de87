/*
 * Tests for the hand rules. SortHand orders and packs a hand and returns its card count.
 * IsLegalAnswer applies the answering rule. AnswerWins decides a trick between a lead and an
 * answer. PositionOf and HoldsSuit search a hand. The tests build hands with HandOf and compare
 * them with AsciiOf, which prints every slot, empty ones as "--".
 */
#include "game/hand.h"

#include <gtest/gtest.h>

#include <sstream>

namespace falbrin::game {
namespace {

// A hand from ASCII codes ("Qs Th 7d").
Hand HandOf(std::string_view text) {
    // Hand slots are numbered from 1, so the first code goes into h[1] and the rest follow in
    // order without sorting.
    Hand h;
    std::istringstream in{std::string(text)};
    std::string code;
    int p = 1;
    while (in >> code) {
        h[p++] = *FromAscii(code);
    }
    return h;
}

std::string AsciiOf(const Hand& h) {
    std::string out;
    // Iterates over all slots, not just the filled ones, so a four-card hand prints four codes
    // followed by five "--".
    for (const CardCode& c : h) {
        out += (out.empty() ? "" : " ") + ToAscii(c);
    }
    return out;
}

TEST(SortHand, OrdersSuitsByTrumpAndRanksLowToHigh) {
    struct Case {
        Suit trump;
        std::string_view hand;
        std::string_view sorted;
    };
    // In every case the trump suit comes last. Within a suit the ranks run 7 8 9 J Q K T A, with
    // the ten above the king. In the last case the three Qs stay together.
    const Case cases[] = {
        {Suit::Hearts, "Ah 7s Kd 9c", "9c Kd 7s Ah -- -- -- -- --"},
        {Suit::Diamonds, "Ah 7s Kd 9c", "9c Ah 7s Kd -- -- -- -- --"},
        {Suit::Clubs, "Ah 7s Kd 9c", "Ah 7s Kd 9c -- -- -- -- --"},
        {Suit::Spades, "Ah 7s Kd 9c", "Ah 9c Kd 7s -- -- -- -- --"},
        {Suit::Hearts, "Ah Th Kh Jh Qh 9h 8h 7h", "7h 8h 9h Jh Qh Kh Th Ah --"},
        {Suit::Clubs, "Qs Jd Qs 7c Ac Qs Td 8h Kh", "8h Kh Qs Qs Qs Jd Td 7c Ac"},
    };
    for (const Case& c : cases) {
        Hand h = HandOf(c.hand);
        const int count = SortHand(h, c.trump);
        EXPECT_EQ(AsciiOf(h), c.sorted) << c.hand;
        // The count SortHand returns is compared with the number of filled slots in the unsorted
        // hand, so sorting must neither lose nor invent cards.
        EXPECT_EQ(count, HandOf(c.hand).filled());
    }
}

TEST(SortHand, ClosesGapsLeftByPlayedCards) {
    Hand h = HandOf("7h 8h 9h Jh");
    // Emptying slot 2 (8h) leaves a hole that SortHand must close, moving 9h and Jh up and
    // returning 3.
    h[2] = kNoCard;
    EXPECT_EQ(SortHand(h, Suit::Spades), 3);
    EXPECT_EQ(AsciiOf(h), "7h 9h Jh -- -- -- -- -- --");
}

TEST(IsLegalAnswer, FollowSuitElseTrumpElseAnything) {
    struct Case {
        std::string_view hand;
        std::string_view led;
        std::string_view answer;
        bool legal;
    };
    // Trump is spades throughout.
    const Case cases[] = {
        {"7h Ah 7s", "Th", "7h", true},   // follows without winning
        {"7h Ah 7s", "Th", "7s", false},  // holds the led suit
        {"7d 7s", "Th", "7d", false},     // holds a trump but plays a plain card
        {"7d 7s", "Th", "7s", true},
        {"7d 8c", "Th", "8c", true},  // neither suit nor trump: anything
        {"7s 9s", "As", "7s", true},  // trump led, trump answered low
        {"7h 9d", "As", "7h", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            IsLegalAnswer(HandOf(c.hand), *FromAscii(c.led), *FromAscii(c.answer), Suit::Spades),
            c.legal)
            << c.hand << " / " << c.led << " / " << c.answer;
    }
}

TEST(AnswerWins, HigherOfSuitOrTrumpOnPlain) {
    struct Case {
        std::string_view led;
        std::string_view answer;
        bool wins;
    };
    // Trump is spades.
    const Case cases[] = {
        {"Th", "Ah", true}, {"Kh", "Th", true},  {"Ah", "Ah", false}, {"As", "7s", false},
        {"Ah", "7s", true}, {"7s", "Ah", false}, {"Ah", "Kd", false}, {"9h", "8h", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnswerWins(*FromAscii(c.led), *FromAscii(c.answer), Suit::Spades), c.wins)
            << c.led << " / " << c.answer;
    }
}

TEST(Hand, Queries) {
    const Hand h = HandOf("Qs 7h Qs");
    // Qs sits in slots 1 and 3, and the expected 3 shows the search does not stop at the first
    // match. A missing card, or kNoCard, gives 0.
    EXPECT_EQ(PositionOf(h, *FromAscii("Qs")), 3);
    EXPECT_EQ(PositionOf(h, *FromAscii("Ks")), 0);
    EXPECT_EQ(PositionOf(h, kNoCard), 0);
    EXPECT_TRUE(HoldsSuit(h, Suit::Hearts));
    EXPECT_FALSE(HoldsSuit(h, Suit::Clubs));
}

}  // namespace
}  // namespace falbrin::game

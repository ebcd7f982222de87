/*
 * Reads and writes the one-line text form of a final-phase position. ParseEndgameLine splits the
 * line on whitespace into seven fields and parses trump, mover and led card, then both hands
 * through ParseHand and both totals through ParseTotal. It returns a plain-words reason at the
 * first failure. It then checks card copies against the double pack and hand sizes against the
 * final phase, and sorts both hands for the trump. FormatEndgameLine writes the same fields back,
 * using HandToAscii.
 */
#include "game/endgame_position.h"

#include <array>
#include <charconv>
#include <sstream>
#include <vector>

#include "game/card_set.h"

namespace falbrin::game {

namespace {

// The same token marks an empty hand and the absence of a led card, in reading and in writing.
constexpr std::string_view kNone = "--";
constexpr int kFields = 7;

// Only a one-character token reaches SuitFromLetter, so "hh" or an empty token gives no suit.
std::optional<Suit> ParseTrump(std::string_view text) {
    if (text.size() != 1) {
        return std::nullopt;
    }
    return SuitFromLetter(text[0]);
}

// The cards of a hand token, or the reason it is malformed.
std::variant<Hand, std::string> ParseHand(std::string_view text, std::string_view whose) {
    Hand hand;
    if (text == kNone) {
        return hand;
    }
    if (text.size() % 2 != 0) {
        return std::string(whose) + " cards: odd number of characters in \"" + std::string(text) +
               "\"";
    }
    // The size limit is checked before any card is read; for example, 18 characters make 9 cards
    // and are rejected.
    const int count = static_cast<int>(text.size() / 2);
    if (count > kMaxEndgameCards) {
        return std::string(whose) + " cards: " + std::to_string(count) + " cards, at most " +
               std::to_string(kMaxEndgameCards);
    }
    for (int i = 0; i < count; ++i) {
        const std::string_view code = text.substr(static_cast<std::size_t>(2 * i), 2);
        const auto card = FromAscii(code);
        if (!card) {
            return std::string(whose) + " cards: bad card \"" + std::string(code) + "\"";
        }
        // Hand positions start at 1, so "Th8d" puts Th in slot 1 and 8d in slot 2; the sorting in
        // ParseEndgameLine may renumber them later.
        hand[i + 1] = *card;
    }
    return hand;
}

std::optional<int> ParseTotal(std::string_view text) {
    int value = 0;
    // The whole token must be consumed, so "12x" fails. A minus sign parses but fails the range
    // check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value > kMaxEndgameTotal) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string HandToAscii(const Hand& hand) {
    std::string out;
    // Slots without a card are skipped, so the cards come out in slot order without gaps.
    for (const CardCode& c : hand) {
        if (IsCard(c)) {
            out += ToAscii(c);
        }
    }
    return out.empty() ? std::string(kNone) : out;
}

std::variant<EndgameLine, std::string> ParseEndgameLine(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> fields;
    // Extraction splits on any run of whitespace, so extra spaces or tabs between fields are
    // accepted.
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    if (fields.size() != kFields) {
        return "expected 7 fields (trump, mover, led card, mover's cards, other's cards, two "
               "totals), found " +
               std::to_string(fields.size());
    }
    EndgameLine out;
    EndgamePosition& p = out.position;

    // 1. Trump, mover and led card.
    const auto trump = ParseTrump(fields[0]);
    if (!trump) {
        return "trump \"" + fields[0] + "\": expected h, d, c or s";
    }
    p.trump = *trump;
    if (fields[1] != "1" && fields[1] != "2") {
        return "mover \"" + fields[1] + "\": expected 1 or 2";
    }
    // Here the field is exactly "1" or "2", so subtracting '0' gives 1 or 2.
    out.moverPlayer = fields[1][0] - '0';
    if (fields[2] != kNone) {
        const auto led = FromAscii(fields[2]);
        if (!led) {
            return "led card \"" + fields[2] + "\": expected a card or --";
        }
        p.led = *led;
    }

    // 2. Both hands and both totals.
    auto mover = ParseHand(fields[3], "mover's");
    if (auto* error = std::get_if<std::string>(&mover)) {
        return *error;
    }
    auto other = ParseHand(fields[4], "other's");
    if (auto* error = std::get_if<std::string>(&other)) {
        return *error;
    }
    p.mover = std::get<Hand>(mover);
    p.other = std::get<Hand>(other);
    const auto moverTotal = ParseTotal(fields[5]);
    const auto otherTotal = ParseTotal(fields[6]);
    // If either total fails, one message quotes both tokens.
    if (!moverTotal || !otherTotal) {
        return "totals \"" + fields[5] + " " + fields[6] + "\": expected whole numbers 0.." +
               std::to_string(kMaxEndgameTotal);
    }
    p.moverTotal = *moverTotal;
    p.otherTotal = *otherTotal;

    // 3. No card more often than the double pack holds it.
    std::array<int, kDistinctCards> copies{};
    // Counts each card over both hands and the led card; for example, Th in both hands and led
    // gives 3 and is rejected.
    for (const Hand* hand : {&p.mover, &p.other}) {
        for (const CardCode& c : *hand) {
            if (IsCard(c)) {
                ++copies[CardIndexOf(c)];
            }
        }
    }
    if (IsCard(p.led)) {
        ++copies[CardIndexOf(p.led)];
    }
    for (int i = 0; i < kDistinctCards; ++i) {
        if (copies[i] > kCopiesInPack) {
            return "card " + ToAscii(CardOfIndex(i)) + " appears " + std::to_string(copies[i]) +
                   " times, the pack holds it twice";
        }
    }

    // 4. Hand sizes of the final phase: equal when leading, one more for the mover answering.
    const int m = p.mover.filled();
    const int o = p.other.filled();
    if (m == 0) {
        return "the mover holds no card";
    }
    // When answering, the mover holds one card more because the other side has already led a card
    // from its hand.
    if (p.led.empty() && m != o) {
        return "a leading mover holds " + std::to_string(m) + " cards and the other " +
               std::to_string(o) + "; they must hold as many";
    }
    if (!p.led.empty() && m != o + 1) {
        return "an answering mover holds " + std::to_string(m) + " cards and the other " +
               std::to_string(o) + "; the mover must hold one more";
    }

    // 5. Hand positions are those of the sorted hand.
    SortHand(p.mover, p.trump);
    SortHand(p.other, p.trump);
    return out;
}

std::string FormatEndgameLine(const EndgameLine& line) {
    const EndgamePosition& p = line.position;
    std::string out;
    // Writes the fields in the order ParseEndgameLine reads them, separated by single spaces.
    out += SuitLetter(p.trump);
    out += ' ';
    out += std::to_string(line.moverPlayer) + " ";
    out += (p.led.empty() ? std::string(kNone) : ToAscii(p.led)) + " ";
    out += HandToAscii(p.mover) + " " + HandToAscii(p.other) + " ";
    out += std::to_string(p.moverTotal) + " " + std::to_string(p.otherTotal);
    return out;
}

}  // namespace falbrin::game

#include "common/scrambler.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace falbrin {

namespace {

// The program's own constants. Changing any of them makes every stored value unreadable.
constexpr std::string_view kAlphabet =
    "lqa*eVvbsGtnXIF4HDzBuRUP2xLY8pAmWj7Zr1T+hEO9M0C5y6iJwQkKSg3docNf";
constexpr std::uint16_t kStartKey = 33125;
constexpr std::uint16_t kKeyFactor = 36136;
constexpr std::uint16_t kKeyAddend = 44251;

constexpr int kBitsPerSymbol = 6;
constexpr unsigned kSymbolMask = (1u << kBitsPerSymbol) - 1;
constexpr std::size_t kBytesPerGroup = 3;
constexpr std::size_t kSymbolsPerGroup = 4;
constexpr int kNoSymbol = -1;

static_assert(kAlphabet.size() == std::size_t{1} << kBitsPerSymbol);

// Value of each character as a symbol, or kNoSymbol.
constexpr std::array<int, 256> kSymbolValue = [] {
    std::array<int, 256> v{};
    v.fill(kNoSymbol);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    }
    return v;
}();

static_assert(
    [] {
        int symbols = 0;
        for (int value : kSymbolValue) {
            symbols += value != kNoSymbol ? 1 : 0;
        }
        return symbols == static_cast<int>(kAlphabet.size());
    }(),
    "the alphabet repeats a symbol");

// The running key after a byte: k' = (scrambled byte + k) * factor + addend, modulo 2^16.
std::uint16_t NextKey(std::uint16_t key, unsigned char scrambled) {
    const std::uint32_t sum = std::uint32_t{scrambled} + key;
    return static_cast<std::uint16_t>(sum * kKeyFactor + kKeyAddend);
}

unsigned char KeyByte(std::uint16_t key) {
    return static_cast<unsigned char>(key >> 8);
}

}  // namespace

std::string Scramble(std::string_view plain) {
    // 1. Scramble the bytes; the key runs on the scrambled (output) bytes.
    std::string scrambled;
    scrambled.reserve(plain.size());
    std::uint16_t key = kStartKey;
    for (const char ch : plain) {
        const auto out = static_cast<unsigned char>(static_cast<unsigned char>(ch) ^ KeyByte(key));
        scrambled += static_cast<char>(out);
        key = NextKey(key, out);
    }
    // 2. Write each group of up to three bytes as one symbol more than it has bytes, the first
    //    byte in the lowest bits and the first symbol taking the lowest six bits.
    std::string stored;
    stored.reserve((scrambled.size() + kBytesPerGroup - 1) / kBytesPerGroup * kSymbolsPerGroup);
    for (std::size_t start = 0; start < scrambled.size(); start += kBytesPerGroup) {
        const std::size_t bytes = std::min(kBytesPerGroup, scrambled.size() - start);
        std::uint32_t bits = 0;
        for (std::size_t b = 0; b < bytes; ++b) {
            bits |= std::uint32_t{static_cast<unsigned char>(scrambled[start + b])} << (8 * b);
        }
        for (std::size_t s = 0; s < bytes + 1; ++s) {
            stored += kAlphabet[(bits >> (kBitsPerSymbol * s)) & kSymbolMask];
        }
    }
    return stored;
}

std::optional<std::string> Unscramble(std::string_view stored) {
    // 1. Read groups of four symbols (three bytes); a final group of three or two symbols
    //    carries two bytes or one.
    if (stored.size() % kSymbolsPerGroup == 1) {
        return std::nullopt;
    }
    std::string scrambled;
    scrambled.reserve(stored.size() / kSymbolsPerGroup * kBytesPerGroup + kBytesPerGroup);
    for (std::size_t start = 0; start < stored.size(); start += kSymbolsPerGroup) {
        const std::size_t symbols = std::min(kSymbolsPerGroup, stored.size() - start);
        std::uint32_t bits = 0;
        for (std::size_t s = 0; s < symbols; ++s) {
            const int value = kSymbolValue[static_cast<unsigned char>(stored[start + s])];
            if (value == kNoSymbol) {
                return std::nullopt;
            }
            bits |= static_cast<std::uint32_t>(value) << (kBitsPerSymbol * s);
        }
        const std::size_t bytes = symbols - 1;
        if ((bits >> (8 * bytes)) != 0) {
            return std::nullopt;  // bits that Scramble never sets
        }
        for (std::size_t b = 0; b < bytes; ++b) {
            scrambled += static_cast<char>((bits >> (8 * b)) & 0xFF);
        }
    }
    // 2. Unscramble with the same running key, which runs on the scrambled (input) bytes.
    std::string plain;
    plain.reserve(scrambled.size());
    std::uint16_t key = kStartKey;
    for (const char ch : scrambled) {
        const auto in = static_cast<unsigned char>(ch);
        plain += static_cast<char>(in ^ KeyByte(key));
        key = NextKey(key, in);
    }
    return plain;
}

}  // namespace falbrin

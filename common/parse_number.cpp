#include "common/parse_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace falbrin {

namespace {

constexpr char kBlank = ' ';

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Rewrites a number in the user's form (blanks around it, the given separator) into the form
// std::from_chars reads, or gives an empty string when the text is not such a number.
std::string Normalise(std::string_view text, char separator) {
    while (!text.empty() && text.front() == kBlank) {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == kBlank) {
        text.remove_suffix(1);
    }
    std::string out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') {
            out += '-';
        }
        ++i;
    }
    int mantissa_digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++mantissa_digits) {
        out += text[i];
    }
    if (i < text.size() && text[i] == separator) {
        out += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++mantissa_digits) {
            out += text[i];
        }
    }
    if (mantissa_digits == 0) {
        return {};
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            out += text[i++];
        }
        int exponent_digits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponent_digits) {
            out += text[i];
        }
        if (exponent_digits == 0) {
            return {};
        }
    }
    return i == text.size() ? out : std::string{};
}

}  // namespace

double ParseUserNumber(std::string_view text, double fallback, char decimalSeparator) {
    if (text.empty()) {
        return fallback;
    }
    // 1. The first character that cannot belong to a whole number becomes the separator.
    std::string typed(text);
    for (char& c : typed) {
        if (c != kBlank && c != '-' && !IsDigit(c)) {
            c = decimalSeparator;
            break;
        }
    }
    // 2. Convert the whole text; what does not convert, or overflows, gives the fallback.
    const std::string number = Normalise(typed, decimalSeparator);
    if (number.empty()) {
        return fallback;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value)) {
        return fallback;
    }
    return value;
}

}  // namespace falbrin

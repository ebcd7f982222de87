/*
 * Offers helpers for the fixed-width fields of the data files: slicing columns, padding, trimming
 * blanks (only the ' ' character), parsing whole numbers with std::from_chars, and formatting
 * through snprintf.
 */
#include "records/fixed_fields.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace falbrin::records {

std::string_view Columns(std::string_view line, std::size_t from, std::size_t width) {
    // Column 0, or a start past the end, gives an empty view, and substr clips the width: columns
    // 3..7 of "abcd" give "cd".
    if (from == 0 || from > line.size()) {
        return {};
    }
    return line.substr(from - 1, width);
}

std::string PadLeft(std::string_view text, std::size_t width) {
    std::string out;
    if (text.size() < width) {
        out.assign(width - text.size(), ' ');
    }
    out += text;
    return out;
}

std::string PadRight(std::string_view text, std::size_t width) {
    std::string out(text);
    if (out.size() < width) {
        out.append(width - out.size(), ' ');
    }
    return out;
}

std::string_view TrimRight(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view TrimBlanks(std::string_view text) {
    text = TrimRight(text);
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::optional<long long> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars accepts no leading '+', so it is stripped here; "+-5" is refused because
    // from_chars would otherwise read the '-' as a sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, a value beyond long long, or trailing characters such as "12a" all give nothing.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string FormatCommaDecimal(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // A value such as -0.001 with 2 decimals rounds to -0.0, which compares equal to 0.0, so this
    // assignment swaps negative zero for positive zero.
    if (rounded == 0.0) {
        rounded = 0.0;  // no "-0,00"
    }
    char buffer[64];
    // The '.' printed here is replaced by ','; for example 3.14159 with 2 decimals gives "3,14".
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    std::string out = buffer;
    if (const std::size_t dot = out.find('.'); dot != std::string::npos) {
        out[dot] = ',';
    }
    return out;
}

std::string ZeroPadded(long long value, int digits) {
    char buffer[32];
    // A minus sign takes one of the digits: -5 with 3 digits gives "-05".
    std::snprintf(buffer, sizeof buffer, "%0*lld", digits, value);
    return buffer;
}

}  // namespace falbrin::records

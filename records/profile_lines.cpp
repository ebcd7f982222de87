/*
 * Builds the fixed-width fields of profile lines and reads them back by column. Readers return no
 * value, rather than fail, on text that is not a number. Password codes turn each of five padded
 * bytes into three digits and back.
 */
#include "records/profile_lines.h"

#include <algorithm>
#include <cmath>

#include "common/parse_number.h"
#include "records/fixed_fields.h"

namespace falbrin::records {

namespace {

constexpr int kByteValues = 256;

// Cuts the name to 20 bytes before padding, so a longer name never shifts the fields after it.
std::string NameField(std::string_view name) {
    return PadRight(name.substr(0, kNameWidth), kNameWidth);
}

}  // namespace

std::string FormatRatingField(double rating) {
    return PadLeft(FormatCommaDecimal(rating, kRatingDecimals), kRatingWidth);
}

// With a 15-digit password code the widths add up to the 59 of a member line: 20 + 10 + 7 + 1 + 6
// + 15.
std::string FormatMemberLine(const Member& member) {
    return NameField(member.name) + FormatRatingField(member.rating) +
           PadLeft(std::to_string(member.games), kGamesWidth) + " " +
           PadLeft(std::to_string(member.seriesScore), kSeriesWidth) + member.passwordCode;
}

bool IsEmptyMemberLine(std::string_view line) {
    return Columns(line, kEmptyMarkColumn, 1) == "#";
}

bool CanSignIn(std::string_view member_line) {
    // A line shorter than 33 characters gives an empty mark, so it cannot sign in.
    const std::string_view mark = Columns(member_line, kSignInMarkColumn, 1);
    return !mark.empty() && mark != "#";
}

std::optional<double> RatingOfLine(std::string_view member_line) {
    const std::string_view field = TrimBlanks(Columns(member_line, kRatingColumn, kRatingWidth));
    // NAN is the fallback for text that is not a number, and the check below turns it into no
    // value.
    const double value = ParseUserNumber(field, NAN);
    if (std::isnan(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> NumberAt(std::string_view line, std::size_t column, std::size_t width) {
    return ParseInteger(Columns(line, column, width));
}

std::string EncodePassword(std::string_view password) {
    const std::string padded = PadRight(password.substr(0, kPasswordLength), kPasswordLength);
    std::string code;
    for (const char c : padded) {
        // Example: "ab" pads to "ab   " and gives 414, 415 and then 349 three times, so the code
        // is "414415349349349".
        code += std::to_string(static_cast<unsigned char>(c) + kPasswordOffset);
    }
    return code;
}

std::optional<std::string> DecodePassword(std::string_view code) {
    if (code.size() != kPasswordCodeWidth) {
        return std::nullopt;
    }
    std::string password;
    for (std::size_t i = 0; i < kPasswordLength; ++i) {
        const std::string_view group = code.substr(i * kPasswordDigits, kPasswordDigits);
        if (!std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        const int value = std::stoi(std::string(group)) - kPasswordOffset;
        // Rejects groups such as 000 or 999 that fall outside one byte after the offset is taken
        // off.
        if (value < 0 || value >= kByteValues) {
            return std::nullopt;
        }
        password += static_cast<char>(value);
    }
    return password;
}

std::string FormatTopTenLine(std::string_view name, long long score) {
    return NameField(name) + PadLeft(std::to_string(score), kTopTenScoreWidth);
}

double LimitRating(double rating) {
    const double scale = std::pow(10.0, kRatingDecimals);
    // Rounding comes before clamping: 12.34567891 becomes 12.345679, and 150 becomes 99.99.
    const double rounded = std::round(rating * scale) / scale;
    return std::clamp(rounded, -kRatingLimit, kRatingLimit);
}

}  // namespace falbrin::records

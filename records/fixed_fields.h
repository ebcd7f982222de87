// Fixed-width fields of the data files: columns counted from 1, padding with blanks, whole
// numbers with optional blanks around them, and real numbers written with a comma as the decimal
// separator, the form every file of the program stores.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace falbrin::records {

/// The columns from..from+width-1 (counted from 1) of a line, clipped to the line's length.
std::string_view Columns(std::string_view line, std::size_t from, std::size_t width);

/// The text right-aligned in width characters (padded with blanks on the left, never cut).
std::string PadLeft(std::string_view text, std::size_t width);
/// The text left-aligned in width characters (padded with blanks on the right, never cut).
std::string PadRight(std::string_view text, std::size_t width);
/// The text without blanks at its end.
std::string_view TrimRight(std::string_view text);
/// The text without blanks at either end.
std::string_view TrimBlanks(std::string_view text);

/// A whole decimal number: blanks around it allowed, an optional sign, at least one digit.
std::optional<long long> ParseInteger(std::string_view text);

/// A real number rounded to the given decimals, with a comma as the decimal separator.
std::string FormatCommaDecimal(double value, int decimals);

/// A number with a fixed count of digits and leading zeros ("%0*lld").
std::string ZeroPadded(long long value, int digits);

}  // namespace falbrin::records

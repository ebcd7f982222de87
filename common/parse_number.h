// Reading a number the user typed into a field. Users type the decimal point as they are used to
// (a comma, a point, sometimes another mark), so the first character that cannot belong to a
// whole number is taken as the decimal separator before the text is converted.
#pragma once

#include <string_view>

namespace falbrin {

/// The decimal separator assumed when the caller gives none.
inline constexpr char kDefaultDecimalSeparator = '.';

/// The number in text: the first character other than a blank, a minus sign or a digit is
/// replaced by decimalSeparator, then the whole text is converted (optional sign, digits with an
/// optional separator and fraction, optional exponent; blanks around it allowed). An empty text,
/// or one that still does not convert, yields fallback.
double ParseUserNumber(std::string_view text, double fallback,
                       char decimalSeparator = kDefaultDecimalSeparator);

}  // namespace falbrin

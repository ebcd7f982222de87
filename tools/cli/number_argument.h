// Reading a number given on falbrin-cli's command line: the whole argument must be the number.
#pragma once

#include <charconv>
#include <string_view>

namespace falbrin::cli {

/// True, with the value, when the whole text is a decimal number of T's range.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace falbrin::cli

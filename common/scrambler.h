// The text scrambler: the web addresses and access values the program keeps only in scrambled
// form. Bytes are scrambled with a 16-bit running key and written as printable symbols of a
// 64-symbol alphabet, six bits per symbol; unscrambling reverses both steps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace falbrin {

/// Scrambles bytes into their stored, printable form (four symbols for every three bytes).
std::string Scramble(std::string_view plain);

/// The bytes behind a stored form; nothing when the text is no output of Scramble (a symbol
/// outside the alphabet, a lone final symbol, or unused high bits set in a final group).
std::optional<std::string> Unscramble(std::string_view stored);

}  // namespace falbrin

// Windows-1251, the 8-bit code page of every data file and protocol message the program reads or
// writes. The program works in UTF-8 inside and converts at the edges with its own table, so the
// result does not depend on the machine's locale or on the converters a platform happens to have.
#pragma once

#include <string>
#include <string_view>

namespace falbrin {

/// The byte written for a character that Windows-1251 has no byte for.
inline constexpr char kUnmappableByte = '?';

/// UTF-8 text to Windows-1251 bytes; an unmappable character or a malformed UTF-8 sequence
/// becomes one '?'.
std::string ToCp1251(std::string_view utf8);

/// Windows-1251 bytes to UTF-8. Every byte has a character (0x98, unassigned in the code page,
/// stands for U+0098), so ToCp1251(FromCp1251(b)) == b for any bytes b.
std::string FromCp1251(std::string_view cp1251);

}  // namespace falbrin

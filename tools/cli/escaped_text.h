// Keeping every value of falbrin-cli's output on its own line. The output is read line by line
// (`field=value`, `member K: ...`), so a value read from a file must not carry a line break or
// another control character into it: those bytes are written as C-style escapes, and the
// backslash itself is doubled so that a reader can undo the escaping unambiguously. Bytes from
// 0x80 up (UTF-8 text) are left as they are.
#pragma once

#include <string>
#include <string_view>

namespace falbrin::cli {

/// The text with `\n`, `\r`, `\t` and `\\` escaped and every other control byte (0x00..0x1F,
/// 0x7F) written as `\xNN` with two upper-case hex digits. With highBytes the bytes from 0x80 up
/// are written as `\xNN` too (raw protocol bytes, which are not UTF-8).
inline std::string EscapedText(std::string_view text, bool highBytes = false) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7F;
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (byte < kFirstPrintable || byte == kDelete || (highBytes && byte > kDelete)) {
                    out += "\\x";
                    out += kHexDigits[byte >> 4];
                    out += kHexDigits[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

}  // namespace falbrin::cli

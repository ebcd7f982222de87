/*
 * Derives the save dialog's suggested file name and filter from a download address. The query and
 * fragment are cut, and the last path segment is kept only if it is non-empty, does not start with
 * a dot, and holds only letters, digits, '_', '-' and '.'; otherwise the fixed fallback name is
 * used.
 */
#include "client/mobile_edition.h"

#include <algorithm>

namespace falbrin::net {

std::string MobileFileName(std::string_view address) {
    // The query and fragment are cut first, so a slash inside them cannot pick the name:
    // "dl/x/Game.apk?from=a/b" gives "Game.apk".
    address = address.substr(0, address.find_first_of("?#"));
    const std::size_t slash = address.rfind('/');
    const std::string_view name =
        slash == std::string_view::npos ? address : address.substr(slash + 1);
    const bool plain =
        !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '-' || c == '.';
        });
    return plain ? std::string(name) : std::string("Falbrin.apk");
}

std::string MobileFileFilter(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    // "Game.apk" gives "*.apk"; "Game" and "Game." both give "*".
    if (dot == std::string_view::npos || dot + 1 == fileName.size()) {
        return "*";
    }
    return "*" + std::string(fileName.substr(dot));
}

}  // namespace falbrin::net

// The mobile edition's download as the menu offers it: the file name the save dialog suggests
// (the part of the address after its last "/") and the dialog's filter (the name's extension),
// and the largest file taken. The address comes from the service's status page.
#pragma once

#include <string>
#include <string_view>

namespace falbrin::net {

/// The largest mobile edition file downloaded.
inline constexpr std::size_t kMaxMobileEditionBytes = 128u << 20;

/// The file name of a download address: the text after its last "/" (without a query), or
/// "Falbrin.apk" when that is empty or holds characters a file name should not.
std::string MobileFileName(std::string_view address);

/// The save dialog's filter of a file name: "*.EXT" for its extension, "*" without one.
std::string MobileFileFilter(std::string_view fileName);

}  // namespace falbrin::net

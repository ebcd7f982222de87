// This machine's address as the internet sees it, asked of the web service's "/get_ip.php" with
// one GET: the reply body, decoded from UTF-8 and trimmed. Any failure (no service, an error
// status, no answer within the time-out, a reply too long for an address) gives an empty text,
// and the sign-in window leaves its box empty.
#pragma once

#include <QString>
#include <chrono>

namespace falbrin::net {

/// The path of the request below the service's base address.
inline constexpr char kExternalAddressPath[] = "/get_ip.php";
/// How long the request may take, and the longest reply taken as an address.
inline constexpr std::chrono::milliseconds kExternalAddressTimeout{5000};
inline constexpr qint64 kMaxExternalAddressReply = 64;

/// The external address from the service at `base` ("http://host:port/path"), or an empty text.
QString FetchExternalAddress(const QString& base,
                             std::chrono::milliseconds timeout = kExternalAddressTimeout);

}  // namespace falbrin::net

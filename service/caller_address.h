// Whom a request comes from: the connection's address, or, when the connection comes from the
// trusted proxy in front of the service, the last address that proxy put into X-Forwarded-For
// (the ones before it were sent by the client and prove nothing).
#pragma once

#include <string>
#include <string_view>

namespace falbrin::service {

/// `forwardedFor` is the X-Forwarded-For value (empty when missing); `trustedProxy` empty: no
/// proxy is trusted.
std::string CallerAddress(std::string_view peer, std::string_view forwardedFor,
                          std::string_view trustedProxy);

}  // namespace falbrin::service

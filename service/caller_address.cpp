/*
 * Picks the caller's address: the peer unless it equals a configured proxy, then the last
 * X-Forwarded-For entry.
 */
#include "service/caller_address.h"

namespace falbrin::service {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string CallerAddress(std::string_view peer, std::string_view forwardedFor,
                          std::string_view trustedProxy) {
    if (trustedProxy.empty() || peer != trustedProxy) {
        return std::string(peer);
    }
    const auto comma = forwardedFor.rfind(',');
    const std::string_view last =
        Trim(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1));
    return last.empty() ? std::string(peer) : std::string(last);
}

}  // namespace falbrin::service

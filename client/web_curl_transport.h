// The web client's HTTP through libcurl: one POST at a time, http and https only, no redirects,
// a connection time-out of 3 s and the request's own time-out for the whole exchange; and the
// GET of a page or picture (the service's status page, an account picture) the same way.
#pragma once

#include "client/web_client.h"

namespace falbrin::net {

class CurlTransport final : public WebTransport {
  public:
    WebTransfer Post(const std::string& address, std::string_view body,
                     std::chrono::milliseconds timeout) override;
};

/// GETs a page or picture: http and https only, no redirects, refused when longer than maxBytes.
WebTransfer CurlGet(const std::string& address, std::chrono::milliseconds timeout,
                    std::size_t maxBytes);

}  // namespace falbrin::net

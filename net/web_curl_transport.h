// The web client's HTTP through libcurl: one POST at a time, http and https only, no redirects,
// a connection time-out of 3 s and the request's own time-out for the whole exchange.
#pragma once

#include "net/web_client.h"

namespace falbrin::net {

class CurlTransport final : public WebTransport {
  public:
    WebTransfer Post(const std::string& address, std::string_view body,
                     std::chrono::milliseconds timeout) override;
};

}  // namespace falbrin::net

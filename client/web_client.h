// The program's web client: calls one operation of the web service and reads its reply. The
// HTTP exchange goes through a small transport interface (libcurl in the program, a fake in the
// tests), so that everything else stays plain code. A request that does not go through — no
// connection, a time-out, an error status, an oversized reply — gives the operation's failure
// result, never an exception.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "client/service_addresses.h"
#include "client/web_call.h"

namespace falbrin::net {

/// The user-agent of every request.
inline constexpr std::string_view kWebUserAgent = "ZibSpecAccess";
/// The content type of every POST body, form or raw.
inline constexpr std::string_view kWebContentType = "application/x-www-form-urlencoded";
/// The largest reply the client takes; the longest real reply (ten table records) is a few
/// kilobytes.
inline constexpr std::size_t kMaxWebReplyBytes = 256 * 1024;

struct WebTransfer {
    std::optional<std::string> reply;  // the body of a 2xx reply, as bytes
    std::string error;                 // why there is none
};

/// One HTTP POST with the user-agent and content type above. Implementations give up after
/// `timeout` and refuse replies longer than kMaxWebReplyBytes.
class WebTransport {
  public:
    virtual ~WebTransport() = default;
    virtual WebTransfer Post(const std::string& address, std::string_view body,
                             std::chrono::milliseconds timeout) = 0;
};

struct WebCallOutcome {
    std::string error;                 // a request that could not be made or did not go through
    std::string body;                  // the request body sent (Windows-1251)
    std::optional<std::string> reply;  // the reply bytes, when the request went through
    WebCallResult result;
};

class WebClient {
  public:
    /// `base` as ChooseServiceBase gives it: every route under it.
    WebClient(WebTransport& transport, std::string base);
    /// The routes of this run, as the status page left them.
    WebClient(WebTransport& transport, ServiceAddresses addresses);

    const std::string& Base() const { return addresses_.Base(); }

    /// Makes the request, posts it to the operation's route and reads the reply.
    WebCallOutcome Call(const WebCallInput& input);

  private:
    WebTransport& transport_;
    ServiceAddresses addresses_;
};

}  // namespace falbrin::net

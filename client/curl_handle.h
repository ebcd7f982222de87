// What every libcurl transfer of the program shares: the process-wide set-up, an easy handle that
// cleans itself up, and the time allowed to connect.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace falbrin::net {

/// A server that does not accept the connection within this time counts as unreachable.
inline constexpr std::chrono::milliseconds kCurlConnectTimeout{3000};

struct CurlHandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlHandleDeleter>;

/// libcurl's global set-up, once per process, then a new easy handle (null when libcurl could not
/// make one).
inline CurlHandle NewCurlHandle() {
    static const bool kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)kInitialised;
    return CurlHandle(curl_easy_init());
}

}  // namespace falbrin::net

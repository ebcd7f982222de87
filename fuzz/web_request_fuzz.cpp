// Feeds arbitrary bytes to the web service's request reader on every route. A body it accepts
// must be written back by the request writer and read again to the same request.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/web_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    for (auto route : {falbrin::net::WebRoute::Account, falbrin::net::WebRoute::Board,
                       falbrin::net::WebRoute::Tournament, falbrin::net::WebRoute::Usage,
                       falbrin::net::WebRoute::Stat}) {
        const auto read = falbrin::net::ReadWebRequest(route, body);
        if (!read.request) {
            continue;
        }
        const auto written = falbrin::net::WriteWebRequest(*read.request);
        if (!written) {
            std::abort();
        }
        const auto again = falbrin::net::ReadWebRequest(route, *written);
        if (!again.request || !(*again.request == *read.request)) {
            std::abort();
        }
    }
    return 0;
}

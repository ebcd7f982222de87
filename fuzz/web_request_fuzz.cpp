// Feeds arbitrary bytes to the web service's request reader on every route (a body it accepts
// must be written back by the request writer and read again to the same request) and to the
// program's readers of the service's replies and status page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "wire/web_reply.h"
#include "wire/web_request.h"
#include "wire/web_status.h"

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
    // The program's side: every reply shape and the status page.
    const bool refused = falbrin::net::IsRefusal(body);
    (void)refused;
    if (const auto n = falbrin::net::ReadNumberReply(body); n && *n < 0) {
        std::abort();
    }
    for (char end : {'$', '*'}) {
        const auto records = falbrin::net::ReadRecords(body, end, 10);
        if (records.size() > 10) {
            std::abort();
        }
        for (const auto& r : records) {
            if (falbrin::net::RecordWords(r, ' ').empty() ||
                falbrin::net::RecordWords(r, '~').empty()) {
                std::abort();
            }
        }
    }
    (void)falbrin::net::ReadStatusPage(body);
    return 0;
}

/*
 * Formats the current UTC time with strftime.
 */
#include "service/utc_time.h"

#include <ctime>

namespace falbrin::service {

std::string UtcNow(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    // When the text would not fit in 64 bytes, strftime returns 0 and the result is empty.
    const std::size_t length = std::strftime(text, sizeof text, format, &utc);
    return std::string(text, length);
}

}  // namespace falbrin::service

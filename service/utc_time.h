// The current time in UTC as text, for log lines and dates.
#pragma once

#include <string>

namespace falbrin::service {

/// Now in UTC, written with a strftime format ("%Y-%m-%d").
std::string UtcNow(const char* format);

}  // namespace falbrin::service

// The request log on standard error without a write per line: each thread appends its lines to a
// buffer of its own (whose lock only the flushing thread ever shares), and one thread writes all
// buffers out every tenth of a second, and at once when a buffer grows large. Lines of one thread
// stay in order; a stop (or the end of the process) writes out what is left. A process killed
// with SIGKILL loses at most the last tenth of a second of lines.
#pragma once

#include <string_view>

namespace falbrin::service {

/// Appends one whole line (with its line end) to the log.
void LogLine(std::string_view line);
/// Writes out every line logged so far.
void FlushLog();

}  // namespace falbrin::service

// falbrin-cli calendar YYYY-MM-DD [LANG]: the day calendar of a date as the menu screen would
// build it from the built-in table (Easter dates, zodiac and eastern signs, today's rows with
// their pictures and hints), whether or not the picture library is present.
#pragma once

#include <iosfwd>

#include "tools/cli/commands.h"

namespace falbrin::cli {

/// Writes the calendar of the date in the arguments to out; usage faults go to err (exit 2).
int WriteCalendar(Args args, std::ostream& out, std::ostream& err);

/// The command as the command table runs it: standard output and standard error.
int CalendarCommand(Args args);

}  // namespace falbrin::cli

// The file doctor of falbrin-cli: commands that show the program's data files as the program
// reads them (settings, profiles, statistics, history) and write fresh settings.
#pragma once

#include "tools/cli/commands.h"

namespace falbrin::cli {

/// settings [--write] FILE: the settings a file gives, one field=value per line.
int RunSettings(Args args);
/// profile FILE: the verdict of a profile file, its members and its top ten.
int RunProfile(Args args);
/// stats FILE: the verdict of a statistics file and its 31 numbers.
int RunStats(Args args);
/// history FILE: the verdict of a history file and its records.
int RunHistory(Args args);

}  // namespace falbrin::cli

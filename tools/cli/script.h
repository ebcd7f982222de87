// The script reader of falbrin-cli: one command a line, applied to a deal through the same
// operations the game uses, with `show` printing the state. The same text is our game-record
// format (docs/cli.md): a record replays a position or a bug report exactly.
#pragma once

#include <istream>
#include <ostream>

#include "tools/cli/commands.h"

namespace falbrin::cli {

/// Exit code of a script with a malformed line.
inline constexpr int kScriptMalformed = 2;

/// Runs a script from the input, writing what it prints to the output. Returns 0, or 2 after a
/// malformed line (the rest of the script is not run).
int RunScript(std::istream& in, std::ostream& out);

/// `falbrin-cli script`: runs the script on standard input.
int ScriptCommand(Args args);

}  // namespace falbrin::cli

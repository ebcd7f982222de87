// falbrin-cli scramble TEXT / unscramble STORED: the stored (scrambled) form of a text, for
// writing web addresses and access values into the program's sources, and the way back for
// checking them.
#pragma once

#include "tools/cli/commands.h"

namespace falbrin::cli {

/// Prints the stored form of the text (taken in Windows-1251, as the program holds it).
int ScrambleCommand(Args args);

/// Prints the text behind a stored form; exit 1 for a text that Scramble cannot have written.
int UnscrambleCommand(Args args);

}  // namespace falbrin::cli

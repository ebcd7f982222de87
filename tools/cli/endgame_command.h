// `falbrin-cli endgame`: answers final-phase positions read from standard input with the
// computer's endgame search (docs/cli.md gives the formats).
#pragma once

#include <iosfwd>

#include "tools/cli/commands.h"

namespace falbrin::cli {

/// How the endgame command answers.
struct EndgameOptions {
    bool literal = false;  // the reference search instead of the fast one
    bool nodes = false;    // append the number of searched nodes
};

/// Answers every line of in on out; returns 0 when every line was well formed, else 1.
int AnswerEndgameLines(std::istream& in, std::ostream& out, const EndgameOptions& options);

/// The command: options from args, positions from standard input.
int EndgameCommand(Args args);

}  // namespace falbrin::cli

// `falbrin-cli lan host|join`: a headless copy of the program at one end of a local-network game.
// The host listens, waits for one client and plays N games as the server; the joiner connects and
// plays as the client until the host closes. Each plays its own hand with the computer player's
// rules (or at random) and prints a line at the end of every deal and game.
#pragma once

#include "tools/cli/commands.h"

namespace falbrin::cli {

/// `falbrin-cli lan host [--port P] [--address A] [--name NAME] [--seed S] [--games N]
/// [--random] [--short] [--bonus] [--pause MS] [--log]` and `falbrin-cli lan join [--address A]
/// [--port P] [--name NAME] [--seed S] [--random] [--pause MS] [--log]`.
int LanCommand(Args args);

}  // namespace falbrin::cli

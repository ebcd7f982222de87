// falbrin-cli tourney: a house player at a table of the online tournament. It signs in to the
// service, takes a seat (seat 1, or seat 2 when seat 1 is taken), plays games on the game server
// with the computer player's rules (or at random) and leaves the seat on exit or SIGTERM.
#pragma once

#include "tools/cli/commands.h"

namespace falbrin::cli {

int TourneyCommand(Args args);

}  // namespace falbrin::cli

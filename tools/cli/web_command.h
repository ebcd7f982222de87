// falbrin-cli web: calls one operation of the web service, as the program would, and prints the
// reply as the program reads it — for trying a club's service and for tests.
#pragma once

#include "client/web_client.h"
#include "tools/cli/commands.h"

namespace falbrin::cli {

/// web [--service URL] [--raw] OPERATION [name=value ...]: field=value lines ending with
/// "result=..."; exit 0 when the operation succeeded, 1 when it failed, 2 on a usage fault.
int WebCommand(Args args);

/// The same over a given transport (tests).
int RunWebCommand(Args args, net::WebTransport& transport);

}  // namespace falbrin::cli

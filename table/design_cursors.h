// The cursors of the cursor table for hosts that have no cursors of their own: the system's
// cursors, or the program's own still cursors made from its built-in cursor pictures (an
// animated cursor shows its first frame).
#pragma once

#include <QCursor>

#include "table/design_host.h"

namespace falbrin::table {

/// The system's cursor of a role.
QCursor SystemCursor(CursorRole role);
/// The program's own cursor of a role, still; the system's when its picture is missing.
QCursor OwnStillCursor(CursorRole role);

}  // namespace falbrin::table

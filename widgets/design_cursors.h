// The cursors of the cursor table: the system's cursors, and the program's own cursors made
// from its built-in cursor pictures, with every frame of the animated ones for the main window
// and the first frame for hosts that have no cursors of their own.
#pragma once

#include <QCursor>
#include <QVector>

#include "widgets/design_host.h"

namespace falbrin::widgets {

/// The system's cursor of a role.
QCursor SystemCursor(CursorRole role);
/// The program's own cursor of a role, still; the system's when its picture is missing.
QCursor OwnStillCursor(CursorRole role);

/// The frames of the program's own cursor of a role (one for a still cursor) and how long each
/// is shown; no frames when its picture is missing.
struct OwnCursorFrames {
    QVector<QCursor> frames;
    int delayMs = 0;
};
OwnCursorFrames OwnCursorAnimation(CursorRole role);

}  // namespace falbrin::widgets

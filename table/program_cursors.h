// The main window's mouse cursors: the cursor table's row for a role in the column the
// own-cursor setting chooses, the program's own cursors animated ("CURHAND", "CURWAIT",
// "CUREDIT" switch their frames on a timer) or the system's. A cursor whose picture cannot be
// read falls back to the system's.
#pragma once

#include <QCursor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

#include "widgets/design_cursors.h"

namespace falbrin::table {

/// The screen cursor number of a role: the system's (0, -21, -11, -4) or the program's
/// (31..34) with the own-cursor setting.
int CursorNumber(widgets::CursorRole role, bool ownCursor);

class ProgramCursors : public QObject {
  public:
    /// Reads the four cursors from the program's resources and starts their animation.
    ProgramCursors();

    /// Chooses the program's cursors (true) or the system's.
    void SetOwnCursor(bool own);
    bool OwnCursor() const { return own_; }
    /// Gives a widget a cursor of the table, animated while it lasts.
    void Apply(QWidget* widget, widgets::CursorRole role);
    /// The cursor a role shows now (its current frame).
    QCursor Current(widgets::CursorRole role) const;
    /// Number of frames of a role's own cursor (0 when it could not be read).
    int FrameCount(widgets::CursorRole role) const;

  private:
    struct Animated {
        widgets::OwnCursorFrames own;
        int frame = 0;
        int elapsedMs = 0;
    };
    void Tick();

    std::array<Animated, 4> cursors_;
    QHash<QWidget*, std::pair<QPointer<QWidget>, widgets::CursorRole>> applied_;
    QTimer timer_;
    bool own_ = true;
};

}  // namespace falbrin::table

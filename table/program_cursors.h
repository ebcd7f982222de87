// The program's own mouse cursors and the cursor table every window takes its cursors from: the
// still arrow "CURARROW" and the animated hand, wait and text cursors "CURHAND", "CURWAIT",
// "CUREDIT", whose frames a timer switches; with the own-cursor setting off, the system's
// cursors. A cursor that cannot be read falls back to the system's.
#pragma once

#include <QCursor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <array>

namespace falbrin::table {

/// The four cursors of the table: arrow, hand point, wait, text entry.
enum class CursorKind { Arrow = 0, HandPoint = 1, Wait = 2, TextEntry = 3 };

/// The screen cursor number of a kind: the system's (0, -21, -11, -4) or the program's
/// (31..34) with the own-cursor setting.
int CursorNumber(CursorKind kind, bool ownCursor);

class ProgramCursors : public QObject {
  public:
    /// Reads the four cursors from the program's resources and starts their animation.
    ProgramCursors();

    /// Chooses the program's cursors (true) or the system's.
    void SetOwnCursor(bool own);
    bool OwnCursor() const { return own_; }
    /// Gives a widget a cursor of the table, animated while it lasts.
    void Apply(QWidget* widget, CursorKind kind);
    /// The cursor a kind shows now (its current frame).
    QCursor Current(CursorKind kind) const;
    /// Number of frames of a kind's cursor (0 when it could not be read).
    int FrameCount(CursorKind kind) const;

  private:
    struct Animated {
        QVector<QCursor> frames;
        int frame = 0;
        int delayMs = 0;
        int elapsedMs = 0;
    };
    void Tick();

    std::array<Animated, 4> cursors_;
    QHash<QWidget*, std::pair<QPointer<QWidget>, CursorKind>> applied_;
    QTimer timer_;
    bool own_ = true;
};

}  // namespace falbrin::table

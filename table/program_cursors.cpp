/*
 * Keeps each cursor role's animated frames and the widgets each role was applied to, and swaps
 * their cursors when the own-cursor setting changes or a 10 ms timer advances a frame. Apply
 * records a widget under a guarded pointer, and SetOwnCursor reapplies every recorded widget. Tick
 * moves each animated role on and pushes its new frame to that role's widgets.
 */
#include "table/program_cursors.h"

namespace falbrin::table {

namespace {

// The screen cursor numbers of the cursor table: the system's column and the program's.
struct Numbers {
    int system;
    int own;
};
// Rows are indexed by the role's enum value, so the roles must have values 0..3 in this row order.
constexpr std::array<Numbers, 4> kNumbers{{{0, 31}, {-21, 32}, {-11, 33}, {-4, 34}}};

// The frame step of the animation timer, a divisor of every frame delay worth keeping.
constexpr int kTickMs = 10;

std::size_t Index(widgets::CursorRole role) {
    return static_cast<std::size_t>(role);
}

}  // namespace

int CursorNumber(widgets::CursorRole role, bool ownCursor) {
    const Numbers& n = kNumbers[Index(role)];
    return ownCursor ? n.own : n.system;
}

ProgramCursors::ProgramCursors() {
    for (widgets::CursorRole role : {widgets::CursorRole::Arrow, widgets::CursorRole::Hand,
                                     widgets::CursorRole::Wait, widgets::CursorRole::Edit}) {
        cursors_[Index(role)].own = widgets::OwnCursorAnimation(role);
    }
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    timer_.start(kTickMs);
}

void ProgramCursors::SetOwnCursor(bool own) {
    own_ = own;
    for (const auto& entry : applied_) {
        if (entry.first) {
            entry.first->setCursor(Current(entry.second));
        }
    }
}

void ProgramCursors::Apply(QWidget* widget, widgets::CursorRole role) {
    // Applying to the same widget again replaces its role.
    applied_.insert(widget, {QPointer<QWidget>(widget), role});
    widget->setCursor(Current(role));
}

QCursor ProgramCursors::Current(widgets::CursorRole role) const {
    const Animated& a = cursors_[Index(role)];
    if (!own_ || a.own.frames.isEmpty()) {
        return widgets::SystemCursor(role);
    }
    return a.own.frames[a.frame];
}

int ProgramCursors::FrameCount(widgets::CursorRole role) const {
    return static_cast<int>(cursors_[Index(role)].own.frames.size());
}

void ProgramCursors::Tick() {
    // While the setting is off the frame counters do not advance, so the program's cursors resume
    // where they stopped.
    if (!own_) {
        return;
    }
    for (std::size_t k = 0; k < cursors_.size(); ++k) {
        Animated& a = cursors_[k];
        if (a.own.frames.size() < 2 || a.own.delayMs <= 0) {
            continue;
        }
        a.elapsedMs += kTickMs;
        if (a.elapsedMs < a.own.delayMs) {
            continue;
        }
        // The elapsed time resets to zero instead of carrying over, so a 25 ms delay advances
        // every third tick, at 30 ms.
        a.elapsedMs = 0;
        a.frame = (a.frame + 1) % static_cast<int>(a.own.frames.size());
        for (auto it = applied_.begin(); it != applied_.end();) {
            // Destroyed widgets are dropped only here, when some cursor advances a frame.
            if (!it->first) {
                it = applied_.erase(it);
                continue;
            }
            if (Index(it->second) == k) {
                it->first->setCursor(a.own.frames[a.frame]);
            }
            ++it;
        }
    }
}

}  // namespace falbrin::table

#include "table/program_cursors.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>

#include "common/resource_library.h"

namespace falbrin::table {

namespace {

struct Entry {
    const char* resource;
    int systemNumber;
    int ownNumber;
    Qt::CursorShape system;
};
// The cursor table: resource, system cursor number, own cursor number, the system's shape.
constexpr std::array<Entry, 4> kTable{{
    {"CURARROW", 0, 31, Qt::ArrowCursor},
    {"CURHAND", -21, 32, Qt::PointingHandCursor},
    {"CURWAIT", -11, 33, Qt::WaitCursor},
    {"CUREDIT", -4, 34, Qt::IBeamCursor},
}};

// The frame step of the animation timer, a divisor of every frame delay worth keeping.
constexpr int kTickMs = 10;

const Entry& EntryOf(CursorKind kind) {
    return kTable[static_cast<std::size_t>(kind)];
}

}  // namespace

int CursorNumber(CursorKind kind, bool ownCursor) {
    const Entry& e = EntryOf(kind);
    return ownCursor ? e.ownNumber : e.systemNumber;
}

ProgramCursors::ProgramCursors() {
    for (std::size_t k = 0; k < kTable.size(); ++k) {
        const auto bytes =
            ReadBuiltinResource(QString::fromLatin1(kTable[k].resource), kTypeCursor);
        QImage strip;
        if (!bytes || !strip.loadFromData(*bytes)) {
            continue;
        }
        const int frames = std::max(1, strip.text(QStringLiteral("frames")).toInt());
        const QStringList hot = strip.text(QStringLiteral("hotspot")).split(QLatin1Char(','));
        const int hotX = hot.size() == 2 ? hot[0].toInt() : 0;
        const int hotY = hot.size() == 2 ? hot[1].toInt() : 0;
        const int width = strip.width() / frames;
        for (int f = 0; f < frames; ++f) {
            const QPixmap frame =
                QPixmap::fromImage(strip.copy(f * width, 0, width, strip.height()));
            cursors_[k].frames.append(QCursor(frame, hotX, hotY));
        }
        cursors_[k].delayMs = strip.text(QStringLiteral("delay")).toInt();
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

void ProgramCursors::Apply(QWidget* widget, CursorKind kind) {
    applied_.insert(widget, {QPointer<QWidget>(widget), kind});
    widget->setCursor(Current(kind));
}

QCursor ProgramCursors::Current(CursorKind kind) const {
    const Animated& a = cursors_[static_cast<std::size_t>(kind)];
    if (!own_ || a.frames.isEmpty()) {
        return QCursor(EntryOf(kind).system);
    }
    return a.frames[a.frame];
}

int ProgramCursors::FrameCount(CursorKind kind) const {
    return static_cast<int>(cursors_[static_cast<std::size_t>(kind)].frames.size());
}

void ProgramCursors::Tick() {
    if (!own_) {
        return;
    }
    for (std::size_t k = 0; k < cursors_.size(); ++k) {
        Animated& a = cursors_[k];
        if (a.frames.size() < 2 || a.delayMs <= 0) {
            continue;
        }
        a.elapsedMs += kTickMs;
        if (a.elapsedMs < a.delayMs) {
            continue;
        }
        a.elapsedMs = 0;
        a.frame = (a.frame + 1) % static_cast<int>(a.frames.size());
        for (auto it = applied_.begin(); it != applied_.end();) {
            if (!it->first) {
                it = applied_.erase(it);
                continue;
            }
            if (static_cast<std::size_t>(it->second) == k) {
                it->first->setCursor(a.frames[a.frame]);
            }
            ++it;
        }
    }
}

}  // namespace falbrin::table

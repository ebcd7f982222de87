/*
 * Builds the program's own cursors from built-in PNG cursor pictures, with the system cursors as
 * fallback. OwnCursorAnimation reads the picture of a role and cuts its strip into equal-width
 * frames, as many as its "frames" text says. Its "hotspot" text sets every frame's hot spot, and
 * its "delay" text sets the frame time. OwnStillCursor takes the first frame, or the system cursor
 * when there is none.
 */
#include "widgets/design_cursors.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <array>

#include "common/resource_library.h"

namespace falbrin::widgets {

namespace {

/// Built-in cursor pictures by role, and the PNG text keys they carry.
constexpr std::array<QLatin1String, 4> kOwnCursorNames{
    QLatin1String("CURARROW"), QLatin1String("CURHAND"), QLatin1String("CURWAIT"),
    QLatin1String("CUREDIT")};
constexpr QLatin1String kHotSpotKey("hotspot");
constexpr QLatin1String kFramesKey("frames");
constexpr QLatin1String kDelayKey("delay");

}  // namespace

QCursor SystemCursor(CursorRole role) {
    switch (role) {
        case CursorRole::Hand:
            return QCursor(Qt::PointingHandCursor);
        case CursorRole::Wait:
            return QCursor(Qt::WaitCursor);
        case CursorRole::Edit:
            return QCursor(Qt::IBeamCursor);
        case CursorRole::Arrow:
            break;
    }
    return QCursor(Qt::ArrowCursor);
}

QCursor OwnStillCursor(CursorRole role) {
    const OwnCursorFrames own = OwnCursorAnimation(role);
    return own.frames.isEmpty() ? SystemCursor(role) : own.frames.front();
}

OwnCursorFrames OwnCursorAnimation(CursorRole role) {
    // 1. The picture and its text chunks; 2. the frames of its strip; 3. the hot spot.
    const auto bytes =
        ReadBuiltinResource(kOwnCursorNames[static_cast<std::size_t>(role)], kTypeCursor);
    QImage picture;
    OwnCursorFrames own;
    // A missing resource or unreadable PNG gives no frames and a delay of 0, which OwnStillCursor
    // turns into the system cursor.
    if (!bytes || !picture.loadFromData(*bytes)) {
        return own;
    }
    // A missing or non-numeric key reads as 0 and becomes one frame; a 128-pixel strip with frames
    // 4 gives four frames of 32 pixels.
    const int frames = std::max(1, picture.text(kFramesKey).toInt());
    const int width = picture.width() / frames;
    const QStringList hot = picture.text(kHotSpotKey).split(QLatin1Char(','));
    // Only text of exactly two comma-separated parts sets the hot spot, "5,3" giving (5, 3);
    // anything else puts it at (0, 0).
    const int hotX = hot.size() == 2 ? hot[0].toInt() : 0;
    const int hotY = hot.size() == 2 ? hot[1].toInt() : 0;
    for (int f = 0; f < frames; ++f) {
        const QImage frame = picture.copy(f * width, 0, width, picture.height());
        own.frames.append(QCursor(QPixmap::fromImage(frame), hotX, hotY));
    }
    own.delayMs = picture.text(kDelayKey).toInt();
    return own;
}

}  // namespace falbrin::widgets

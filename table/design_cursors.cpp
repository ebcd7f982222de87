/*
 * Builds a cursor for each role either from Qt's standard shapes or from a built-in picture
 * resource. It falls back to the standard shape whenever the resource is missing or cannot be
 * decoded.
 */
#include "table/design_cursors.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <array>

#include "common/resource_library.h"

namespace falbrin::table {

namespace {

/// Built-in cursor pictures by role, and the PNG text keys they carry.
constexpr std::array<QLatin1String, 4> kOwnCursorNames{
    QLatin1String("CURARROW"), QLatin1String("CURHAND"), QLatin1String("CURWAIT"),
    QLatin1String("CUREDIT")};
constexpr QLatin1String kHotSpotKey("hotspot");
constexpr QLatin1String kFramesKey("frames");

}  // namespace

// Arrow, and any value outside the listed roles, reach the arrow shape after the switch.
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

// The role indexes kOwnCursorNames directly, so it has to be one of its four positions.
QCursor OwnStillCursor(CursorRole role) {
    // 1. The picture and its text chunks; 2. the first frame of a strip; 3. the hot spot.
    const auto bytes =
        ReadBuiltinResource(kOwnCursorNames[static_cast<std::size_t>(role)], kTypeCursor);
    QImage picture;
    if (!bytes || !picture.loadFromData(*bytes)) {
        return SystemCursor(role);
    }
    // A missing or non-numeric frames key reads as 0 and becomes 1; a strip 128 wide with frames 4
    // yields the leftmost 32-pixel frame.
    const int frames = std::max(1, picture.text(kFramesKey).toInt());
    const QImage frame = picture.copy(0, 0, picture.width() / frames, picture.height());
    const QStringList hot = picture.text(kHotSpotKey).split(QLatin1Char(','));
    // Only a hot spot of exactly two comma-separated parts is used; anything else puts it at 0, 0.
    const int hotX = hot.size() == 2 ? hot[0].toInt() : 0;
    const int hotY = hot.size() == 2 ? hot[1].toInt() : 0;
    return QCursor(QPixmap::fromImage(frame), hotX, hotY);
}

}  // namespace falbrin::table

/*
 * Builds a sparkle path whose four quadratic sides each use the centre as control point, so each
 * side curves inward.
 */
#include "resources/generators/artlib/sparkle.h"

namespace falbrin::art {

QPainterPath SparklePath(const QPointF& at, double size) {
    QPainterPath star;
    star.moveTo(at + QPointF(0, -size));
    star.quadTo(at, at + QPointF(size, 0));
    star.quadTo(at, at + QPointF(0, size));
    star.quadTo(at, at + QPointF(-size, 0));
    star.quadTo(at, at + QPointF(0, -size));
    return star;
}

}  // namespace falbrin::art

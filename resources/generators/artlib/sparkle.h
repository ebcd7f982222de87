// A four-pointed sparkle, the glint that the animated pictures scatter.
#pragma once

#include <QPainterPath>
#include <QPointF>

namespace falbrin::art {

/// A four-pointed star centred at `at`, its points `size` from the centre, with concave sides.
QPainterPath SparklePath(const QPointF& at, double size);

}  // namespace falbrin::art

// The program's whole-pixel rectangles as Qt rectangles, for every Qt drawing routine.
#pragma once

#include <QRect>

#include "common/geometry.h"

namespace falbrin {

inline QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

}  // namespace falbrin

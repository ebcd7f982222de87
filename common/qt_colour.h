// Colour values (red in the low byte) to Qt colours and back, for every Qt drawing routine.
#pragma once

#include <QColor>

#include "common/colour_value.h"

namespace falbrin {

/// The opaque Qt colour of a colour value (bits above the low 24 are ignored).
inline QColor ToQColor(ColourValue c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

/// The colour value of a Qt colour (its alpha is dropped).
inline ColourValue ToColourValue(const QColor& c) {
    const QColor rgb = c.toRgb();
    return MakeColourValue(rgb.red(), rgb.green(), rgb.blue());
}

}  // namespace falbrin

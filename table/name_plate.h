// DrawNamePlate: a name or a short speech on a coloured plate above or below a hand, written
// smaller when it is too wide for the plate.
#pragma once

#include <QString>

#include "table/table_paint.h"

namespace falbrin::table {

/// Writes text on the plate of a colour letter ("b" blue, "g" green, "r" red, "y" yellow, "o"
/// violet; any other letter draws no plate); an empty text only clears the control.
void DrawNamePlate(widgets::TImage& image, const TablePaint& paint, const QString& text,
                   char colour);

/// The plate picture of a colour letter ("SPBlue" ...), empty for other letters.
QString PlatePicture(char colour);

}  // namespace falbrin::table

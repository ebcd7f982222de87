// Rows of a name and its value, as the small information windows show their figures: the name
// from the left edge, the value right-aligned at the right edge, one row under the other.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <span>

namespace falbrin::records {

/// Where the rows lie: from the area's top, one every `step` pixels, each `height` high; the
/// values take the last `valueWidth` pixels of the area's width.
struct ValueRowsPlace {
    QRect area;
    int step = 0;
    int height = 0;
    int valueWidth = 0;
};

/// Right-aligns the value labels.
void AlignValues(std::span<QLabel* const> values);

/// Places the names and the values in their rows with their fonts.
void PlaceValueRows(std::span<QLabel* const> names, std::span<QLabel* const> values,
                    const ValueRowsPlace& place, const QFont& nameFont, const QFont& valueFont);

}  // namespace falbrin::records

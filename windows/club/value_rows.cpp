/*
 * Gives the small information windows their rows of names and values: one right-aligns the value
 * labels, the other places each name and value pair at a fixed step down an area.
 */
#include "windows/club/value_rows.h"

namespace falbrin::records {

void AlignValues(std::span<QLabel* const> values) {
    for (QLabel* value : values) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void PlaceValueRows(std::span<QLabel* const> names, std::span<QLabel* const> values,
                    const ValueRowsPlace& place, const QFont& nameFont, const QFont& valueFont) {
    const QRect& a = place.area;
    // Only as many rows are placed as the shorter span has; extra labels keep their old geometry.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        const int top = a.top() + static_cast<int>(i) * place.step;
        names[i]->setGeometry(a.left(), top, a.width() - place.valueWidth, place.height);
        // right() is inclusive, so right() + 1 - valueWidth puts the value flush with the edge: an
        // area at left 10, 200 wide, with valueWidth 60 gives names 140 wide and values from x =
        // 150.
        values[i]->setGeometry(a.right() + 1 - place.valueWidth, top, place.valueWidth,
                               place.height);
        names[i]->setFont(nameFont);
        values[i]->setFont(valueFont);
    }
}

}  // namespace falbrin::records

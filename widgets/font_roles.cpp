/*
 * Scales a nominal text height by a percent and rounds it with Nearest: 14 at 150 gives 21.
 */
#include "widgets/font_roles.h"

#include "common/rounding.h"

namespace falbrin::widgets {

int FontHeight(int nominal, int scalePercent) {
    return Nearest(static_cast<double>(nominal) * scalePercent / kFullFontScale);
}

}  // namespace falbrin::widgets

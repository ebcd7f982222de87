/*
 * Scales a nominal height by scalePercent of kFullFontScale, rounded with Nearest.
 */
#include "table/font_roles.h"

#include "table/scaling.h"

namespace falbrin::table {

int FontHeight(int nominal, int scalePercent) {
    return Nearest(static_cast<double>(nominal) * scalePercent / kFullFontScale);
}

}  // namespace falbrin::table

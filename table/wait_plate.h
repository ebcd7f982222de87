// The plate "Please, wait..." shown in the middle of the window while a finished game is filed:
// the trick area's control, moved and drawn over as a 350 x 80 plate with the background behind
// it, and hidden again afterwards.
#pragma once

#include <QSize>
#include <QString>

#include "table/table_paint.h"
#include "widgets/image_control.h"

namespace falbrin::table {

/// The font the plate's text is written in: the large font's name, the small scale.
struct WaitPlateFont {
    QString name;
    int scale = 100;
};

/// Shows the plate on the control in the middle of a window of this size, or hides the control.
void ShowWaitPlate(widgets::TImage& plate, bool shown, QSize window, const TablePaint& paint,
                   const WaitPlateFont& font);

}  // namespace falbrin::table

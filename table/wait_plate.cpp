/*
 * Shows or hides the wait plate. To show it, the control is centred in the window, its picture
 * filled with the background behind it, and the AdvBar3 picture and the centred text are drawn
 * over that. The control is then shown above its siblings and refreshed.
 */
#include "table/wait_plate.h"

#include <QPainter>

#include "common/drawing.h"
#include "common/qt_colour.h"
#include "common/qt_text.h"
#include "common/rounding.h"
#include "widgets/font_roles.h"
#include "widgets/png_resource.h"
#include "widgets/text_font.h"

namespace falbrin::table {

namespace {

// The plate's size, text height and top.
constexpr int kPlateWidth = 350;
constexpr int kPlateHeight = 80;
constexpr int kPlateTextHeight = 32;
constexpr int kPlateTextTop = 22;
constexpr ColourValue kPlateText = 255;  // red

}  // namespace

void ShowWaitPlate(widgets::TImage& plate, bool shown, QSize window, const TablePaint& paint,
                   const WaitPlateFont& font) {
    if (!shown) {
        plate.hide();
        return;
    }
    // 350 x 80 in the middle of the window: the background behind it, the plate and the text.
    plate.Place(QRect(Nearest(window.width() / 2.0 - kPlateWidth / 2.0),
                      Nearest(window.height() / 2.0 - kPlateHeight / 2.0), kPlateWidth,
                      kPlateHeight));
    // Place must come first because Background reads the control's pos(). For an 800 x 600 window,
    // the plate's corner is (225, 260).
    paint.Background(plate);
    QPainter painter(&plate.Picture());
    painter.drawImage(0, 0, widgets::ReadPngResource(QStringLiteral("AdvBar3")));
    painter.setFont(
        widgets::FontOfHeight(font.name, widgets::FontHeight(kPlateTextHeight, font.scale)));
    painter.setPen(ToQColor(kPlateText));
    DrawCentredText(painter, qText("Please, wait..."), 0, kPlateWidth, kPlateTextTop);
    // The painter is ended before show and Refresh, so the drawing is complete when the control is
    // redrawn.
    painter.end();
    plate.show();
    plate.raise();
    plate.Refresh();
}

}  // namespace falbrin::table

#include "table/name_plate.h"

#include <QPainter>

#include "common/drawing.h"
#include "common/qt_colour.h"
#include "table/panel_layout.h"
#include "table/panel_pictures.h"
#include "widgets/text_font.h"

namespace falbrin::table {

namespace {

constexpr ColourValue kTextColour = 16777215;  // white

}  // namespace

QString PlatePicture(char colour) {
    switch (colour) {
        case 'b':
            return QStringLiteral("SPBlue");
        case 'g':
            return QStringLiteral("SPGreen");
        case 'r':
            return QStringLiteral("SPRed");
        case 'y':
            return QStringLiteral("SPYellow");
        case 'o':
            return QStringLiteral("SPFiolet");
        default:
            return {};
    }
}

void DrawNamePlate(widgets::TImage& image, const TablePaint& paint, const QString& text,
                   char colour) {
    const Scaling& s = *paint.scaling;
    // 1. The background; an empty text stops here.
    paint.Background(image);
    if (!text.isEmpty()) {
        QPainter painter(&image.Picture());
        // 2.-4. The plate, at its own size in the smallest window, else scaled to the control.
        const QString plate = PlatePicture(colour);
        if (!plate.isEmpty()) {
            if (s.windowSize == kSmallestWindowSize) {
                painter.drawImage(0, 0, BuiltinPicture(plate));
            } else {
                painter.drawImage(0, 0, StretchedPicture(plate + QLatin1Char('B'), image.size()));
            }
        }
        // 3. The text without its trailing blanks, smaller while it is wider than the plate.
        QString trimmed = text;
        while (trimmed.endsWith(QLatin1Char(' '))) {
            trimmed.chop(1);
        }
        const int height = PlateTextHeight(s, paint.fonts.smallScale, [&](int h) {
            return widgets::TextWidth(widgets::FontOfHeight(paint.fonts.small, h, true), trimmed);
        });
        // 5. Bold and white, centred across the plate's design width and vertically.
        painter.setFont(widgets::FontOfHeight(paint.fonts.small, height, true));
        painter.setPen(ToQColor(kTextColour));
        const TextPlace place =
            PlateTextPlace(s, image.height(), widgets::TextHeight(painter.font()));
        DrawCentredText(painter, trimmed, place.left, place.right, place.top);
    }
    image.Refresh();
}

}  // namespace falbrin::table

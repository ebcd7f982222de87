#include "table/deal_counter.h"

#include <QPainter>

#include "common/drawing.h"
#include "common/qt_colour.h"
#include "table/font_roles.h"
#include "table/panel_layout.h"
#include "table/panel_pictures.h"
#include "table/panel_rules.h"
#include "table/text_font.h"

namespace falbrin::table {

namespace {

constexpr ColourValue kRed = 255;
constexpr ColourValue kYellow = 65535;
constexpr int kNoClock = -1;

}  // namespace

void DrawDealCounter(TImage& image, const TablePaint& paint, int dealNumber) {
    const Scaling& s = *paint.scaling;
    paint.Background(image);
    QPainter painter(&image.Picture());
    if (s.windowSize == 1) {
        painter.drawImage(0, 0, BuiltinPicture(QStringLiteral("RamkaDBSm")));
    } else {
        painter.drawImage(0, 0, StretchedPicture(QStringLiteral("RamkaDBBg"), image.size()));
    }
    const TextPlace place = DealCounterTextPlace(s, image.width());
    painter.setFont(FontOfHeight(paint.fonts.small,
                                 FontHeight(place.nominalHeight, paint.fonts.smallScale), true));
    painter.setPen(ToQColor(kRed));
    DrawCentredText(painter, QString::number(dealNumber), place.left, place.right, place.top);
    painter.end();
    image.Refresh();
}

void DrawTurnTimer(TImage& image, const TablePaint& paint, int seconds) {
    const Scaling& s = *paint.scaling;
    paint.Background(image);
    if (seconds != kNoClock) {
        QPainter painter(&image.Picture());
        const bool red = seconds >= kTurnTimerRedFrom;
        const QString face = red ? QStringLiteral("GTimerY") : QStringLiteral("GTimerR");
        painter.drawImage(0, 0, StretchedPicture(face, image.size()));
        painter.setFont(FontOfHeight(
            paint.fonts.small,
            FontHeight(s.ScaledLength(kTurnTimerTextHeight), paint.fonts.smallScale), true));
        painter.setPen(ToQColor(red ? kRed : kYellow));
        const int top = Nearest((image.height() - TextHeight(painter.font())) / 2.0);
        DrawCentredText(painter, QString::number(seconds), 0, image.height(), top);
    }
    image.Refresh();
}

}  // namespace falbrin::table

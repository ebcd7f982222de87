#include "table/deal_counter.h"

#include <QPainter>

#include "common/drawing.h"
#include "common/qt_colour.h"
#include "table/panel_layout.h"
#include "table/panel_pictures.h"
#include "table/panel_rules.h"
#include "widgets/font_roles.h"
#include "widgets/text_font.h"

namespace falbrin::table {

namespace {

constexpr ColourValue kRed = 255;
constexpr ColourValue kYellow = 65535;
constexpr int kNoClock = -1;

}  // namespace

void DrawDealCounter(widgets::TImage& image, const TablePaint& paint, int dealNumber) {
    const Scaling& s = *paint.scaling;
    paint.Background(image);
    QPainter painter(&image.Picture());
    if (s.windowSize == kSmallestWindowSize) {
        painter.drawImage(0, 0, BuiltinPicture(QStringLiteral("RamkaDBSm")));
    } else {
        painter.drawImage(0, 0, StretchedPicture(QStringLiteral("RamkaDBBg"), image.size()));
    }
    const TextPlace place = DealCounterTextPlace(s, image.width());
    painter.setFont(widgets::FontOfHeight(
        paint.fonts.small, widgets::FontHeight(place.nominalHeight, paint.fonts.smallScale), true));
    painter.setPen(ToQColor(kRed));
    DrawCentredText(painter, QString::number(dealNumber), place.left, place.right, place.top);
    painter.end();
    image.Refresh();
}

void DrawTurnTimer(widgets::TImage& image, const TablePaint& paint, int seconds) {
    const Scaling& s = *paint.scaling;
    paint.Background(image);
    if (seconds != kNoClock) {
        QPainter painter(&image.Picture());
        const bool red = seconds >= kTurnTimerRedFrom;
        const QString face = red ? QStringLiteral("GTimerY") : QStringLiteral("GTimerR");
        painter.drawImage(0, 0, StretchedPicture(face, image.size()));
        painter.setFont(widgets::FontOfHeight(
            paint.fonts.small,
            widgets::FontHeight(s.ScaledLength(kTurnTimerTextHeight), paint.fonts.smallScale),
            true));
        painter.setPen(ToQColor(red ? kRed : kYellow));
        const int top = Nearest((image.height() - widgets::TextHeight(painter.font())) / 2.0);
        DrawCentredText(painter, QString::number(seconds), 0, image.height(), top);
    }
    image.Refresh();
}

}  // namespace falbrin::table

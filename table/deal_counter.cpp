/*
 * Paints the deal number and the move clock into image controls. Each first clears the control to
 * the panel background and draws a frame or clock face, then centres the number over it and
 * refreshes the control. The move-clock width is measured with the same font the clock draws with.
 */
#include "table/deal_counter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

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
// The widest number a clock shows, and the room on either side of it (a fraction of the height).
constexpr char kWidestSeconds[] = "88";
constexpr int kMarginPerHeight = 6;

// Both DrawTurnTimer and TurnTimerWidth use this, so the width they compute matches the digits
// that are drawn.
QFont TurnTimerFont(const TablePaint& paint) {
    return widgets::FontOfHeight(
        paint.fonts.small,
        widgets::FontHeight(paint.scaling->ScaledLength(kTurnTimerTextHeight),
                            paint.fonts.smallScale),
        true);
}

}  // namespace

void DrawDealCounter(widgets::TImage& image, const TablePaint& paint, int dealNumber) {
    const Scaling& s = *paint.scaling;
    paint.Background(image);
    QPainter painter(&image.Picture());
    // At the smallest window the stored frame is drawn at its own size; every other size stretches
    // the larger frame to the control.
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
    paint.Background(image);
    // With -1 the control keeps only its background.
    if (seconds != kNoClock) {
        QPainter painter(&image.Picture());
        // From kTurnTimerRedFrom on, the clock uses the "GTimerY" face with red digits; below
        // that, the "GTimerR" face with yellow digits.
        const bool red = seconds >= kTurnTimerRedFrom;
        const QString face = red ? QStringLiteral("GTimerY") : QStringLiteral("GTimerR");
        painter.drawImage(0, 0, StretchedPicture(face, image.size()));
        painter.setFont(TurnTimerFont(paint));
        painter.setPen(ToQColor(red ? kRed : kYellow));
        // Centres the text vertically: a height of 30 with a text height of 14 gives a top of 8.
        const int top = Nearest((image.height() - widgets::TextHeight(painter.font())) / 2.0);
        DrawCentredText(painter, QString::number(seconds), 0, image.width(), top);
    }
    image.Refresh();
}

int TurnTimerWidth(const TablePaint& paint, int height) {
    const int digits =
        QFontMetrics(TurnTimerFont(paint)).horizontalAdvance(QLatin1String(kWidestSeconds));
    // The margin is height / 6 + 1 on each side. With a height of 24 and digits 20 wide, this
    // gives 20 + 2 * 5 = 30, wider than square. With a height of 60, 20 + 2 * 11 = 42, so the
    // clock stays 60 wide.
    return std::max(height, digits + 2 * (height / kMarginPerHeight + 1));
}

}  // namespace falbrin::table

/*
 * Draws the menu screen's two panels, the clock and the counter display, into TImage pictures.
 * Both functions first ask ShowsMenuClocks for the current scale and hide the image when it says
 * no. Otherwise they paint the table background and the shared GClockBG panel, then their own
 * pictures and text, and end the painter before Refresh. ShownFor turns the service's
 * CounterValues into the value, unit and hint of a mode. The look, the digit row and the text
 * forms come from the counter display rules.
 */
#include "table/menu_clocks.h"

#include <QPainter>

#include "common/qt_colour.h"
#include "common/qt_text.h"
#include "table/counter_display_rules.h"
#include "table/panel_pictures.h"
#include "table/panel_rules.h"
#include "widgets/text_font.h"

namespace falbrin::table {

namespace {

// Clock digits and colon, unscaled.
constexpr int kDigitTop = 15;
constexpr int kHourTensX = 14;
constexpr int kHourUnitsX = 34;
constexpr int kMinuteTensX = 61;
constexpr int kMinuteUnitsX = 81;
constexpr QPoint kColon{55, 24};

// Counter display, unscaled.
constexpr QPoint kIcon{10, 10};
constexpr int kIconSize = 16;
constexpr QPoint kLabel{90, 10};
constexpr int kLabelPoints = 8;
constexpr QPoint kUnit{90, 25};
constexpr int kUnitPoints = 12;
constexpr ColourValue kUnitColour = 16776960;  // aqua
const QString kLabelFont = QStringLiteral("MS Sans Serif");

QString Digit(int d) {
    // For example, digit 7 gives the picture name GBClock7.
    return QStringLiteral("GBClock%1").arg(d);
}

// Text with the top of its line at a point.
void TextAt(QPainter& painter, QPoint at, const QString& text) {
    // drawText takes the baseline, so adding the ascent puts the top of the line at the given
    // point.
    painter.drawText(at.x(), at.y() + painter.fontMetrics().ascent(), text);
}

// The value and unit a mode shows, and the hint, from the service's values.
struct Shown {
    QString value;
    QString unit;
    QString hint;
};

// The hint starts from the mode's look. Without an answer from the service, only the no-value text
// and the NoConnectHint form of the hint are set. Mode 1 shows IqPercent of the two counts, mode 2
// shows digits plus a unit, and the zibs and club-member modes show their numbers. Every other
// mode shows bestValue.
Shown ShownFor(int mode, const CounterValues& v) {
    const CounterLook look = CounterLookFor(mode);
    Shown shown;
    shown.hint = qText(look.hint);
    if (!v.answered) {
        shown.value = QString::fromLatin1(kCounterNoValue.data(), kCounterNoValue.size());
        shown.hint = QString::fromStdString(NoConnectHint(mode, shown.hint.toStdString()));
        return shown;
    }
    switch (mode) {
        case 1:
            shown.value = QString::number(IqPercent(v.iqCountA, v.iqCountB));
            break;
        case 2: {
            const CounterText t = GamesCounterText(v.games);
            shown.value = QString::fromStdString(t.digits);
            shown.unit = QString::fromStdString(t.unit);
            break;
        }
        case kZibsMode:
            shown.value = QString::number(v.zibs);
            break;
        case kClubMembersMode:
            shown.value = QString::number(v.clubMembers);
            break;
        default:
            shown.value = QString::number(v.bestValue);
            // The name, or "No" when it is empty, is appended to the hint without any separator.
            shown.hint += v.bestName.isEmpty() ? qText("No") : v.bestName;
            break;
    }
    return shown;
}

}  // namespace

void DrawMenuClock(widgets::TImage& image, const TablePaint& paint, const QTime& now) {
    // Returning before Background leaves the hidden image unpainted.
    if (!ShowsMenuClocks(paint.scaling->scale)) {
        image.hide();
        return;
    }
    // 1. Background and the panel.
    paint.Background(image);
    QPainter painter(&image.Picture());
    painter.drawImage(0, 0, BuiltinPicture(QStringLiteral("GClockBG")));
    // 2. Hours and minutes, without a leading zero of the hour.
    const ClockFace face = ClockFaceAt(now.hour(), now.minute(), now.msec());
    // A negative hourTens means the tens picture is skipped, so a one-digit hour shows only its
    // units picture at x 34.
    if (face.hourTens >= 0) {
        painter.drawImage(kHourTensX, kDigitTop, BuiltinPicture(Digit(face.hourTens)));
    }
    painter.drawImage(kHourUnitsX, kDigitTop, BuiltinPicture(Digit(face.hourUnits)));
    painter.drawImage(kMinuteTensX, kDigitTop, BuiltinPicture(Digit(face.minuteTens)));
    painter.drawImage(kMinuteUnitsX, kDigitTop, BuiltinPicture(Digit(face.minuteUnits)));
    // 3. The colon in the second half of every second.
    if (face.separator) {
        painter.drawImage(kColon, BuiltinPicture(QStringLiteral("GBClockP")));
    }
    // The painter on the picture is closed before Refresh uses the picture.
    painter.end();
    image.Refresh();
}

void DrawCounterDisplay(widgets::TImage& image, const TablePaint& paint, int mode,
                        const CounterValues& values) {
    if (!ShowsMenuClocks(paint.scaling->scale)) {
        image.hide();
        return;
    }
    if (mode == kZibsMode && !values.signedIn) {
        // The zibs mode needs a signed-in user. Otherwise the club-member count is shown, and both
        // the look and the values below use the changed mode.
        mode = kClubMembersMode;
    }
    const CounterLook look = CounterLookFor(mode);
    const Shown shown = ShownFor(mode, values);
    // 1. Background and the panel.
    paint.Background(image);
    QPainter painter(&image.Picture());
    painter.drawImage(0, 0, BuiltinPicture(QStringLiteral("GClockBG")));
    // 2. The icon and the label of the mode.
    const QString icon = QString::fromLatin1(look.icon.data(), look.icon.size());
    painter.drawImage(kIcon, StretchedPicture(icon, QSize(kIconSize, kIconSize)));
    if (!look.label.empty()) {
        painter.setFont(widgets::FontOfPoints(kLabelFont, kLabelPoints));
        painter.setPen(ToQColor(look.labelColour));
        TextAt(painter, kLabel, QString::fromLatin1(look.label.data(), look.label.size()));
    }
    // 3. The value's characters, smaller when there are four or more.
    const QString set = QString::fromLatin1(look.digitSet.data(), look.digitSet.size());
    const QString value = shown.value.left(kCounterDigitsMax);
    // The row is computed from the cut value's length, so row.xs has one x for each character
    // drawn.
    const DigitRow row = CounterDigitRow(static_cast<int>(value.size()));
    for (int i = 0; i < value.size(); ++i) {
        const QString name =
            set + (value[i] == QLatin1Char('-') ? QStringLiteral("M") : QString(value[i]));
        // A row width of 0 keeps each picture at its own size; otherwise every character is
        // stretched to the row's width and height.
        const QImage& digit = row.width > 0 ? StretchedPicture(name, QSize(row.width, row.height))
                                            : BuiltinPicture(name);
        painter.drawImage(row.xs[static_cast<std::size_t>(i)], kCounterDigitTop, digit);
    }
    // 4. The unit letter of a shortened number.
    if (!shown.unit.isEmpty()) {
        painter.setFont(widgets::FontOfPoints(kLabelFont, kUnitPoints, true));
        painter.setPen(ToQColor(kUnitColour));
        TextAt(painter, kUnit, shown.unit);
    }
    painter.end();
    // 5. The hint.
    image.setToolTip(shown.hint);
    image.Refresh();
}

}  // namespace falbrin::table

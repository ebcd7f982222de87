#include "common/drawing.h"

#include <QFontMetrics>

#include "common/qt_colour.h"
#include "common/rounding.h"

namespace falbrin {

namespace {

// Insets of the bevel frame's rings, counted from the outer edge.
constexpr int kRaisedOutlines[] = {0, 1};
constexpr int kRaisedShadows[] = {1, 2};
constexpr int kSunkenRings[] = {5, 6};

// Writes text with the top of its line at y.
void TextOut(QPainter& canvas, int x, int y, const QString& text) {
    canvas.drawText(x, y + QFontMetrics(canvas.font()).ascent(), text);
}

int TextWidth(const QPainter& canvas, const QString& text) {
    return QFontMetrics(canvas.font()).horizontalAdvance(text);
}

void HorizontalLine(QPainter& canvas, int x1, int x2, int y, const QColor& colour) {
    canvas.fillRect(QRect(QPoint(std::min(x1, x2), y), QPoint(std::max(x1, x2), y)), colour);
}

void VerticalLine(QPainter& canvas, int x, int y1, int y2, const QColor& colour) {
    canvas.fillRect(QRect(QPoint(x, std::min(y1, y2)), QPoint(x, std::max(y1, y2))), colour);
}

void Outline(QPainter& canvas, int left, int top, int right, int bottom, const QColor& colour) {
    HorizontalLine(canvas, left, right, top, colour);
    HorizontalLine(canvas, left, right, bottom, colour);
    VerticalLine(canvas, left, top, bottom, colour);
    VerticalLine(canvas, right, top, bottom, colour);
}

// The bottom and right edges of the ring at an inset of the rectangle [left, right) x [top,
// bottom).
void BottomRightEdges(QPainter& canvas, int left, int top, int right, int bottom, int inset,
                      const QColor& colour) {
    HorizontalLine(canvas, left + inset, right - 1 - inset, bottom - 1 - inset, colour);
    VerticalLine(canvas, right - 1 - inset, top + inset, bottom - 1 - inset, colour);
}

// One channel of gradient line i of n: top - (top - bottom) / (n - 1) * i, rounded exactly (in
// whole numbers, so that no platform's floating point decides a half).
int GradientChannel(int top, int bottom, int i, int n) {
    const int denominator = n - 1;
    const int numerator = top * denominator - (top - bottom) * i;  // never negative
    int quotient = numerator / denominator;
    const int twice_remainder = 2 * (numerator % denominator);
    if (twice_remainder > denominator || (twice_remainder == denominator && quotient % 2 == 1)) {
        ++quotient;
    }
    return quotient;
}

}  // namespace

void DrawFrameOutline(QPainter& canvas, int left, int top, int right, int bottom) {
    Outline(canvas, left, top, right, bottom, canvas.pen().color());
}

void DrawBevelFrame(QPainter& canvas, int left, int top, int right, int bottom) {
    const QColor white = ToQColor(kColourWhite);
    const QColor black = ToQColor(kColourBlack);
    // 1. The silver panel.
    canvas.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(kColourSilver));
    // 2. Raised: white outlines, then black shadows along the bottom and right edges.
    for (const int inset : kRaisedOutlines) {
        Outline(canvas, left + inset, top + inset, right - 1 - inset, bottom - 1 - inset, white);
    }
    for (const int inset : kRaisedShadows) {
        BottomRightEdges(canvas, left, top, right, bottom, inset, black);
    }
    // 3. Sunken: black outlines with white highlights along their bottom and right edges.
    for (const int inset : kSunkenRings) {
        Outline(canvas, left + inset, top + inset, right - 1 - inset, bottom - 1 - inset, black);
        BottomRightEdges(canvas, left, top, right, bottom, inset, white);
    }
}

void DrawCentredText(QPainter& canvas, const QString& text, int left, int right, int y) {
    const int spare = right - left - TextWidth(canvas, text);
    TextOut(canvas, left + Nearest(spare / 2.0), y, text);
}

void DrawRightAlignedText(QPainter& canvas, const QString& text, int right, int y) {
    TextOut(canvas, right - TextWidth(canvas, text), y, text);
}

ColourValue ShadowColour(ColourValue colour) {
    return MakeColourValue(Nearest(RedOf(colour) / 2.0), Nearest(GreenOf(colour) / 2.0),
                           Nearest(BlueOf(colour) / 2.0));
}

void DrawShadowText(QPainter& canvas, const QString& text, int left, int right, int y, char mode,
                    ColourValue colour) {
    const auto draw = [&](int dx, int dy) {
        switch (mode) {
            case 'l':
                TextOut(canvas, left + dx, y + dy, text);
                break;
            case 'c':
                DrawCentredText(canvas, text, left + dx, right + dx, y + dy);
                break;
            case 'r':
                DrawRightAlignedText(canvas, text, right + dx, y + dy);
                break;
        }
    };
    const QPen pen = canvas.pen();
    // 1. The shadow, one pixel right and down.
    canvas.setPen(ToQColor(ShadowColour(colour)));
    draw(1, 1);
    // 2. The text in place.
    canvas.setPen(ToQColor(colour));
    draw(0, 0);
    canvas.setPen(pen);
}

void DrawVerticalGradient(QPainter& canvas, int left, int top, int right, int bottom,
                          ColourValue topColour, ColourValue bottomColour) {
    const int n = bottom - top;
    if (n < 1 || right <= left) {
        return;
    }
    // A single line has nothing to interpolate towards and takes the top colour.
    if (n == 1) {
        HorizontalLine(canvas, left, right - 1, top, ToQColor(topColour));
        return;
    }
    for (int i = 0; i < n; ++i) {
        const ColourValue line =
            MakeColourValue(GradientChannel(RedOf(topColour), RedOf(bottomColour), i, n),
                            GradientChannel(GreenOf(topColour), GreenOf(bottomColour), i, n),
                            GradientChannel(BlueOf(topColour), BlueOf(bottomColour), i, n));
        HorizontalLine(canvas, left, right - 1, top + i, ToQColor(line));
    }
}

}  // namespace falbrin

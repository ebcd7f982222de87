#include "resources/generators/artlib/card_frame.h"

#include <QPainterPath>
#include <QTransform>

namespace falbrin::art {
namespace {

// The table's mask rounds resampled cards with a radius of 4 design pixels on a 71-pixel-wide
// card; our own corners are a little tighter so that no unpainted corner peeks out.
constexpr double kCornerRadiusPerWidth = 3.6 / 71.0;
constexpr double kEdgeWidthPerWidth = 1.4 / 146.0;
const QColor kEdgeColour(45, 45, 50);
const QColor kSmallCornerColour(0, 0, 0);

QImage Turned(const QImage& upright) {
    return upright.transformed(QTransform().rotate(90), Qt::FastTransformation);
}

}  // namespace

QPainterPath LargeCardOutline(const QRectF& card) {
    const double r = card.width() * kCornerRadiusPerWidth;
    QPainterPath path;
    path.addRoundedRect(card, r, r);
    return path;
}

QImage MakeSmallCard(const CardDrawing& draw, bool turned) {
    // 1. Draw the card on the whole outlined cell, over white.
    QImage cell(kSmallCell, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::white);
    {
        QPainter painter(&cell);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        draw(painter, QRectF(QPointF(0, 0), QSizeF(kSmallCell)));
    }
    if (turned) {
        cell = Turned(cell);
    }
    // 2. Cut the rim away: the table draws its own outline there.
    QImage card =
        cell.copy(1, 1, cell.width() - 2, cell.height() - 2).convertToFormat(QImage::Format_RGB32);
    // 3. Close the outline's cut corners.
    const int w = card.width() - 1;
    const int h = card.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
        card.setPixelColor(corner, kSmallCornerColour);
    }
    return card;
}

QImage MakeLargeCard(const CardDrawing& draw, QSize upright, bool turned) {
    QImage card(upright, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    {
        QPainter painter(&card);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QRectF whole(QPointF(0, 0), QSizeF(upright));
        const QPainterPath outline = LargeCardOutline(whole);
        // 1. The card inside its rounded outline, over white.
        painter.setClipPath(outline);
        painter.fillPath(outline, Qt::white);
        draw(painter, whole);
        // 2. The edge, drawn inside the outline so the corners stay clean.
        painter.setClipping(false);
        const double edge = upright.width() * kEdgeWidthPerWidth;
        painter.setPen(QPen(kEdgeColour, edge));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(
            LargeCardOutline(whole.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2)));
    }
    return turned ? Turned(card) : card;
}

}  // namespace falbrin::art

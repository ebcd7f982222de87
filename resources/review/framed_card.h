// The small card as the table draws it, for the review sheets: a black outline of the 71 x 96
// cell with cut corners round the 69 x 94 picture.
#pragma once

#include <QImage>
#include <QPainter>

namespace falbrin::review {

inline QImage FramedSmallCard(const QImage& picture) {
    const int w = picture.width() + 2;
    const int h = picture.height() + 2;
    QImage cell(w, h, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    QPainter p(&cell);
    p.setPen(Qt::black);
    p.drawLine(2, 0, w - 3, 0);
    p.drawLine(2, h - 1, w - 3, h - 1);
    p.drawLine(0, 2, 0, h - 3);
    p.drawLine(w - 1, 2, w - 1, h - 3);
    p.drawImage(1, 1, picture);
    return cell;
}

}  // namespace falbrin::review

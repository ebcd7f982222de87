/*
 * TImage shows an off-screen picture sized to its geometry by Place and repaints only the damaged
 * rectangle of it. It reports mouse moves, releases and left clicks as signals. PaintControlsBelow
 * copies the visible sibling widgets stacked beneath the image into that picture, so it starts
 * from what the window shows there.
 */
#include "widgets/image_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace falbrin::widgets {

TImage::TImage(QWidget* parent) : QWidget(parent) {
    // The picture covers the whole widget, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TImage::Place(const QRect& rect) {
    setGeometry(rect);
    if (picture_.size() != rect.size()) {
        // A zero-sized rect still gets a 1 by 1 picture, so the picture is not null after Place; a
        // size change discards the old content for black.
        QImage resized(rect.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        resized.fill(Qt::black);
        picture_ = std::move(resized);
    }
}

void PaintControlsBelow(TImage& image) {
    QWidget* window = image.parentWidget();
    if (window == nullptr || image.Picture().isNull()) {
        return;
    }
    QPainter painter(&image.Picture());
    // A window's children are listed from the bottom of the stacking order up.
    for (QObject* child : window->children()) {
        auto* below = qobject_cast<QWidget*>(child);
        // Stops at the image itself, so only siblings stacked below it are drawn, never those
        // above.
        if (below == &image) {
            break;
        }
        if (below == nullptr || !below->isVisible() ||
            !below->geometry().intersects(image.geometry())) {
            continue;
        }
        const QRect shared = below->geometry().intersected(image.geometry());
        // Only the overlap is rendered, moved from the sibling's coordinates into the picture's:
        // an overlap at (30,20) with the image at (10,10) lands at (20,10) of the picture.
        below->render(&painter, shared.topLeft() - image.pos(),
                      QRegion(shared.translated(-below->pos())), QWidget::DrawChildren);
    }
}

void TImage::ReleasePicture() {
    // A null picture makes PaintControlsBelow do nothing until Place sizes a new one.
    picture_ = QImage();
}

void TImage::Refresh() {
    if (isVisible()) {
        repaint();
    }
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect r = event->rect();
    painter.drawImage(r.topLeft(), picture_, r);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseUp(event->button(), at);
    // A click needs a left press and a left release inside the widget; MouseUp goes out first for
    // every release.
    if (pressed_ && event->button() == Qt::LeftButton && rect().contains(at)) {
        pressed_ = false;
        emit Clicked();
    }
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->position().toPoint());
}

}  // namespace falbrin::widgets

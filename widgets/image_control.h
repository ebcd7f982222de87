// TImage, the image control of the table and the intro: a child window that shows a picture of
// its own size and reports the mouse. Each table area (hand, score board, name plate, stock,
// trick area, deal counter) is one of these, composed in its own picture; the window's
// background shows through nowhere, because each area first copies the background behind it.
#pragma once

#include <QImage>
#include <QWidget>

namespace falbrin::widgets {

class TImage : public QWidget {
    Q_OBJECT
  public:
    explicit TImage(QWidget* parent = nullptr);

    /// The picture the control shows; draw into it, then Refresh().
    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }
    /// Places the control and gives its picture the same size (new pixels black).
    void Place(const QRect& rect);
    /// Shows the picture now, without waiting for the event loop.
    void Refresh();
    /// Drops the picture of a hidden control: its memory goes until Place gives it a new one.
    void ReleasePicture();

  signals:
    /// A mouse button was released over the control (control coordinates).
    void MouseUp(Qt::MouseButton button, QPoint at);
    /// The mouse moved over the control.
    void MouseMove(QPoint at);
    /// A left click (press and release over the control).
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
    bool pressed_ = false;
};

/// Paints into the control's picture the visible controls of the same window that lie under it
/// (below it in the stacking order), so that a picture with transparent parts drawn over them
/// shows them, not only the window's background.
void PaintControlsBelow(TImage& image);

}  // namespace falbrin::widgets

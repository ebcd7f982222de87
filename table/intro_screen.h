// The intro screen: two bevelled frames on black, the release date, a credit line and the
// version, the logo twice, the product name written letter by letter in rotating colours, and
// four pictures travelling clockwise round the outer frame. It is drawn off screen and the window
// shows the picture after every frame.
#pragma once

#include <QImage>
#include <array>

#include "table/intro_rules.h"

namespace falbrin::table {

class IntroScreen {
  public:
    /// Prepares the picture (the frames, texts and logos) at the window's size.
    explicit IntroScreen(QSize size);

    /// Draws the next frame: the letters, every tenth tick a palette rotation, the pictures one
    /// pixel further.
    void Tick();

    const QImage& Picture() const { return picture_; }
    /// Ticks drawn so far.
    int Frames() const { return frames_; }
    /// Where the travelling pictures are now.
    const std::array<Point, 4>& PicturePlaces() const { return places_; }
    const IntroPalette& Palette() const { return palette_; }

  private:
    QImage picture_;
    std::array<QImage, 4> pictures_;
    std::array<Point, 4> places_;
    IntroPalette palette_;
    std::vector<int> letterXs_;
    QString name_;
    int frames_ = 0;
};

}  // namespace falbrin::table

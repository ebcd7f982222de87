// The pictures on the world top ten's seven view buttons, and the animation of the selected one:
// its picture breathes in and out under a golden halo that turns once round it in a cycle of
// frames, so the view shown is seen at a glance. The frames are drawn when asked, so the buttons
// of the views not shown cost nothing.
#pragma once

#include <QImage>
#include <QPixmap>

namespace falbrin::net {

/// Frames of one turn of the halo and the time each is shown.
inline constexpr int kViewGlyphFrames = 20;
inline constexpr int kViewGlyphFrameMs = 100;
/// Side of a view button's picture.
inline constexpr int kViewGlyphSide = 28;

/// The still picture of a view (1..7): the account, its series, Windows, Android, the tournament,
/// the club against the computer, the club of network games.
QImage ViewPicture(int view);

/// The glyph of a view's button: the still picture when `frame` is negative, else that frame
/// (taken modulo kViewGlyphFrames) of the animation.
QPixmap ViewGlyph(int view, int frame);

}  // namespace falbrin::net

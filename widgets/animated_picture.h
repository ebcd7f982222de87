// An animated GIF picture of the program's own resources shown in a window: played for ever,
// played once and left on its last frame, or shown still on its first frame when the user has
// switched animations off.
#pragma once

#include <QLabel>
#include <QMovie>
#include <QString>

namespace falbrin::widgets {

/// How an animation plays.
enum class Playing { Looping, Once, Still };

class AnimatedPicture : public QLabel {
    Q_OBJECT
  public:
    /// An empty picture.
    explicit AnimatedPicture(QWidget* parent = nullptr);

    /// Loads the GIF resource `name` (built-in when library is empty) and plays it; false, and
    /// nothing shown, when it cannot be loaded.
    bool ShowAnimation(const QString& name, Playing playing, const QString& library = {});

    /// Stops the animation on the frame it shows (a hidden picture costs nothing).
    void StopAnimation();

    /// Stops the animation and shows one of its frames (a still picture of a chosen phase).
    void ShowFrame(int frame);

    /// The animation (for its state and frame).
    const QMovie& Movie() const { return movie_; }

  private:
    void FrameChanged(int frame);

    QMovie movie_;
    Playing playing_ = Playing::Looping;
};

}  // namespace falbrin::widgets

/*
 * Shows a GIF resource in a label by copying each frame of a member QMovie into the pixmap;
 * playing_ decides looping, a pause on the last frame, or no start at all.
 */
#include "widgets/animated_picture.h"

#include "common/picture_loading.h"

namespace falbrin::widgets {

AnimatedPicture::AnimatedPicture(QWidget* parent) : QLabel(parent) {
    connect(&movie_, &QMovie::frameChanged, this, &AnimatedPicture::FrameChanged);
}

bool AnimatedPicture::ShowAnimation(const QString& name, Playing playing, const QString& library) {
    playing_ = playing;
    if (!LoadGifResource(name, library, movie_)) {
        clear();
        return false;
    }
    // The first frame is shown at once, including for Still, which never starts the movie.
    movie_.jumpToFrame(0);
    setPixmap(movie_.currentPixmap());
    if (playing != Playing::Still) {
        movie_.start();
    }
    return true;
}

void AnimatedPicture::StopAnimation() {
    movie_.stop();
}

void AnimatedPicture::ShowFrame(int frame) {
    movie_.stop();
    if (movie_.jumpToFrame(frame)) {
        setPixmap(movie_.currentPixmap());
    }
}

void AnimatedPicture::FrameChanged(int frame) {
    setPixmap(movie_.currentPixmap());
    // A single pass rests on the last frame.
    if (playing_ == Playing::Once && frame == movie_.frameCount() - 1) {
        // Pausing rather than stopping keeps the last frame current.
        movie_.setPaused(true);
    }
}

}  // namespace falbrin::widgets

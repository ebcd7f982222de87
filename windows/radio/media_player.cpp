/*
 * Runs the menu screen's music player. LoadPlaylist fetches and parses the playlist off the GUI
 * thread and hands the tracks back through the event loop to Finish. When the player is offered,
 * Finish picks a random first track and builds the three pictures and the polling timer.
 * StartTrack replaces the single AudioStream, and play_ records whether it is sounding, which also
 * chooses between the play and pause pictures. Clicks on the pictures toggle play, jump to a
 * random track or step the volume, and the timer moves on when a track ends; Close stops
 * everything and is also run by the destructor.
 */
#include "windows/radio/media_player.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <thread>

#include "common/qt_text.h"
#include "widgets/png_resource.h"

namespace falbrin::net {

namespace {

constexpr int kStartVolume = 50;
// The volume picture: a click right of this raises, one at or left of kQuieterRight lowers.
constexpr int kLouderLeft = 34;
constexpr int kQuieterRight = 25;

}  // namespace

TMyMediaPL::TMyMediaPL(QWidget* window, PaintBehind paintBehind, QObject* parent)
    : QObject(parent), window_(window), paintBehind_(std::move(paintBehind)) {}

TMyMediaPL::~TMyMediaPL() {
    Close();
}

void TMyMediaPL::LoadPlaylist(const PlaylistFetch& fetch, std::string musicFolder) {
    // Each load takes a new generation. A result whose generation no longer matches, because a
    // later load has started, is dropped on arrival, and the QPointer also drops it when the
    // player has been destroyed in the meantime.
    const int generation = ++generation_;
    QPointer<TMyMediaPL> self(this);
    std::thread([self, fetch, generation, folder = std::move(musicFolder)] {
        const std::optional<std::string> text = fetch ? fetch() : std::nullopt;
        std::vector<PlaylistEntry> tracks;
        if (text) {
            tracks = ParsePlaylist(*text, folder);
        }
        // Queued to the application object so that Finish runs on the GUI thread, where the
        // widgets may be touched.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, tracks = std::move(tracks), generation]() mutable {
                if (self && self->generation_ == generation) {
                    self->Finish(std::move(tracks));
                }
            },
            Qt::QueuedConnection);
    }).detach();
}

void TMyMediaPL::Finish(std::vector<PlaylistEntry> tracks) {
    tracks_ = std::move(tracks);
    create_ = OffersPlayer(tracks_.size());
    // The pictures are built only once; a later load that also offers the player only replaces the
    // track list.
    if (create_ && !ImagePlay) {
        volume_ = kStartVolume;
        std::uniform_int_distribution<int> pick(1, Max());
        // The first stream is created but not played. This call sets n_ before the tooltip below
        // reads tracks_[n_ - 1].
        StartTrack(pick(random_), false);
        ImagePlay = new widgets::TImage(window_);
        ImageNext = new widgets::TImage(window_);
        ImageVol = new widgets::TImage(window_);
        ImagePlay->setToolTip(qText("Play / Pause"));
        ImageVol->setToolTip(qText("Volume: left quieter, right louder"));
        const auto& track = tracks_[static_cast<std::size_t>(n_ - 1)];
        ImageNext->setToolTip(QString::fromStdString(track.artist + "  :  " + track.song));
        for (widgets::TImage* image : {ImagePlay, ImageNext, ImageVol}) {
            image->hide();
            image->setCursor(Qt::PointingHandCursor);
        }
        connect(ImagePlay, &widgets::TImage::MouseUp, this,
                [this](Qt::MouseButton, QPoint) { ImagePlayMouseUp(); });
        connect(ImageNext, &widgets::TImage::MouseUp, this,
                [this](Qt::MouseButton, QPoint) { ImageNextMouseUp(); });
        connect(ImageVol, &widgets::TImage::MouseUp, this,
                [this](Qt::MouseButton, QPoint at) { ImageVolMouseUp(at.x()); });
        timer_ = new QTimer(this);
        timer_->setInterval(kPlayerCheck);
        connect(timer_, &QTimer::timeout, this, &TMyMediaPL::PlayerTimer);
        timer_->start();
    }
    emit loaded();
}

void TMyMediaPL::StartTrack(int n, bool play) {
    if (stream_) {
        stream_->Stop();
    }
    n_ = n;
    stream_ = std::make_unique<AudioStream>(
        QString::fromStdString(tracks_[static_cast<std::size_t>(n - 1)].url), volume_);
    if (play) {
        stream_->Play();
    }
}

void TMyMediaPL::ShowPictures(bool shown, int clientHeight) {
    if (!ImagePlay) {
        return;
    }
    const std::array<widgets::TImage*, 3> images = {ImagePlay, ImageNext, ImageVol};
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (shown) {
            images[i]->Place(QRect(kPlayerPictureLeft[i], clientHeight - kPlayerPictureLift,
                                   kPlayerPictureSize, kPlayerPictureSize));
        }
        images[i]->setVisible(shown);
    }
    if (shown) {
        DrawAll();
    }
}

void TMyMediaPL::Draw(widgets::TImage& image, const char* picture) {
    if (image.Picture().isNull()) {
        return;
    }
    // The background is painted first, so the PNG's transparent parts show the window behind it
    // rather than the previous picture.
    if (paintBehind_) {
        paintBehind_(image);
    }
    QPainter p(&image.Picture());
    p.drawImage(0, 0, widgets::ReadPngResource(QLatin1String(picture)));
    p.end();
    image.Refresh();
}

void TMyMediaPL::DrawAll() {
    Draw(*ImagePlay, play_ ? "MP_Pause" : "MP_Play");
    Draw(*ImageNext, "MP_Next");
    Draw(*ImageVol, "MP_Volume");
}

void TMyMediaPL::ImagePlayMouseUp() {
    if (!stream_) {
        return;
    }
    if (play_) {
        stream_->Stop();
    } else {
        stream_->Play();
    }
    play_ = !play_;
    Draw(*ImagePlay, play_ ? "MP_Pause" : "MP_Play");
}

void TMyMediaPL::ImageNextMouseUp() {
    if (tracks_.empty()) {
        return;
    }
    // Any track may come next, the one just heard included.
    std::uniform_int_distribution<int> pick(1, Max());
    StartTrack(pick(random_), true);
    const auto& track = tracks_[static_cast<std::size_t>(n_ - 1)];
    ImageNext->setToolTip(QString::fromStdString(track.artist + "  :  " + track.song));
    play_ = true;
    Draw(*ImagePlay, "MP_Pause");
}

void TMyMediaPL::ImageVolMouseUp(int x) {
    // Clicks from x 26 to x 34 change nothing; for example, x 40 raises the volume and x 10 lowers
    // it. The new volume reaches the stream only when one exists.
    if (x > kLouderLeft) {
        volume_ = PlayerVolumeUp(volume_);
    } else if (x <= kQuieterRight) {
        volume_ = PlayerVolumeDown(volume_);
    }
    if (stream_) {
        stream_->SetVolume(volume_);
    }
}

void TMyMediaPL::PlayerTimer() {
    if (play_ && stream_ &&
        (stream_->Ended() || (stream_->Length() > 0 && stream_->Position() >= stream_->Length()))) {
        ImageNextMouseUp();
    }
}

void TMyMediaPL::Close() {
    if (timer_) {
        timer_->stop();
    }
    if (stream_) {
        stream_->Stop();
    }
    stream_.reset();
    play_ = false;
}

}  // namespace falbrin::net

// The music player of the menu screen (`TMyMediaPL`): the tracks of the service's playlist, three
// 61 x 61 pictures on the main window (play/pause, next, volume) and a 500 ms timer that starts a
// random next track when one has played to its end. The playlist is fetched on a thread of its
// own; the player is offered only when it has more than four tracks. It never saves its state.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/audio_stream.h"
#include "widgets/image_control.h"
#include "wire/playlist.h"

namespace falbrin::net {

/// The pictures' size and places: x 10, 75 and 140, 70 pixels above the client area's bottom.
inline constexpr int kPlayerPictureSize = 61;
inline constexpr std::array<int, 3> kPlayerPictureLeft = {10, 75, 140};
inline constexpr int kPlayerPictureLift = 70;
inline constexpr std::chrono::milliseconds kPlayerCheck{500};

class TMyMediaPL : public QObject {
    Q_OBJECT
  public:
    /// Fetches the playlist text (UTF-8); nothing when it cannot be had. Runs on a thread of its
    /// own.
    using PlaylistFetch = std::function<std::optional<std::string>()>;
    /// Paints what lies behind a picture (the window's background) into it.
    using PaintBehind = std::function<void(widgets::TImage&)>;

    TMyMediaPL(QWidget* window, PaintBehind paintBehind, QObject* parent = nullptr);
    ~TMyMediaPL() override;

    /// Fetches and reads the playlist for the music folder's address (ending in "/"); when the
    /// player is offered, picks a random track, creates its stream (volume 50, not playing), the
    /// pictures (hidden) and the timer. loaded() follows either way.
    void LoadPlaylist(const PlaylistFetch& fetch, std::string musicFolder);

    bool Create() const { return create_; }
    bool Play() const { return play_; }
    int Volume() const { return volume_; }
    int Max() const { return static_cast<int>(tracks_.size()); }
    /// The current track, 1-based (0 before any).
    int N() const { return n_; }
    const std::vector<PlaylistEntry>& Tracks() const { return tracks_; }
    AudioStream* stream() const { return stream_.get(); }

    widgets::TImage* ImagePlay = nullptr;
    widgets::TImage* ImageNext = nullptr;
    widgets::TImage* ImageVol = nullptr;

    /// Places and draws the pictures for a client height and shows or hides them (the menu
    /// screen shows them; a deal hides them).
    void ShowPictures(bool shown, int clientHeight);

    void ImagePlayMouseUp();
    void ImageNextMouseUp();
    void ImageVolMouseUp(int x);
    /// One tick of the player timer: a track that has ended gives way to a random next one.
    void PlayerTimer();
    /// Stops the music and closes the stream (the window is closing).
    void Close();

    /// The random source of the track choice (a test may seed it).
    std::mt19937& random() { return random_; }

  signals:
    void loaded();

  private:
    void Finish(std::vector<PlaylistEntry> tracks);
    void StartTrack(int n, bool play);
    void Draw(widgets::TImage& image, const char* picture);
    void DrawAll();

    QWidget* window_;
    PaintBehind paintBehind_;
    std::vector<PlaylistEntry> tracks_;
    bool create_ = false;
    bool play_ = false;
    int volume_ = 50;
    int n_ = 0;
    int generation_ = 0;
    std::unique_ptr<AudioStream> stream_;
    QTimer* timer_ = nullptr;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace falbrin::net

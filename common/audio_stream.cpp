/*
 * Plays one audio stream through a QMediaPlayer that feeds a QAudioOutput, both owned by the
 * AudioStream. The constructor turns the address into a URL and wires the player's signals. An
 * error or invalid media sets failed_, the end of the media sets ended_, and these and every
 * playback state change emit StateChanged. Play sets the source only on its first call and clears
 * both flags, so Playing can report true again after a stream has ended or failed.
 */
#include "common/audio_stream.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <algorithm>

namespace falbrin {

bool AudioOutputAvailable() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

namespace {

QUrl StreamUrl(const QString& address) {
    const QUrl url(address);
    if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) {
        return url;
    }
    // A plain path (a one-letter scheme is a Windows drive letter).
    return QUrl::fromLocalFile(QFileInfo(address).absoluteFilePath());
}

}  // namespace

AudioStream::AudioStream(const QString& address, int volume, QObject* parent)
    : QObject(parent),
      url_(StreamUrl(address)),
      output_(std::make_unique<QAudioOutput>()),
      player_(std::make_unique<QMediaPlayer>()) {
    player_->setAudioOutput(output_.get());
    SetVolume(volume);
    connect(player_.get(), &QMediaPlayer::errorOccurred, this, [this] {
        failed_ = true;
        emit StateChanged();
    });
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia) {
                    ended_ = true;
                    emit StateChanged();
                } else if (status == QMediaPlayer::InvalidMedia) {
                    failed_ = true;
                    emit StateChanged();
                }
            });
    connect(player_.get(), &QMediaPlayer::playbackStateChanged, this, &AudioStream::StateChanged);
}

AudioStream::~AudioStream() {
    player_->stop();
    // The player lets go of the output before either is destroyed.
    player_->setAudioOutput(nullptr);
    player_.reset();
}

void AudioStream::SetVolume(int volume) {
    // Example: 150 is clamped to 100, giving an output volume of 1.0; -5 gives 0; 40 gives 0.4.
    volume_ = std::clamp(volume, 0, 100);
    output_->setVolume(static_cast<float>(volume_) / 100.0F);
}

void AudioStream::Play() {
    if (player_->source().isEmpty()) {
        // The source is set on the first Play, so that creating a stream costs nothing.
        player_->setSource(url_);
    }
    failed_ = false;
    ended_ = false;
    player_->play();
}

void AudioStream::Stop() {
    player_->stop();
}

bool AudioStream::Playing() const {
    // False once the stream has ended or failed, even while the player still reports PlayingState.
    return !failed_ && !ended_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

bool AudioStream::Ended() const {
    return ended_;
}

bool AudioStream::Failed() const {
    return failed_;
}

std::int64_t AudioStream::Position() const {
    return player_->position();
}

std::int64_t AudioStream::Length() const {
    return player_->duration();
}

}  // namespace falbrin

// One audio stream played from an address (an internet radio station, a track of the music player
// or a local file): created for its address, given a volume, played and stopped, asked for its
// position and length, freed by destruction. It is built on Qt Multimedia (QMediaPlayer with a
// QAudioOutput; GStreamer decodes MP3 and Ogg underneath). Opening, buffering and decoding run
// off the window's thread: no call here waits for the network. A stream that cannot be opened
// plays nothing and says nothing; without an audio output the player still runs its clock where
// the backend allows, and plays nothing audible.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace falbrin {

/// True when the system offers an audio output device at all (the "initialise an output" step:
/// streams are still created without one, and play silently).
bool AudioOutputAvailable();

class AudioStream : public QObject {
    Q_OBJECT

  public:
    /// Creates the stream for this address ("http://…", "file://…" or a local path); nothing is
    /// fetched until Play. volume is 0 to 100.
    explicit AudioStream(const QString& address, int volume = 100, QObject* parent = nullptr);
    ~AudioStream() override;
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// 0 (silent) to 100 (full); values outside are clamped. Applied at once.
    void SetVolume(int volume);
    int volume() const { return volume_; }
    /// Starts (or resumes) playing; returns at once.
    void Play();
    /// Stops playing; the next Play starts again from the beginning of the stream.
    void Stop();

    /// True between Play and Stop unless the stream ended or failed.
    bool Playing() const;
    /// True when the stream was played to its end (a finite track).
    bool Ended() const;
    /// True when the stream could not be opened or decoded.
    bool Failed() const;
    /// Milliseconds played; the length in milliseconds (0 while unknown or for an endless
    /// stream).
    std::int64_t Position() const;
    std::int64_t Length() const;

    const QUrl& url() const { return url_; }

  signals:
    /// The stream started to play, ended, failed or was stopped.
    void StateChanged();

  private:
    QUrl url_;
    int volume_ = 100;
    bool failed_ = false;
    bool ended_ = false;
    // The output before the player: the player refers to it until it is gone.
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

}  // namespace falbrin

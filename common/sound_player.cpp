#include "common/sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <memory>

#include "common/wave.h"

namespace falbrin {

namespace {

// How long past a sound's own length (silence included) the channel waits for the output before
// it gives the sound up: an output that stalls must not hold the program. A sound server may
// take a second or more to start a stream on a busy device.
constexpr int kGraceMs = 3000;
// How often the channel writes to the output and looks whether the sound has ended.
constexpr int kTickMs = 10;
// For outputs that never report that they have played everything: how long the output's buffer
// must stay empty before the sound counts as ended (it covers the device's own latency).
constexpr int kDrainWaitMs = 400;
constexpr qint64 kMicrosecondsPerMs = 1000;
// The longest a waiting caller is held past the sound's own length, whatever the output does.
constexpr int kWaitLimitMs = 4000;
// Silence written after every sound (at most one buffer of the output): an output that is stopped
// drops what its device still holds, a sound server's device some tens of milliseconds, so the
// sound is followed by enough silence for that loss to be silence only.
constexpr int kTailMs = 120;
// Unsigned 8-bit samples are silent at the middle of their range; the other formats at zero.
constexpr char kSilenceUInt8 = static_cast<char>(0x80);

QAudioFormat::SampleFormat ToQt(WaveFormat::Sample s) {
    switch (s) {
        case WaveFormat::Sample::UInt8:
            return QAudioFormat::UInt8;
        case WaveFormat::Sample::Int16:
            return QAudioFormat::Int16;
        case WaveFormat::Sample::Int32:
            return QAudioFormat::Int32;
        case WaveFormat::Sample::Float:
            return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

// Appends at least this many bytes of silence (whole frames) to the samples.
void AppendSilence(QByteArray& samples, const QAudioFormat& format, qsizetype bytes) {
    const qsizetype frame = format.bytesPerFrame();
    if (frame <= 0 || bytes <= 0) {
        return;
    }
    const char silence = format.sampleFormat() == QAudioFormat::UInt8 ? kSilenceUInt8 : '\0';
    samples.append(QByteArray((bytes + frame - 1) / frame * frame, silence));
}

struct Playback {
    QAudioDevice device;
    QAudioFormat format;
    QByteArray samples;
    int durationMs = 0;
    std::uint64_t generation = 0;
    QSemaphore finished;
};

// Generations of sounds: the last one handed to the channel, the last one that ended.
std::atomic<std::uint64_t> g_latest{0};
std::atomic<std::uint64_t> g_finished{0};

// Lives on the sound thread; every member is used there only. The output runs in push mode:
// the channel writes the samples itself as the output makes room, on a timer of its own thread.
class Channel : public QObject {
  public:
    void play(std::shared_ptr<Playback> playback) {
        // 1. A new sound ends the one before.
        finish();
        current_ = std::move(playback);
        written_ = 0;
        emptySince_.invalidate();
        // 2. Open the output. Its state changes may come from the output's own thread; they
        //    are queued to this one and only count for the sound they were raised for.
        sink_ = new QAudioSink(current_->device, current_->format, this);
        const std::uint64_t generation = current_->generation;
        connect(sink_, &QAudioSink::stateChanged, this,
                [this, generation](QAudio::State state) { stateChanged(generation, state); });
        output_ = sink_->start();
        if (output_ == nullptr || sink_->error() != QAudio::NoError) {
            finish();
            return;
        }
        // 3. Silence after the sound: stopping the output drops what its device still holds,
        //    and an output may wait for a full buffer before it starts (a sound server's
        //    prebuffering), so that a sound shorter than the buffer would never be heard.
        const qsizetype buffer = sink_->bufferSize();
        const qsizetype tail = std::min<qsizetype>(
            buffer, current_->format.bytesForDuration(kTailMs * kMicrosecondsPerMs));
        AppendSilence(current_->samples, current_->format,
                      std::max(tail, buffer - current_->samples.size()));
        limitMs_ =
            current_->format.durationForBytes(static_cast<qint32>(current_->samples.size())) /
                kMicrosecondsPerMs +
            kGraceMs;
        // 4. Write on every tick what the output has room for, until the sound has ended.
        tick_ = new QTimer(this);
        connect(tick_, &QTimer::timeout, this, &Channel::feed);
        tick_->start(kTickMs);
        started_.start();
        feed();
    }

    // Stops the current sound and releases a caller waiting for it.
    void finish() {
        if (!current_) {
            return;
        }
        sink_->disconnect(this);
        sink_->stop();
        sink_->deleteLater();
        if (tick_ != nullptr) {
            tick_->stop();
            tick_->deleteLater();
        }
        sink_ = nullptr;
        output_ = nullptr;
        tick_ = nullptr;
        g_finished = std::max(g_finished.load(), current_->generation);
        current_->finished.release();
        current_.reset();
    }

  private:
    bool allWritten() const { return written_ == current_->samples.size(); }

    void stateChanged(std::uint64_t generation, QAudio::State state) {
        if (!current_ || current_->generation != generation) {
            return;  // raised for a sound that has already ended
        }
        // The output gave up; or, with every sample written, it has played them all (it goes
        // idle once its buffer has run empty; an earlier idle spell was only a late write).
        if (state == QAudio::StoppedState || (state == QAudio::IdleState && allWritten())) {
            finish();
        }
    }

    void feed() {
        // 1. Push what the output has room for.
        const QByteArray& samples = current_->samples;
        const qsizetype room = std::min<qsizetype>(sink_->bytesFree(), samples.size() - written_);
        if (room > 0) {
            const qint64 taken = output_->write(samples.constData() + written_, room);
            written_ += std::max<qint64>(taken, 0);
        }
        // 2. Once every sample is in, an output that does not say when it has played them is
        //    done when its buffer has stayed empty a while.
        if (allWritten() && sink_->bytesFree() >= sink_->bufferSize()) {
            if (!emptySince_.isValid()) {
                emptySince_.start();
            } else if (emptySince_.elapsed() >= kDrainWaitMs) {
                finish();
                return;
            }
        }
        // 3. An output that stalls is given up.
        if (started_.elapsed() >= limitMs_) {
            finish();
        }
    }

    std::shared_ptr<Playback> current_;
    QElapsedTimer started_;
    QElapsedTimer emptySince_;
    QAudioSink* sink_ = nullptr;
    QIODevice* output_ = nullptr;  // owned by sink_
    QTimer* tick_ = nullptr;
    qsizetype written_ = 0;
    qint64 limitMs_ = 0;
};

class SoundThread {
  public:
    SoundThread() {
        thread_.setObjectName(QStringLiteral("falbrin sound"));
        channel_.moveToThread(&thread_);
        thread_.start();
    }
    ~SoundThread() {
        // The channel's sink, buffer and timer go on the thread they were made on.
        QMetaObject::invokeMethod(
            &channel_,
            [this] {
                channel_.finish();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    Channel& channel() { return channel_; }

  private:
    QThread thread_;
    Channel channel_;
};

// Made on first use and ended with the application object, while Qt is still there.
std::unique_ptr<SoundThread>& Thread() {
    static std::unique_ptr<SoundThread> thread;
    return thread;
}

Channel& TheChannel() {
    auto& thread = Thread();
    if (!thread) {
        thread = std::make_unique<SoundThread>();
        qAddPostRoutine([] { Thread().reset(); });
    }
    return thread->channel();
}

}  // namespace

void PlayWaveSound(const QByteArray& wave, bool wait) {
    // 1. Only a WAVE sound the output can take, on an output that exists.
    const auto sound = ParseWave(std::string_view(wave.constData(), wave.size()));
    if (!sound || sound->samples.empty() || QCoreApplication::instance() == nullptr) {
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return;
    }
    auto playback = std::make_shared<Playback>();
    playback->device = device;
    playback->format.setSampleFormat(ToQt(sound->format.sample));
    playback->format.setChannelCount(sound->format.channels);
    playback->format.setSampleRate(sound->format.sampleRate);
    if (!device.isFormatSupported(playback->format)) {
        return;
    }
    const auto offset = static_cast<qsizetype>(sound->samples.data() - wave.constData());
    playback->samples = wave.mid(offset, static_cast<qsizetype>(sound->samples.size()));
    playback->durationMs = static_cast<int>(sound->durationMs());
    playback->generation = ++g_latest;
    // 2. Hand it to the sound thread; a waiting caller is held until the sound has ended.
    Channel& channel = TheChannel();
    QMetaObject::invokeMethod(
        &channel, [&channel, playback] { channel.play(playback); }, Qt::QueuedConnection);
    if (wait) {
        playback->finished.tryAcquire(1, playback->durationMs + kWaitLimitMs);
    }
}

bool SoundPlaying() {
    return g_finished.load() < g_latest.load();
}

void StopSound() {
    if (auto& thread = Thread()) {
        Channel& channel = thread->channel();
        QMetaObject::invokeMethod(
            &channel, [&channel] { channel.finish(); }, Qt::BlockingQueuedConnection);
    }
}

}  // namespace falbrin

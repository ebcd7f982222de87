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

// How long past a sound's own length the player waits before it gives the sound up (an output
// that stalls must not hold the program), and how often it looks whether a sound has ended.
constexpr int kGraceMs = 1500;
constexpr int kTickMs = 10;
constexpr qint64 kMicrosecondsPerMs = 1000;
// The longest a waiting caller is held past the sound's own length, whatever the output does.
constexpr int kWaitLimitMs = 4000;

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

// Lives on the sound thread; every member is used there only.
class Channel : public QObject {
  public:
    void play(std::shared_ptr<Playback> playback) {
        // 1. A new sound ends the one before.
        finish();
        current_ = std::move(playback);
        written_ = 0;
        // 2. Open the output; the samples are pushed to it as it takes them.
        sink_ = new QAudioSink(current_->device, current_->format, this);
        connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::StoppedState) {
                finish();  // the output gave up
            }
        });
        output_ = sink_->start();
        if (output_ == nullptr || sink_->error() != QAudio::NoError) {
            finish();
            return;
        }
        bufferedMs_ = current_->format.durationForBytes(static_cast<qint32>(sink_->bufferSize())) /
                      kMicrosecondsPerMs;
        // 3. On every tick, push what the output has room for. The sound has ended once every
        //    sample is taken and its length has passed; an output that stalls is given up a
        //    little later.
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
    void feed() {
        const QByteArray& samples = current_->samples;
        const qsizetype room = std::min<qsizetype>(sink_->bytesFree(), samples.size() - written_);
        if (room > 0) {
            const qint64 taken = output_->write(samples.constData() + written_, room);
            written_ += std::max<qint64>(taken, 0);
        }
        // The last samples leave the output one buffer's length after they went in.
        const qint64 end = current_->durationMs + bufferedMs_;
        const qint64 elapsed = started_.elapsed();
        if ((written_ == samples.size() && elapsed >= end) || elapsed >= end + kGraceMs) {
            finish();
        }
    }

    std::shared_ptr<Playback> current_;
    QElapsedTimer started_;
    QAudioSink* sink_ = nullptr;
    QIODevice* output_ = nullptr;  // owned by sink_
    QTimer* tick_ = nullptr;
    qsizetype written_ = 0;
    qint64 bufferedMs_ = 0;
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

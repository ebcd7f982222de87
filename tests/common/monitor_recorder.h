// Records what the default audio output of a PulseAudio server plays (its monitor), so that the
// tests of the sound channel can measure what was heard, not only how long a call took.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

struct pa_simple;

namespace falbrin {

class MonitorRecorder {
  public:
    /// Samples per second of the recording (mono, 16 bits).
    static constexpr int kRate = 8000;

    /// A recorder on the default output's monitor; nothing when no PulseAudio server answers.
    static std::unique_ptr<MonitorRecorder> Open();
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    /// Starts recording afresh on a thread of its own.
    void start();
    /// Stops recording and returns the samples recorded since start().
    std::vector<std::int16_t> stop();

  private:
    explicit MonitorRecorder(pa_simple* stream) : stream_(stream) {}
    pa_simple* stream_;
    std::thread thread_;
    std::atomic<bool> recording_{false};
    std::vector<std::int16_t> samples_;
};

/// Milliseconds from the first to the last sample louder than threshold; 0 when none is.
int AudibleMs(const std::vector<std::int16_t>& samples, int threshold);

}  // namespace falbrin

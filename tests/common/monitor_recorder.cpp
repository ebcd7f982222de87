/*
 * Records the default PulseAudio monitor as 8 kHz mono 16-bit samples. start() drops buffered
 * audio and runs a thread that appends 10 ms pieces to samples_ until stop() clears recording_ and
 * joins it; stop() then returns what was gathered. AudibleMs measures the span of loud samples in
 * a recording.
 */
#include "tests/common/monitor_recorder.h"

#include <pulse/simple.h>

#include <algorithm>
#include <cstdlib>

namespace falbrin {

namespace {

// The recording is read in pieces this long, so that stop() waits for one piece at most.
constexpr int kPieceMs = 10;
// The monitor is asked to deliver at about this pace.
constexpr std::uint32_t kFragmentMs = 20;
constexpr int kMsPerSecond = 1000;

}  // namespace

std::unique_ptr<MonitorRecorder> MonitorRecorder::Open() {
    const pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    // 2 bytes × 8000 × 20 / 1000 = 320 bytes a fragment; a maxlength of all ones leaves that limit
    // to the server.
    attr.fragsize =
        static_cast<std::uint32_t>(sizeof(std::int16_t) * kRate * kFragmentMs / kMsPerSecond);
    int error = 0;
    pa_simple* stream =
        pa_simple_new(nullptr, "falbrin tests", PA_STREAM_RECORD, "@DEFAULT_MONITOR@",
                      "what the output plays", &format, nullptr, &attr, &error);
    if (stream == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<MonitorRecorder>(new MonitorRecorder(stream));
}

MonitorRecorder::~MonitorRecorder() {
    // The thread reads from stream_, so it is joined before the stream is freed.
    stop();
    pa_simple_free(stream_);
}

void MonitorRecorder::start() {
    // Joins any earlier thread before samples_ is cleared and thread_ is replaced.
    stop();
    samples_.clear();
    int error = 0;
    pa_simple_flush(stream_, &error);  // what came before start() is not wanted
    recording_ = true;
    thread_ = std::thread([this] {
        std::vector<std::int16_t> piece(kRate * kPieceMs / kMsPerSecond);
        int readError = 0;
        while (recording_) {
            if (pa_simple_read(stream_, piece.data(), piece.size() * sizeof(std::int16_t),
                               &readError) < 0) {
                // A failed read ends the thread; the samples gathered so far are kept.
                return;
            }
            samples_.insert(samples_.end(), piece.begin(), piece.end());
        }
    });
}

std::vector<std::int16_t> MonitorRecorder::stop() {
    recording_ = false;
    if (thread_.joinable()) {
        thread_.join();
    }
    return samples_;
}

int AudibleMs(const std::vector<std::int16_t>& samples, int threshold) {
    const auto loud = [threshold](std::int16_t s) { return std::abs(s) > threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) {
        return 0;
    }
    // base() points one past the last loud sample: loud samples at 0 and 7999 give 8000 × 1000 /
    // 8000 = 1000 ms.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return static_cast<int>((last - first) * kMsPerSecond / MonitorRecorder::kRate);
}

}  // namespace falbrin

// ParseWave on arbitrary bytes: what it accepts lies inside the input, holds whole frames of a
// format the sound player can hand to the output, and has a duration that fits its samples.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto wave = falbrin::ParseWave(input);
    if (!wave) {
        return 0;
    }
    const auto& f = wave->format;
    const bool inside = wave->samples.data() >= input.data() &&
                        wave->samples.data() + wave->samples.size() <= input.data() + input.size();
    const bool format_ok = f.channels >= 1 && f.channels <= 8 && f.sampleRate >= 1 &&
                           f.bytesPerSample() >= 1 &&
                           wave->samples.size() % static_cast<std::size_t>(f.bytesPerFrame()) == 0;
    const auto frames = static_cast<std::int64_t>(wave->samples.size() / f.bytesPerFrame());
    const bool duration_ok = wave->durationMs() * f.sampleRate >= frames * 1000 &&
                             (wave->durationMs() - 1) * f.sampleRate < frames * 1000;
    if (!inside || !format_ok || (frames > 0 && !duration_ok)) {
        std::abort();
    }
    return 0;
}

// Reading WAVE sounds: the built-in sounds and the spoken card names of the voice library are
// WAVE files (RIFF) held in memory. This finds their sample format and the sample bytes, so that
// the sound player can hand them to the audio output as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace falbrin {

/// How the samples of a WAVE sound are laid out.
struct WaveFormat {
    enum class Sample : std::uint8_t { UInt8, Int16, Int32, Float };
    Sample sample = Sample::Int16;
    int channels = 0;
    int sampleRate = 0;

    /// Bytes of one sample of one channel.
    int bytesPerSample() const;
    /// Bytes of one frame (one sample of every channel).
    int bytesPerFrame() const { return bytesPerSample() * channels; }
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

/// A WAVE sound: its format and its whole frames of samples (a view into the file's bytes).
struct WaveSound {
    WaveFormat format;
    std::string_view samples;

    /// Playing time in milliseconds, rounded up.
    std::int64_t durationMs() const;
};

/// The sound in a WAVE file: PCM of 8, 16 or 32 bits or 32-bit floating point, 1 to 8 channels.
/// Nothing for another kind of file or format, or when the "fmt " chunk is missing or comes
/// after "data". A data chunk longer than the file is cut to the bytes present, and to whole
/// frames.
std::optional<WaveSound> ParseWave(std::string_view file);

}  // namespace falbrin

/*
 * Serialises a buffer as a WAVE file with the usual 44-byte header: a RIFF header, a 16-byte PCM
 * format chunk and a data chunk of little-endian 16-bit samples, all built into one byte vector
 * reserved at its final size.
 */
#include "resources/generators/synth/wave_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace falbrin::synth {
namespace {

constexpr int kBitsPerSample = 16;
constexpr int kChannels = 1;
constexpr int kFormatChunkSize = 16;
constexpr int kPcmFormat = 1;
constexpr double kFullScale = 32767.0;

void Put(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Writes the low byte first, 2 or 4 bytes as the field needs.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeWave(const Buffer& samples, int sampleRate) {
    // Two bytes per mono 16-bit sample; 0.13 s is 5733 samples, 11466 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const int blockAlign = kChannels * kBitsPerSample / 8;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    // 1. RIFF header: the size counts everything after these eight bytes.
    Put(out, "RIFF");
    // 36 counts "WAVE" (4), the format chunk with its header (8 + 16) and the data chunk's header
    // (8).
    PutLittle(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    // 2. Format chunk: PCM, mono, 16 bits.
    Put(out, "fmt ");
    PutLittle(out, kFormatChunkSize, 4);
    PutLittle(out, kPcmFormat, 2);
    PutLittle(out, kChannels, 2);
    PutLittle(out, static_cast<std::uint32_t>(sampleRate), 4);
    // The byte rate: 44100 samples × 2 bytes = 88200 per second.
    PutLittle(out, static_cast<std::uint32_t>(sampleRate * blockAlign), 4);
    PutLittle(out, static_cast<std::uint32_t>(blockAlign), 2);
    PutLittle(out, kBitsPerSample, 2);
    // 3. The samples, little-endian signed 16-bit.
    Put(out, "data");
    PutLittle(out, dataBytes, 4);
    for (const double s : samples) {
        // Clipped before scaling, so -1 gives -32767, never -32768; the int16 cast turns negatives
        // into their two's complement low bytes.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * kFullScale);
        PutLittle(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)), 2);
    }
    return out;
}

}  // namespace falbrin::synth

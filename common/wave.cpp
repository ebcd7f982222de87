/*
 * Reads a WAVE file held in memory and finds its sample format and its sample bytes without
 * copying them. ParseWave walks the RIFF chunks after the 12-byte header and hands the "fmt " body
 * to ReadFormat, which returns a WaveFormat only for the layouts the player takes. A later "data"
 * chunk then becomes a view of whole frames. Le16 and Le32 read little-endian values and do no
 * bounds checks, so every caller checks the length first.
 */
#include "common/wave.h"

#include <algorithm>

namespace falbrin {

namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
constexpr std::size_t kSubFormatOffset = 24;

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMaxSampleRate = 384000;

// Casting through unsigned char keeps bytes at 0x80 and above from sign-extending before the
// shift.
std::uint32_t Le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t Le32(std::string_view b, std::size_t at) {
    return Le16(b, at) | Le16(b, at + 2) << 16;
}

std::optional<WaveFormat> ReadFormat(std::string_view chunk) {
    if (chunk.size() < kFormatSize) {
        return std::nullopt;
    }
    std::uint32_t tag = Le16(chunk, 0);
    const std::uint32_t channels = Le16(chunk, 2);
    const std::uint32_t rate = Le32(chunk, 4);
    const std::uint32_t block_align = Le16(chunk, 12);
    const std::uint32_t bits = Le16(chunk, 14);
    if (tag == kFormatExtensible) {
        if (chunk.size() < kExtensibleFormatSize) {
            return std::nullopt;
        }
        // An extensible format carries the real tag in its sub-format, and it needs 40 bytes of
        // chunk rather than 16.
        tag = Le16(chunk, kSubFormatOffset);  // the sub-format GUID starts with the format tag
    }
    WaveFormat format;
    if (tag == kFormatPcm && bits == 8) {
        format.sample = WaveFormat::Sample::UInt8;
    } else if (tag == kFormatPcm && bits == 16) {
        format.sample = WaveFormat::Sample::Int16;
    } else if (tag == kFormatPcm && bits == 32) {
        format.sample = WaveFormat::Sample::Int32;
    } else if (tag == kFormatFloat && bits == 32) {
        format.sample = WaveFormat::Sample::Float;
    } else {
        return std::nullopt;
    }
    // A count or rate of zero is refused here, so durationMs and the frame arithmetic in ParseWave
    // never divide by zero.
    if (channels < 1 || channels > kMaxChannels || rate < 1 || rate > kMaxSampleRate) {
        return std::nullopt;
    }
    format.channels = static_cast<int>(channels);
    format.sampleRate = static_cast<int>(rate);
    // The declared frame size must match the one computed from the format; for 16-bit stereo, 2 ×
    // 2 gives 4.
    if (block_align != static_cast<std::uint32_t>(format.bytesPerFrame())) {
        return std::nullopt;
    }
    return format;
}

}  // namespace

int WaveFormat::bytesPerSample() const {
    switch (sample) {
        case Sample::UInt8:
            return 1;
        case Sample::Int16:
            return 2;
        case Sample::Int32:
        case Sample::Float:
            return 4;
    }
    return 0;
}

std::int64_t WaveSound::durationMs() const {
    constexpr std::int64_t kMsPerSecond = 1000;
    const std::int64_t frames = static_cast<std::int64_t>(samples.size()) / format.bytesPerFrame();
    // Rounds up: 44101 frames at 44100 Hz gives (44101000 + 44099) / 44100 = 1001 ms.
    return (frames * kMsPerSecond + format.sampleRate - 1) / format.sampleRate;
}

std::optional<WaveSound> ParseWave(std::string_view file) {
    // 1. The RIFF header naming a WAVE file.
    if (file.size() < kRiffHeaderSize || file.substr(0, 4) != "RIFF" ||
        file.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    // 2. Walk the chunks (each padded to an even length): "fmt " first, then "data".
    std::optional<WaveFormat> format;
    std::size_t at = kRiffHeaderSize;
    // The check at 139 keeps at within the file, so this subtraction cannot wrap.
    while (file.size() - at >= kChunkHeaderSize) {
        const std::string_view id = file.substr(at, 4);
        const std::uint32_t declared = Le32(file, at + 4);
        at += kChunkHeaderSize;
        // A declared size past the file's end is cut to the bytes that are there.
        const std::size_t size = std::min<std::size_t>(declared, file.size() - at);
        const std::string_view body = file.substr(at, size);
        if (id == "fmt ") {
            // A second "fmt " chunk replaces the first.
            format = ReadFormat(body);
            if (!format) {
                return std::nullopt;
            }
        } else if (id == "data") {
            if (!format) {
                return std::nullopt;
            }
            // 3. Keep whole frames only.
            const std::size_t frame = static_cast<std::size_t>(format->bytesPerFrame());
            // With 4-byte frames, a 10-byte body keeps 8 bytes.
            return WaveSound{*format, body.substr(0, body.size() / frame * frame)};
        }
        if (declared > file.size() - at) {
            break;
        }
        // An odd size skips one pad byte, so a 3-byte chunk moves at forward by 4; that pad can
        // push at one past the end.
        at += size + (size & 1);
        if (at > file.size()) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace falbrin

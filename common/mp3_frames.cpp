#include "common/mp3_frames.h"

#include <array>

namespace falbrin {

namespace {

// Kilobits per second by bitrate index (0 "free" and 15 are not accepted).
constexpr std::array<int, 15> kBitratesMpeg1 = {0,   32,  40,  48,  56,  64,  80, 96,
                                                112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> kBitratesMpeg2 = {0,  8,  16, 24,  32,  40,  48, 56,
                                                64, 80, 96, 112, 128, 144, 160};
constexpr std::array<int, 3> kRatesMpeg1 = {44100, 48000, 32000};
constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kId3HeaderBytes = 10;

// The size of an ID3v2 tag at the start of the file (0 when there is none).
std::size_t Id3v2Size(std::string_view file) {
    if (file.size() < kId3HeaderBytes || file.substr(0, 3) != "ID3") {
        return 0;
    }
    std::size_t size = 0;
    for (std::size_t i = 6; i < kId3HeaderBytes; ++i) {
        const auto byte = static_cast<unsigned char>(file[i]);
        if (byte & 0x80) {
            return 0;  // not a sync-safe size: no tag after all
        }
        size = (size << 7) | byte;
    }
    const bool footer = (static_cast<unsigned char>(file[5]) & 0x10) != 0;
    return kId3HeaderBytes + size + (footer ? kId3HeaderBytes : 0);
}

// The encoder's information frame carries "Xing" or "Info" right after the side information.
bool IsInformationFrame(std::string_view frame, const Mp3FrameHeader& h) {
    const std::size_t sideInfo = h.version == 1 ? (h.mono ? 17 : 32) : (h.mono ? 9 : 17);
    const std::size_t at = kHeaderBytes + sideInfo;
    if (frame.size() < at + 4) {
        return false;
    }
    const auto tag = frame.substr(at, 4);
    return tag == "Xing" || tag == "Info";
}

}  // namespace

std::int64_t Mp3Frame::DurationMicros() const {
    return header.sampleRate == 0
               ? 0
               : static_cast<std::int64_t>(header.samples) * 1'000'000 / header.sampleRate;
}

std::optional<Mp3FrameHeader> ReadMp3FrameHeader(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes) {
        return std::nullopt;
    }
    const auto b = [&](std::size_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[i]));
    };
    if (b(0) != 0xFF || (b(1) & 0xE0) != 0xE0) {
        return std::nullopt;
    }
    const unsigned versionBits = (b(1) >> 3) & 3;  // 0 MPEG-2.5, 1 reserved, 2 MPEG-2, 3 MPEG-1
    const unsigned layerBits = (b(1) >> 1) & 3;    // 1 layer III
    const unsigned bitrateIndex = b(2) >> 4;
    const unsigned rateIndex = (b(2) >> 2) & 3;
    if (versionBits == 1 || layerBits != 1 || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3) {
        return std::nullopt;
    }
    Mp3FrameHeader h;
    h.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    const int divisor = h.version == 1 ? 1 : h.version == 2 ? 2 : 4;
    h.sampleRate = kRatesMpeg1[rateIndex] / divisor;
    const int kbps = (h.version == 1 ? kBitratesMpeg1 : kBitratesMpeg2)[bitrateIndex];
    h.samples = h.version == 1 ? 1152 : 576;
    const bool padding = ((b(2) >> 1) & 1) != 0;
    h.size =
        static_cast<std::size_t>(h.samples / 8 * kbps * 1000 / h.sampleRate) + (padding ? 1 : 0);
    h.mono = (b(3) >> 6) == 3;
    return h;
}

std::vector<Mp3Frame> FindMp3Frames(std::string_view file) {
    std::vector<Mp3Frame> frames;
    std::size_t at = Id3v2Size(file);
    bool first = true;
    // After a frame the next one is expected right behind it; elsewhere a header counts only when
    // another one follows it, since stray bytes may look like a header.
    bool inStep = false;
    while (at + kHeaderBytes <= file.size()) {
        const auto header = ReadMp3FrameHeader(file.substr(at));
        const bool whole = header && at + header->size <= file.size();
        const bool confirmed = whole && (inStep || at + header->size + kHeaderBytes > file.size() ||
                                         ReadMp3FrameHeader(file.substr(at + header->size)));
        if (!confirmed) {
            inStep = false;
            ++at;
            continue;
        }
        if (!(first && IsInformationFrame(file.substr(at, header->size), *header))) {
            frames.push_back({at, *header});
        }
        first = false;
        inStep = true;
        at += header->size;
    }
    return frames;
}

}  // namespace falbrin

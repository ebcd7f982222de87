// Builds MP3-shaped files in memory: valid layer III frame headers around payloads that carry
// the frame's number, so that a test can tell which frames arrived and in what order (no decoder
// plays them).
#pragma once

#include <cstdio>
#include <string>

namespace falbrin::mp3_builder {

/// MPEG-1 layer III, 128 kbit/s, 44100 Hz, stereo, no padding: 417 bytes, 1152 samples.
inline constexpr char kHeader128[] = "\xFF\xFB\x90\x00";
inline constexpr std::size_t kFrameBytes = 417;
/// MPEG-2 layer III, 64 kbit/s, 22050 Hz, mono: 208 bytes, 576 samples.
inline constexpr char kHeaderMpeg2[] = "\xFF\xF3\x80\xC0";

/// One frame whose payload starts with its number ("#00000042") and is filled with dots.
inline std::string Frame(int number, const char* header = kHeader128,
                         std::size_t size = kFrameBytes) {
    std::string frame(header, 4);
    char mark[16];
    std::snprintf(mark, sizeof mark, "#%08d", number);
    frame += mark;
    frame.resize(size, '.');
    return frame;
}

/// Frames numbered first .. first + count - 1.
inline std::string Frames(int first, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += Frame(first + i);
    }
    return out;
}

/// The encoder's information frame ("Info" after the stereo side information).
inline std::string InformationFrame() {
    std::string frame(kHeader128, 4);
    frame += std::string(32, '\0') + "Info";
    frame.resize(kFrameBytes, '\0');
    return frame;
}

/// An ID3v2 tag of this many body bytes (which may look like frame headers inside).
inline std::string Id3Tag(std::size_t body) {
    std::string tag = "ID3\x03";
    tag += '\0';
    tag += '\0';
    for (int shift = 21; shift >= 0; shift -= 7) {
        tag += static_cast<char>((body >> shift) & 0x7F);
    }
    std::string inside;
    while (inside.size() < body) {
        inside += kHeader128;
    }
    inside.resize(body);
    return tag + inside;
}

}  // namespace falbrin::mp3_builder

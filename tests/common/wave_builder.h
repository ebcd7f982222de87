// Builds WAVE files in memory for the tests of the WAVE reader and the sound player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace falbrin::wave_builder {

// Little-endian, low byte first, as RIFF stores integers; only the low 16 bits of v are written.
inline void Put16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
// Also little-endian: the low half goes first through Put16, then the high half.
inline void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

// Writes the id, then the size as declared, which may differ from the body for tests of bad sizes,
// then the body. An odd body gets one pad byte so the next chunk starts on an even offset; the pad
// is not counted in the size.
inline std::string Chunk(std::string_view id, std::string_view body, std::uint32_t declared) {
    std::string s(id);
    Put32(s, declared);
    s += body;
    if (body.size() % 2 == 1) {
        s += '\0';
    }
    return s;
}
inline std::string Chunk(std::string_view id, std::string_view body) {
    return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

// The defaults give mono 16-bit PCM (tag 1) at 22050 Hz; tests change single fields to build
// formats the reader must refuse.
struct Fmt {
    unsigned tag = 1;
    unsigned channels = 1;
    std::uint32_t rate = 22050;
    unsigned bits = 16;
    int blockAlign = -1;  // -1: the right one
};

inline std::string FmtChunk(const Fmt& f) {
    std::string body;
    const unsigned align =
        f.blockAlign >= 0 ? static_cast<unsigned>(f.blockAlign) : f.channels * f.bits / 8;
    Put16(body, f.tag);
    Put16(body, f.channels);
    Put32(body, f.rate);
    // The byte rate is rate times block align, e.g. 22050 × 2 = 44100 for mono 16-bit.
    Put32(body, f.rate * align);
    Put16(body, align);
    Put16(body, f.bits);
    return Chunk("fmt ", body);
}

inline std::string Riff(std::string_view chunks) {
    std::string s = "RIFF";
    // The RIFF size counts the four bytes of "WAVE" plus the chunks, not the eight-byte RIFF
    // header itself.
    Put32(s, static_cast<std::uint32_t>(4 + chunks.size()));
    return s + "WAVE" + std::string(chunks);
}

/// A mono 16-bit sound of the given length (a quiet square wave).
inline std::string MakeWave(int milliseconds, std::uint32_t rate = 8000) {
    std::string samples;
    // The frame count truncates: 120 ms at 22050 Hz gives 2646000 / 1000 = 2646 frames.
    const std::uint32_t frames = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Each half-period is 20 samples; as 16-bit two's complement 0xFC00 is -1024 against
        // 0x0400's 1024, so the wave swings evenly around zero.
        Put16(samples, (i / 20) % 2 == 0 ? 0x0400 : 0xFC00);
    }
    return Riff(FmtChunk({1, 1, rate, 16}) + Chunk("data", samples));
}

}  // namespace falbrin::wave_builder

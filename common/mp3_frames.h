// Finding the audio frames of an MP3 file, so that a radio station can send whole frames one
// after another at the pace they play. Only MPEG audio layer III frames count; a leading ID3v2
// tag, the encoder's information frame ("Xing"/"Info", which would tell a player the length of
// one file inside an endless stream) and anything between frames are left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace falbrin {

struct Mp3FrameHeader {
    std::size_t size = 0;  // bytes of the whole frame, header included
    int sampleRate = 0;    // samples per second
    int samples = 0;       // samples per channel in the frame
    int version = 0;       // 1 MPEG-1, 2 MPEG-2, 25 MPEG-2.5
    bool mono = false;
};

struct Mp3Frame {
    std::size_t offset = 0;  // where the frame starts in the file
    Mp3FrameHeader header;
    /// How long the frame plays, in microseconds.
    std::int64_t DurationMicros() const;
};

/// The header at the start of bytes when it is a valid layer III frame header.
std::optional<Mp3FrameHeader> ReadMp3FrameHeader(std::string_view bytes);

/// The audio frames of an MP3 file, in order. A frame counts only when it lies wholly inside the
/// file and, unless it is the last one, is followed directly by another valid header; bytes that
/// are no frame are skipped.
std::vector<Mp3Frame> FindMp3Frames(std::string_view file);

}  // namespace falbrin

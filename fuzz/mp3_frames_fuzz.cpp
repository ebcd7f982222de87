// The MP3 frame finder on arbitrary bytes: the frames it returns lie inside the file, one after
// another without overlapping, each starting with the header it reports.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/mp3_frames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t end = 0;
    for (const auto& f : falbrin::FindMp3Frames(input)) {
        const auto header = falbrin::ReadMp3FrameHeader(input.substr(f.offset));
        if (f.offset < end || f.offset + f.header.size > size || !header ||
            header->size != f.header.size || f.DurationMicros() <= 0) {
            std::abort();
        }
        end = f.offset + f.header.size;
    }
    return 0;
}

// The MP3 frame finder that cuts the radio station's pieces into frames.
#include "common/mp3_frames.h"

#include <gtest/gtest.h>

#include "mp3_builder.h"

namespace falbrin {
namespace {

using namespace mp3_builder;
using namespace std::literals;

TEST(Mp3Frames, HeadersGiveSizeRateAndSamples) {
    struct Case {
        std::string_view bytes;
        std::size_t size;
        int rate;
        int samples;
        bool mono;
    };
    const Case cases[] = {
        {{kHeader128, 4}, 417, 44100, 1152, false},
        {"\xFF\xFB\x92\x00"sv, 418, 44100, 1152, false},  // padding
        {"\xFF\xFB\x94\xC0"sv, 384, 48000, 1152, true},   // 128 kbit/s at 48 kHz, mono
        {{kHeaderMpeg2, 4}, 208, 22050, 576, true},
        {"\xFF\xE3\x80\x00"sv, 417, 11025, 576, false},  // MPEG-2.5: 64 kbit/s at 11025 Hz
    };
    for (const auto& c : cases) {
        const auto h = ReadMp3FrameHeader(c.bytes);
        ASSERT_TRUE(h.has_value());
        EXPECT_EQ(h->size, c.size);
        EXPECT_EQ(h->sampleRate, c.rate);
        EXPECT_EQ(h->samples, c.samples);
        EXPECT_EQ(h->mono, c.mono);
    }
    for (const auto bad : {"\xFF\xFB\x90"sv, "\xFE\xFB\x90\x00"sv, "\xFF\xFD\x90\x00"sv /*II*/,
                           "\xFF\xFB\xF0\x00"sv /*bitrate 15*/, "\xFF\xFB\x00\x00"sv /*free*/,
                           "\xFF\xFB\x9C\x00"sv /*rate 3*/, "\xFF\xEB\x90\x00"sv /*version 1*/}) {
        EXPECT_FALSE(ReadMp3FrameHeader(bad).has_value());
    }
}

TEST(Mp3Frames, FindsTheAudioFramesOnly) {
    const std::string tag = Id3Tag(1000);
    const std::string file = tag + InformationFrame() + Frames(1, 3) + "junk\xFF" + Frames(4, 2) +
                             Frame(6).substr(0, 100);  // the last frame cut short
    const auto frames = FindMp3Frames(file);
    ASSERT_EQ(frames.size(), 5U);
    EXPECT_EQ(frames[0].offset, tag.size() + kFrameBytes);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(file.substr(frames[i].offset + 4, 9),
                  Frame(static_cast<int>(i) + 1).substr(4, 9));
        EXPECT_EQ(frames[i].DurationMicros(), 26122);
    }
    EXPECT_TRUE(FindMp3Frames("").empty());
    EXPECT_TRUE(FindMp3Frames("ID3\x03\x00\x00\x7F\x7F\x7F\x7F"sv).empty());  // a tag past the end
    EXPECT_EQ(FindMp3Frames(Frames(1, 2)).size(), 2U);  // an information frame only comes first
}

}  // namespace
}  // namespace falbrin

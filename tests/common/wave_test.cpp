/*
 * Tests ParseWave on WAVE images built in memory with wave_builder. The cases cover the PCM and
 * float formats it accepts, the extensible format's sub-format, durations, and data chunks cut
 * short by the end of the file. A final list holds files it must reject. Each test builds the
 * bytes, parses them, and checks either the returned format and sample bytes or an empty result.
 */
#include "common/wave.h"

#include <gtest/gtest.h>

#include "tests/common/wave_builder.h"

namespace falbrin {
namespace {

using namespace wave_builder;

TEST(Wave, ReadsTheFormatsTheOutputTakes) {
    struct Case {
        std::string_view name;
        Fmt fmt;
        WaveFormat::Sample sample;
    };
    // Tag 3 is IEEE float, so the same 32 bits read as Float rather than the Int32 that tag 1
    // gives.
    const Case cases[] = {
        {"8-bit", {1, 1, 11025, 8}, WaveFormat::Sample::UInt8},
        {"16-bit stereo", {1, 2, 44100, 16}, WaveFormat::Sample::Int16},
        {"32-bit", {1, 1, 48000, 32}, WaveFormat::Sample::Int32},
        {"float", {3, 2, 48000, 32}, WaveFormat::Sample::Float},
    };
    for (const Case& c : cases) {
        // Ten frames of the format's frame size: for 16-bit stereo that is 2 × 16 / 8 = 4 bytes,
        // 40 in all.
        const std::string samples(static_cast<std::size_t>(c.fmt.channels * c.fmt.bits / 8 * 10),
                                  '\x11');
        // An odd-length "LIST" chunk, padded by Chunk, sits between fmt and data, and the test
        // expects the reader to step over it and its pad byte.
        const std::string file =
            Riff(FmtChunk(c.fmt) + Chunk("LIST", "abc") + Chunk("data", samples));
        const auto wave = ParseWave(file);
        ASSERT_TRUE(wave) << c.name;
        EXPECT_EQ(wave->format.sample, c.sample) << c.name;
        EXPECT_EQ(wave->format.channels, static_cast<int>(c.fmt.channels)) << c.name;
        EXPECT_EQ(wave->format.sampleRate, static_cast<int>(c.fmt.rate)) << c.name;
        EXPECT_EQ(wave->samples, samples) << c.name;
    }
}

TEST(Wave, ExtensibleFormatTakesItsSubFormat) {
    std::string body;
    // 0xFFFE marks the extensible format, whose sample type comes from the sub-format GUID further
    // on rather than from this tag.
    Put16(body, 0xFFFE);
    Put16(body, 1);
    Put32(body, 8000);
    // The byte rate 16000 is 8000 times the block align of 2.
    Put32(body, 16000);
    Put16(body, 2);
    Put16(body, 16);
    Put16(body, 22);                  // extension size
    Put16(body, 16);                  // valid bits
    Put32(body, 4);                   // channel mask
    Put16(body, 1);                   // sub-format: PCM ...
    body += std::string(14, '\x01');  // ... and the rest of its GUID
    const std::string file = Riff(Chunk("fmt ", body) + Chunk("data", "abcd"));
    const auto wave = ParseWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.sample, WaveFormat::Sample::Int16);
    EXPECT_EQ(wave->samples, "abcd");
}

TEST(Wave, DurationAndShortDataChunks) {
    const Fmt mono16{1, 1, 8000, 16};
    // 8000 frames of 2 bytes: one second.
    const std::string second = Riff(FmtChunk(mono16) + Chunk("data", std::string(16000, '\0')));
    auto wave = ParseWave(second);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->durationMs(), 1000);
    // A declared size past the end is cut to the bytes present, in whole frames.
    const std::string cut =
        Riff(FmtChunk(mono16)) + "data" + std::string("\xFF\xFF\x00\x00", 4) + "abcde";
    wave = ParseWave(cut);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->samples, "abcd");
    EXPECT_EQ(wave->durationMs(), 1);  // two frames: a quarter millisecond, rounded up
}

TEST(Wave, RefusesWhatItCannotPlay) {
    const std::string data = Chunk("data", "abcd");
    struct Case {
        std::string_view name;
        std::string file;
    };
    // Each case is otherwise valid but for one flaw. The flaws are a wrong magic, a missing or
    // misordered chunk, or a fmt body of only eight bytes. They also include an unsupported depth
    // or tag, zero or nine channels, or a zero rate. The last are a block align of 2 where 2
    // channels × 16 bits need 4, and the extensible tag on a plain 16-byte fmt.
    const Case cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + Riff(FmtChunk({}) + data).substr(4)},
        {"not WAVE", Riff(FmtChunk({}) + data).replace(8, 4, "AVI ")},
        {"no fmt", Riff(data)},
        {"data before fmt", Riff(data + FmtChunk({}))},
        {"no data", Riff(FmtChunk({}))},
        {"short fmt", Riff(Chunk("fmt ", "abcdefgh") + data)},
        {"24-bit", Riff(FmtChunk({1, 1, 8000, 24}) + data)},
        {"compressed", Riff(FmtChunk({2, 1, 8000, 4}) + data)},
        {"no channels", Riff(FmtChunk({1, 0, 8000, 16}) + data)},
        {"nine channels", Riff(FmtChunk({1, 9, 8000, 16}) + data)},
        {"no rate", Riff(FmtChunk({1, 1, 0, 16}) + data)},
        {"wrong block align", Riff(FmtChunk({1, 2, 8000, 16, 2}) + data)},
        {"short extensible", Riff(FmtChunk({0xFFFE, 1, 8000, 16}) + data)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseWave(c.file)) << c.name;
    }
}

}  // namespace
}  // namespace falbrin

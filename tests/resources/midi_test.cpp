// The MIDI writer, the score reader and the arranged background tune, read back by a small
// standard MIDI file reader of the test's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "resources/generators/midi/arrangement.h"
#include "resources/generators/midi/midi_file.h"
#include "resources/generators/midi/score.h"

namespace falbrin::midi {
namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- A standard MIDI file reader ----

struct Event {
    // Absolute position in ticks: the sum of this event's delta time and all the deltas before it
    // in its track.
    std::uint32_t tick = 0;
    // For a running-status event this holds the carried-over status, not a byte found at this
    // point in the file.
    std::uint8_t status = 0;  // 0xFF for meta events
    std::uint8_t meta = 0;    // meta type
    Bytes data;
};

struct ReadTrack {
    // Filled by Reader::track, which stops right after the end-of-track meta event; a track
    // without one makes the file fail.
    std::vector<Event> events;  // the end-of-track event last
};

struct ReadFile {
    int format = -1;
    int division = 0;
    std::vector<ReadTrack> tracks;
    // Set by fail(); format stays -1 if the header itself could not be read.
    std::string error;  // empty when the file is well formed
};

// Reads big-endian fields from a byte vector. A read past the end clears ok_ and yields 0, so
// truncation is caught by later checks of ok_ rather than at each read. bytes_ is a reference, so
// the vector must outlive the Reader.
class Reader {
  public:
    explicit Reader(const Bytes& bytes) : bytes_(bytes) {}

    ReadFile read() {
        ReadFile file;
        // 1. The header chunk: "MThd", length 6, format, track count, division.
        if (!tag("MThd") || u32() != 6) {
            return fail(file, "no header chunk");
        }
        file.format = u16();
        const int count = u16();
        file.division = u16();
        // 2. Exactly that many track chunks, each ending with end of track, nothing after them.
        for (int t = 0; t < count && ok_; ++t) {
            if (!tag("MTrk")) {
                return fail(file, "track chunk missing");
            }
            const std::uint32_t length = u32();
            // The end is computed before parsing, so a track's end-of-track event must fall
            // exactly at the last byte its chunk declares.
            const std::size_t end = pos_ + length;
            if (end > bytes_.size()) {
                return fail(file, "track chunk longer than the file");
            }
            file.tracks.push_back(track(end));
            if (!ok_ || pos_ != end) {
                return fail(file, "track does not end with end of track at its chunk's end");
            }
        }
        if (ok_ && pos_ != bytes_.size()) {
            return fail(file, "bytes after the last track");
        }
        // This is reached with ok_ false only when the header fields ran past the end, for example
        // a file holding just "MThd" and the length 6.
        return ok_ ? file : fail(file, "truncated");
    }

  private:
    // Returns a copy of the file with the error set, keeping any tracks parsed before the fault.
    ReadFile fail(ReadFile& file, const char* why) {
        file.error = why;
        return file;
    }
    std::uint8_t byte() {
        if (pos_ >= bytes_.size()) {
            ok_ = false;
            return 0;
        }
        return bytes_[pos_++];
    }
    // Big-endian: the bytes 0x01 0xE0 give 480.
    std::uint32_t u16() {
        const std::uint32_t high = byte();
        return (high << 8) | byte();
    }
    std::uint32_t u32() {
        const std::uint32_t high = u16();
        return (high << 16) | u16();
    }
    // Compares at most four bytes and stops at the first mismatch, leaving pos_ partway into the
    // tag.
    bool tag(const char* t) {
        for (int i = 0; i < 4; ++i) {
            if (byte() != static_cast<std::uint8_t>(t[i])) {
                return false;
            }
        }
        return ok_;
    }
    // A variable-length quantity gives 7 bits per byte, and a set high bit means more bytes
    // follow: 0x81 0x00 gives (1 << 7) | 0 = 128. A fifth byte is never read; four bytes that all
    // continue make the value invalid.
    std::uint32_t vlq() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = byte();
            value = (value << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) {
                return value;
            }
        }
        ok_ = false;
        return value;
    }
    ReadTrack track(std::size_t end) {
        ReadTrack track;
        std::uint32_t tick = 0;
        std::uint8_t running = 0;
        while (ok_ && pos_ < end) {
            Event e;
            // Delta times accumulate across the track, so e.tick is absolute.
            tick += vlq();
            e.tick = tick;
            std::uint8_t status = byte();
            // Stepping back makes this byte the first data byte, and the last channel status is
            // reused. Before any channel event, running is 0, which falls to the else branch and
            // fails the file.
            if (status < 0x80) {  // running status: the byte is data
                --pos_;
                status = running;
            }
            e.status = status;
            if (status == 0xFF) {
                e.meta = byte();
                const std::uint32_t length = vlq();
                for (std::uint32_t i = 0; i < length; ++i) {
                    e.data.push_back(byte());
                }
            } else if (status == 0xF0 || status == 0xF7) {
                const std::uint32_t length = vlq();
                pos_ += length;
            } else if (status >= 0x80) {
                running = status;
                const int kind = status & 0xF0;
                const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                for (int i = 0; i < dataBytes; ++i) {
                    e.data.push_back(byte());
                }
            } else {
                ok_ = false;
            }
            track.events.push_back(e);
            // Returns with pos_ just past end-of-track, so read() can compare pos_ with the
            // chunk's end.
            if (status == 0xFF && e.meta == kMetaEndOfTrack) {
                return track;
            }
        }
        // Running out of the chunk, or a failed read, before end-of-track marks the whole file
        // bad.
        ok_ = false;
        return track;
    }

    const Bytes& bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// The temporary Reader refers to bytes only for the duration of this one call.
ReadFile Read(const Bytes& bytes) {
    return Reader(bytes).read();
}

// ---- The writer ----

TEST(MidiWriter, VariableLengthQuantities) {
    // The cases cover each byte-count boundary at 7, 14, 21 and 28 bits. For example 0x2000 = 64 ×
    // 128 is written as 0x80|64 = 0xC0 and then 0x00.
    struct Case {
        std::uint32_t value;
        Bytes bytes;
    };
    const Case cases[] = {
        {0x00, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
        {0x200000, {0x81, 0x80, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        Bytes out;
        AppendVariableLength(out, c.value);
        EXPECT_EQ(out, c.bytes) << c.value;
    }
}

// A tempo of 120 beats a minute is 500000 µs a quarter, 0x07A120. The bytes show that note(0, 96,
// 0, 60, 100) is written as a note-on at tick 0 on channel 0, key 60, velocity 100, and a note-off
// 96 ticks later with velocity 0x40. The track length is 7 + 4 + 4 + 4 = 19 bytes.
TEST(MidiWriter, OneNoteFileByteForByte) {
    Track track;
    track.tempo(0, MicrosecondsPerQuarter(120));
    track.note(0, 96, 0, 60, 100);
    const Bytes expected = {'M',  'T',  'h',  'd',  0,    0,    0,    6,
                            0,    1,    0,    1,    0,    96,  // format 1, 1 track, 96 a quarter
                            'M',  'T',  'r',  'k',  0,    0,    0,    19,  // 19 bytes of events
                            0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo 500000 us a quarter
                            0x00, 0x90, 0x3C, 0x64,                    // middle C on
                            0x60, 0x80, 0x3C, 0x40,                    // off 96 ticks later
                            0x00, 0xFF, 0x2F, 0x00};                   // end of track
    EXPECT_EQ(MidiFileBytes({track}, 96), expected);
}

// A note struck again at the moment the one before ends must not be silenced by that ending.
TEST(MidiWriter, AtOneTickMetaControlOffThenOn) {
    // Calls are made out of time order. The expected result puts the note starting at 0 first, and
    // at tick 480 it orders tempo meta, then control change, then the earlier note's off, then the
    // new note's on, whatever order the calls came in.
    Track track;
    track.note(480, 480, 2, 67, 90);
    track.note(0, 480, 2, 67, 90);
    track.controlChange(480, 2, kControllerVolume, 80);
    track.tempo(480, MicrosecondsPerQuarter(100));
    // Puts end-of-track at tick 2000, later than the last note-off at 960.
    track.endAt(2000);
    const ReadFile file = Read(MidiFileBytes({track}));
    ASSERT_TRUE(file.error.empty()) << file.error;
    const auto& e = file.tracks[0].events;
    ASSERT_EQ(e.size(), 7U);
    const std::uint8_t order[] = {0x92, 0xFF, 0xB2, 0x82, 0x92, 0x82, 0xFF};
    const std::uint32_t ticks[] = {0, 480, 480, 480, 480, 960, 2000};
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].status, order[i]) << i;
        EXPECT_EQ(e[i].tick, ticks[i]) << i;
    }
    EXPECT_EQ(e[1].meta, kMetaTempo);
    EXPECT_EQ(e[6].meta, kMetaEndOfTrack);
}

// ---- The score ----

std::string MiniScore(std::string_view body) {
    return "title Test\ntempo 120\ntime 3/4\nkey 0 major\nform A B A\n" + std::string(body);
}

// Voice One's A has two bars of 1440 ticks each: q 480 + e 240 + e 240 + q 480, then h. 1440.
// Voice Two has two lines labelled A, which follow on to 2880 ticks. "C3w" is a whole note, 1920
// ticks, and overfills the 3/4 bar.
constexpr std::string_view kTwoVoices =
    "voice One program 0 channel 0 velocity 80 accent 10\n"
    "A | C4q D4e E4e F#4q | Bb3h. |\n"
    "B | G4+B4+D5h Rq |\n"
    "voice Two program 48 channel 1\n"
    "A | C3h. |\n"
    "A | G2h. |\n"
    "B | C3w |\n";

TEST(Score, ReadsNotesChordsAndRests) {
    // "C3w" is four beats in a bar of three: correct it for this case.
    std::string text = MiniScore(kTwoVoices);
    text.replace(text.find("C3w"), 3, "C3h.");
    ScoreError error;
    const auto score = ParseScore(text, &error);
    ASSERT_TRUE(score.has_value()) << error.line << ": " << error.reason;
    // The starts below show that a quarter is 480 ticks, so a 3/4 bar is 1440.
    EXPECT_EQ(score->barTicks(), 3U * kTicksPerQuarter);
    EXPECT_EQ(score->totalTicks(), 5U * score->barTicks()) << "A B A: two bars, one, two";
    ASSERT_EQ(score->voices.size(), 2U);
    const ScoreVoice& one = score->voices[0];
    EXPECT_EQ(one.accent, 10);
    const auto& a = one.sections.at("A").notes;
    ASSERT_EQ(a.size(), 5U);
    // Keys as MIDI numbers, with C4 = 60: D4 62, E4 64, F#4 66, Bb3 58. Each start is the previous
    // start plus the previous length.
    const int keys[] = {60, 62, 64, 66, 58};
    const std::uint32_t starts[] = {0, 480, 720, 960, 1440};
    const std::uint32_t lengths[] = {480, 240, 240, 480, 1440};
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].keys, std::vector<int>{keys[i]}) << i;
        EXPECT_EQ(a[i].start, starts[i]) << i;
        EXPECT_EQ(a[i].length, lengths[i]) << i;
    }
    const auto& b = one.sections.at("B");
    ASSERT_EQ(b.notes.size(), 1U) << "the rest is no note";
    // The chord is a half note, 960 ticks, and with the 480-tick rest it fills the 1440-tick bar.
    EXPECT_EQ(b.notes[0].keys, (std::vector<int>{67, 71, 74}));
    EXPECT_EQ(b.length, 1440U);
    EXPECT_EQ(score->voices[1].sections.at("A").length, 2880U) << "lines of one label follow on";
}

TEST(Score, FaultsAreReportedWithTheirLine) {
    struct Case {
        std::string_view what;
        std::string_view from;
        std::string_view to;
        int line;  // 0: a fault of the whole
    };
    const Case cases[] = {
        {"bar too long", "C3w", "C3w", 12},
        {"bar too short", "Bb3h.", "Bb3h", 7},
        {"unknown note", "D4e", "H4e", 7},
        {"length letter", "D4e", "D4x", 7},
        {"bar not closed", "Bb3h. |", "Bb3h.", 7},
        {"unknown line", "voice Two", "choir Two", 9},
        {"voice setting out of range", "channel 1", "channel 16", 9},
        {"section missing in a voice", "B | C3h. |", "A | C3h. |", 0},
        {"section not in the form", "B | C3h. |", "C | C3h. |", 0},
        {"bars before any voice", "voice One program 0 channel 0 velocity 80 accent 10\n", "", 6},
    };
    for (const Case& c : cases) {
        std::string body(kTwoVoices);
        // Only this case keeps the whole note C3w, which is 1920 ticks in a 1440-tick bar.
        if (c.what != std::string_view("bar too long")) {
            body.replace(body.find("C3w"), 3, "C3h.");
        }
        const auto at = body.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        body.replace(at, c.from.size(), c.to);
        ScoreError error;
        EXPECT_FALSE(ParseScore(MiniScore(body), &error).has_value()) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what << ": " << error.reason;
        EXPECT_FALSE(error.reason.empty()) << c.what;
    }
}

TEST(Score, SectionsMustLastAsLongInEveryVoice) {
    std::string body(kTwoVoices);
    // Voice Two's B becomes two bars while voice One's B stays one, so the error must name section
    // B.
    body.replace(body.find("C3w"), 3, "C3h. | C3h.");
    ScoreError error;
    EXPECT_FALSE(ParseScore(MiniScore(body), &error).has_value());
    EXPECT_NE(error.reason.find("section B"), std::string::npos) << error.reason;
}

// ---- The arrangement ----

// Velocities of voice One in the arranged mini score: accents by beat, the echo on the repeat.
TEST(Arrangement, AccentsAndEcho) {
    std::string text = MiniScore(kTwoVoices);
    text.replace(text.find("C3w"), 3, "C3h.");
    // Appended after the body; judging by the expectation, it lowers every note of the repeated A
    // by 20.
    text += "echo -20\n";
    const auto score = ParseScore(text, nullptr);
    ASSERT_TRUE(score.has_value());
    const ReadFile file = Read(MidiFileBytes(ArrangeScore(*score)));
    ASSERT_TRUE(file.error.empty()) << file.error;
    // Track 0 carries no voice, so voice One is track 1 and voice Two is track 2.
    ASSERT_EQ(file.tracks.size(), 3U);
    std::vector<int> velocities;
    for (const Event& e : file.tracks[1].events) {
        // data[1] is the velocity. A note-on with velocity 0 acts as a note-off and is left out,
        // so only struck notes are counted: 5 in A, 3 in the B chord and 5 in the repeated A.
        if ((e.status & 0xF0) == 0x90 && e.data[1] > 0) {
            velocities.push_back(e.data[1]);
        }
    }
    // A: C4 downbeat, D4 on a beat, E4 between beats, F#4 on a beat, Bb3 downbeat;
    // B: the chord on the downbeat; A again, 20 softer.
    const std::vector<int> expected = {90, 80, 75, 80, 90, 90, 90, 90, 70, 60, 55, 60, 70};
    EXPECT_EQ(velocities, expected);
}

// Reads the score from the source tree; an unreadable file gives empty text. A parse failure is a
// non-fatal failure, and the empty bytes returned then make Read report an error.
Bytes TuneBytes() {
    std::ifstream in(FALBRIN_SOURCE_DIR "/resources/music/minuet_in_g.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ScoreError error;
    const auto score = ParseScore(text, &error);
    EXPECT_TRUE(score.has_value()) << error.line << ": " << error.reason;
    return score ? MidiFileBytes(ArrangeScore(*score)) : Bytes{};
}

// The background tune is a well-formed file of a conductor track and three voices, every note
// ends, every voice starts at once and all end together, and it lasts between one and two
// minutes by its tempo map.
TEST(BackgroundTune, IsAWellFormedMinuteAndAHalf) {
    const Bytes bytes = TuneBytes();
    // Builds the tune twice and compares the bytes, so any non-determinism in parsing or arranging
    // shows up here.
    EXPECT_EQ(bytes, TuneBytes()) << "the same file every time";
    const ReadFile file = Read(bytes);
    ASSERT_TRUE(file.error.empty()) << file.error;
    EXPECT_EQ(file.format, 1);
    EXPECT_EQ(file.division, kTicksPerQuarter);
    ASSERT_EQ(file.tracks.size(), 4U);

    // The conductor track's end-of-track tick is the end that every voice track must share.
    const std::uint32_t end = file.tracks[0].events.back().tick;
    std::map<std::uint32_t, std::uint32_t> tempoAt;  // tick -> microseconds a quarter
    for (const Event& e : file.tracks[0].events) {
        if (e.status == 0xFF && e.meta == kMetaTempo) {
            // The tempo is a three-byte big-endian number: 0x07 0xA1 0x20 gives 500000 µs a
            // quarter.
            tempoAt[e.tick] = (e.data[0] << 16) | (e.data[1] << 8) | e.data[2];
        }
    }
    // A tempo at tick 0 is required; without it the time before the first tempo event would not be
    // counted below.
    ASSERT_EQ(tempoAt.count(0), 1U);
    for (std::size_t t = 1; t < file.tracks.size(); ++t) {
        const auto& events = file.tracks[t].events;
        EXPECT_EQ(events.back().tick, end) << "track " << t;
        // Keys are tracked per channel: channel 2, key 67 gives the id 2 × 128 + 67 = 323.
        std::map<int, std::uint32_t> sounding;  // channel * 128 + key -> start
        std::uint32_t firstNote = UINT32_MAX;
        int notes = 0;
        for (const Event& e : events) {
            const int kind = e.status & 0xF0;
            // Meta events such as end-of-track may have no data, so data[0] is read only when data
            // is not empty.
            const int id = (e.status & 0x0F) * 128 + (e.data.empty() ? 0 : e.data[0]);
            if (kind == 0x90 && e.data[1] > 0) {
                EXPECT_EQ(sounding.count(id), 0U) << "key struck while sounding, track " << t;
                sounding[id] = e.tick;
                firstNote = std::min(firstNote, e.tick);
                ++notes;
            } else if (kind == 0x80 || (kind == 0x90 && e.data[1] == 0)) {
                EXPECT_EQ(sounding.erase(id), 1U) << "note off without note on, track " << t;
            }
        }
        EXPECT_TRUE(sounding.empty()) << "notes left sounding, track " << t;
        EXPECT_EQ(firstNote, 0U) << "track " << t;
        EXPECT_GT(notes, 60) << "track " << t;
    }
    // Playing time from the tempo map.
    double seconds = 0;
    for (auto it = tempoAt.begin(); it != tempoAt.end(); ++it) {
        const auto next = std::next(it);
        const std::uint32_t until = next == tempoAt.end() ? end : next->first;
        // Sums each span between tempo events at its own tempo. For example, 960 ticks at 500000
        // µs a quarter, with 480 ticks a quarter, is 960 / 480 × 500000 / 1e6 = 1.0 second.
        seconds += (until - it->first) / static_cast<double>(kTicksPerQuarter) * it->second / 1e6;
    }
    EXPECT_GT(seconds, 60);
    EXPECT_LT(seconds, 120);
}

}  // namespace
}  // namespace falbrin::midi

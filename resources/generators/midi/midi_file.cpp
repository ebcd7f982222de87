/*
 * Encodes MIDI events as the bytes of a standard MIDI file. Each Track method builds the raw bytes
 * of one event and passes them to add, which stores them with their absolute tick and a kind that
 * orders events sharing a tick, and moves the track's end forward. Nothing is written until chunk,
 * so events may be added in any order. chunk sorts the stored events, turns absolute ticks into
 * variable-length delta times and wraps the result in an MTrk chunk closed by end of track.
 * MidiFileBytes writes the MThd header and then each track's chunk in turn.
 */
#include "resources/generators/midi/midi_file.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace falbrin::midi {

namespace {

constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kReleaseVelocity = 64;
constexpr std::uint8_t kDataMask = 0x7F;
constexpr std::uint8_t kChannelMask = 0x0F;
constexpr std::uint8_t kMoreBit = 0x80;
constexpr int kBitsPerByte = 7;
constexpr double kMicrosecondsPerMinute = 60'000'000.0;
constexpr std::uint8_t kClocksPerClick = 24;
constexpr std::uint8_t kThirtySecondsPerQuarter = 8;
constexpr std::uint16_t kFormatMultiTrack = 1;
constexpr std::uint32_t kHeaderLength = 6;

// Writes the low bytes of value, most significant first, and drops anything above them. With bytes
// 3 and 500000 (0x07A120) it appends 07 A1 20.
void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void AppendTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// Keeps the low seven bits, the range of a MIDI data byte, so 128 becomes 0 and 130 becomes 2.
std::uint8_t Data(int value) {
    return static_cast<std::uint8_t>(value) & kDataMask;
}

// Puts the channel into the low nibble of the status byte: note on (0x90) on channel 3 gives 0x93.
std::uint8_t Status(std::uint8_t kind, int channel) {
    return kind | (static_cast<std::uint8_t>(channel) & kChannelMask);
}

}  // namespace

// Rounded to the nearest microsecond: 120 gives 500000 and 112 gives 535714.
std::uint32_t MicrosecondsPerQuarter(double quartersPerMinute) {
    return static_cast<std::uint32_t>(std::lround(kMicrosecondsPerMinute / quartersPerMinute));
}

// 200 (binary 1 1001000) splits into the groups 0x48 and 0x01 and is written 0x81 0x48. The
// do-while always stores at least one group, so 0 is written as the single byte 0x00. Five groups
// are enough for 32 bits.
void AppendVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // 1. Seven bits a byte, most significant group first.
    std::array<std::uint8_t, 5> groups{};
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & kDataMask);
        value >>= kBitsPerByte;
    } while (value != 0);
    // 2. Every byte but the last carries the "more" bit.
    for (int i = count - 1; i >= 0; --i) {
        out.push_back(groups[i] | (i > 0 ? kMoreBit : 0));
    }
}

// end_ grows with every event, note-offs included, so the end-of-track delta in chunk is never
// below zero.
void Track::add(std::uint32_t tick, Order order, std::vector<std::uint8_t> bytes) {
    events_.push_back(Event{tick, order, std::move(bytes)});
    end_ = std::max(end_, tick);
}

void Track::text(std::uint32_t tick, std::uint8_t metaType, std::string_view text) {
    std::vector<std::uint8_t> bytes{kMeta, metaType};
    AppendVariableLength(bytes, static_cast<std::uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    add(tick, Order::Meta, std::move(bytes));
}

void Track::tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter) {
    std::vector<std::uint8_t> bytes{kMeta, kMetaTempo, 3};
    AppendBigEndian(bytes, microsecondsPerQuarter, 3);
    add(tick, Order::Meta, std::move(bytes));
}

// The denominator is given as a power of two, so 3/4 is numerator 3 with power 2.
void Track::timeSignature(std::uint32_t tick, int numerator, int denominatorPower) {
    add(tick, Order::Meta,
        {kMeta, kMetaTimeSignature, 4, static_cast<std::uint8_t>(numerator),
         static_cast<std::uint8_t>(denominatorPower), kClocksPerClick, kThirtySecondsPerQuarter});
}

// Negative sharps go through int8_t and are stored in two's complement, so -3 flats is written as
// 0xFD.
void Track::keySignature(std::uint32_t tick, int sharps, bool minor) {
    add(tick, Order::Meta,
        {kMeta, kMetaKeySignature, 2, static_cast<std::uint8_t>(static_cast<std::int8_t>(sharps)),
         static_cast<std::uint8_t>(minor ? 1 : 0)});
}

void Track::programChange(std::uint32_t tick, int channel, int program) {
    add(tick, Order::Control, {Status(kProgramChange, channel), Data(program)});
}

void Track::controlChange(std::uint32_t tick, int channel, int controller, int value) {
    add(tick, Order::Control, {Status(kControlChange, channel), Data(controller), Data(value)});
}

void Track::note(std::uint32_t start, std::uint32_t length, int channel, int key, int velocity) {
    add(start, Order::NoteOn, {Status(kNoteOn, channel), Data(key), Data(velocity)});
    // The note-off sits at start + length with a fixed release velocity. At one tick, note-offs
    // sort before note-ons, so the next note on the same key is not released by this event.
    add(start + length, Order::NoteOff, {Status(kNoteOff, channel), Data(key), kReleaseVelocity});
}

void Track::endAt(std::uint32_t tick) {
    end_ = std::max(end_, tick);
}

std::vector<std::uint8_t> Track::chunk() const {
    // 1. Events in time order; at one tick by kind, else in the order they were added.
    std::vector<const Event*> sorted;
    sorted.reserve(events_.size());
    for (const Event& e : events_) {
        sorted.push_back(&e);
    }
    // stable_sort keeps insertion order among events with equal tick and kind; the Order values
    // rank meta, then control, then note-off, then note-on.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event* a, const Event* b) {
        return a->tick != b->tick ? a->tick < b->tick : a->order < b->order;
    });
    // 2. Each event after the time since the one before.
    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const Event* e : sorted) {
        // Events are sorted by tick, so this difference is never negative.
        AppendVariableLength(body, e->tick - now);
        body.insert(body.end(), e->bytes.begin(), e->bytes.end());
        now = e->tick;
    }
    // 3. The end of the track.
    AppendVariableLength(body, end_ - now);
    body.insert(body.end(), {kMeta, kMetaEndOfTrack, 0});
    // 4. The chunk around it.
    std::vector<std::uint8_t> out;
    AppendTag(out, "MTrk");
    AppendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<std::uint8_t> MidiFileBytes(const std::vector<Track>& tracks, int ticksPerQuarter) {
    std::vector<std::uint8_t> out;
    AppendTag(out, "MThd");
    AppendBigEndian(out, kHeaderLength, 4);
    AppendBigEndian(out, kFormatMultiTrack, 2);
    // The track count and the ticks per quarter are written in 16 bits each.
    AppendBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
    AppendBigEndian(out, static_cast<std::uint32_t>(ticksPerQuarter), 2);
    for (const Track& track : tracks) {
        const std::vector<std::uint8_t> chunk = track.chunk();
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

}  // namespace falbrin::midi

// Writing standard MIDI files. A track collects events at absolute times (in ticks) in any
// order and writes them sorted, with delta times, ending with the end-of-track event; a file is
// the header chunk followed by the track chunks (format 1: the first track carries the tempo,
// time and key, the others one instrument each). The bytes depend on nothing but the calls made,
// so the build writes the same file every time. Pure C++.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace falbrin::midi {

/// Ticks of a quarter note in the files we write.
inline constexpr int kTicksPerQuarter = 480;

/// Meta-event types (the byte after 0xFF).
inline constexpr std::uint8_t kMetaCopyright = 0x02;
inline constexpr std::uint8_t kMetaTrackName = 0x03;
inline constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
inline constexpr std::uint8_t kMetaTempo = 0x51;
inline constexpr std::uint8_t kMetaTimeSignature = 0x58;
inline constexpr std::uint8_t kMetaKeySignature = 0x59;

/// General MIDI controllers we set.
inline constexpr std::uint8_t kControllerVolume = 7;
inline constexpr std::uint8_t kControllerPan = 10;
inline constexpr std::uint8_t kControllerReverb = 91;

/// Microseconds of a quarter note at a tempo in quarter notes a minute.
std::uint32_t MicrosecondsPerQuarter(double quartersPerMinute);

/// Appends a number as a MIDI variable-length quantity (seven bits a byte, high bit "more").
void AppendVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value);

class Track {
  public:
    /// A text meta event (track name, copyright).
    void text(std::uint32_t tick, std::uint8_t metaType, std::string_view text);
    /// A tempo change.
    void tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter);
    /// A time signature: numerator over 2^denominatorPower, 24 clocks a click, 8 32nds a quarter.
    void timeSignature(std::uint32_t tick, int numerator, int denominatorPower);
    /// A key signature: sharps (negative: flats), major or minor.
    void keySignature(std::uint32_t tick, int sharps, bool minor);
    /// A program (instrument) change.
    void programChange(std::uint32_t tick, int channel, int program);
    /// A controller change.
    void controlChange(std::uint32_t tick, int channel, int controller, int value);
    /// A note: on at start, off length ticks later.
    void note(std::uint32_t start, std::uint32_t length, int channel, int key, int velocity);
    /// Moves the end of the track to tick unless an event lies later.
    void endAt(std::uint32_t tick);

    /// The track chunk: "MTrk", its length and the events in time order, then end of track.
    /// At one tick meta events come first, then controllers, note-offs, note-ons.
    std::vector<std::uint8_t> chunk() const;

  private:
    enum class Order : std::uint8_t { Meta, Control, NoteOff, NoteOn };
    struct Event {
        std::uint32_t tick;
        Order order;
        std::vector<std::uint8_t> bytes;
    };
    void add(std::uint32_t tick, Order order, std::vector<std::uint8_t> bytes);

    std::vector<Event> events_;
    std::uint32_t end_ = 0;
};

/// A standard MIDI file of format 1 with these tracks.
std::vector<std::uint8_t> MidiFileBytes(const std::vector<Track>& tracks,
                                        int ticksPerQuarter = kTicksPerQuarter);

}  // namespace falbrin::midi

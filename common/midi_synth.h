// Playing MIDI files on the machine's audio output with a software synthesiser (FluidSynth) and
// a General MIDI soundfont. The synthesiser is opened once on the first audio driver that works
// and plays one file at a time; it runs on threads of its own, so playing never holds the
// caller. This is the only part of the program that knows FluidSynth.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace falbrin {

/// Where the synthesiser plays and with which sounds.
struct MidiOutput {
    /// The General MIDI soundfont (Debian's timgm6mb).
    std::string soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    /// Audio drivers in the order they are tried (FluidSynth names).
    std::vector<std::string> drivers = DefaultDrivers();
    /// With the "file" driver: the sound file it writes (used by tests and for listening).
    std::string renderFile;
    /// Overall loudness (FluidSynth's synth.gain); the tune then peaks near -12 dBFS, well
    /// below the sound effects.
    double gain = 1.2;

    /// The sound server first, the plain device driver after it.
    static std::vector<std::string> DefaultDrivers();
};

class MidiSynth {
  public:
    /// Loads the soundfont and opens the first driver that works; nothing (and no message on
    /// the console) when none does or the soundfont cannot be read.
    static std::unique_ptr<MidiSynth> Open(const MidiOutput& output);
    ~MidiSynth();
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    /// Plays a standard MIDI file from its start, ending what played before; false when the
    /// file is no MIDI file.
    bool play(const std::string& midiFile);
    /// Stops playing; the notes still sounding die away.
    void stop();
    /// True while a file is playing; false once its last tick has been played (its last notes
    /// may still be dying away) or it was stopped.
    bool playing() const;

  private:
    struct Parts;
    explicit MidiSynth(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace falbrin

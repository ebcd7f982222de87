// The text form of a tune, as it is written in resources/music/: settings, voices with their
// instrument, and for each voice the bars of its named sections. Reading it checks that every
// bar fills the time signature, that every voice has every section of the form and that a
// section lasts as long in every voice, so that a slip in the notes stops the build instead of
// putting the voices out of step. Pure C++.
//
//   title Minuet                      tempo 112            time 3/4        key 1 major
//   form A A B B                      echo -10             ending 2 88
//   voice Melody program 0 channel 0 velocity 82 accent 8 gate 92 volume 100 pan 70 reverb 40
//   A | D5q G4e A4e B4e C5e | G3+B3+D4h. Rq |
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace falbrin::midi {

/// A note or chord of a section, its start counted from the section's start (in ticks).
struct ScoreNote {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    std::vector<int> keys;  // MIDI key numbers, C4 = 60
};

/// A section of one voice: its notes and its length in ticks.
struct ScoreSection {
    std::vector<ScoreNote> notes;
    std::uint32_t length = 0;
};

/// One instrument's part with its General MIDI settings.
struct ScoreVoice {
    std::string name;
    int program = 0;
    int channel = 0;
    int velocity = 80;  // the usual strength of a note
    int accent = 0;     // added on the first beat of a bar; half of it taken off between beats
    int gate = 100;     // percent of a note's length that sounds
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    std::map<std::string, ScoreSection> sections;
};

struct Score {
    std::string title;
    std::string credit;
    double tempo = 120;   // quarter notes a minute
    int beatsPerBar = 4;  // time signature numerator
    int beatUnit = 4;     // time signature denominator
    int sharps = 0;       // key signature, negative for flats
    bool minor = false;
    std::vector<std::string> form;  // sections in the order they are played
    int echo = 0;                   // velocity change of a section played again
    int endingBars = 0;             // the last bars slow down evenly ...
    double endingTempo = 0;         // ... to this tempo
    std::vector<ScoreVoice> voices;

    /// Ticks of one beat and of one bar.
    std::uint32_t beatTicks() const;
    std::uint32_t barTicks() const;
    /// Ticks of the whole tune, every section of the form in turn.
    std::uint32_t totalTicks() const;
};

struct ScoreError {
    int line = 0;  // 0 when the fault is in the whole (form, section lengths)
    std::string reason;
};

/// Reads a score; nothing (and error filled in) when it is malformed or does not add up.
std::optional<Score> ParseScore(std::string_view text, ScoreError* error);

}  // namespace falbrin::midi
